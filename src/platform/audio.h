#pragma once

#include <memory>
#include <string>

namespace QorLib {

class IAudioClip {
public:
    virtual ~IAudioClip() = default;
};

/// Plays one clip at a time, and falls silent when it is destroyed.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;

    /// From the start, in place of whatever was playing.
    virtual void Play(std::shared_ptr<IAudioClip> clip, bool isLoop, float volume) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    /// Also true while the listener is paused in the middle of the clip.
    virtual bool IsPlaying() const = 0;
};

class IAudio {
public:
    virtual ~IAudio() = default;

    /// By path without extension: "Audio/snd_coin". Null when there is no such sound.
    virtual std::shared_ptr<IAudioClip> LoadClip(const std::string& path) = 0;
    virtual std::unique_ptr<IAudioSource> CreateSource() = 0;

    /// Holds every source where it is, also those started during the pause.
    virtual void SetListenerPaused(bool isPaused) = 0;
    virtual void SetListenerVolume(float volume) = 0;
};

}  // namespace QorLib
