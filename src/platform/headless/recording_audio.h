#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace QorLib {

class FrameClock;
class IResourceStore;

struct PlayedSound {
    std::string Path;  ///< "Audio/snd_coin"
    bool IsLoop = false;
    float Volume = 0;
};

/// Makes no sound but remembers what was played. A clip lasts as long as its file, in game time.
class RecordingAudio final : public IAudio {
public:
    RecordingAudio(IResourceStore& resources, const FrameClock& clock) : _resources(resources), _clock(clock) {}

    /// Everything that was started, oldest first, with the volume it started at.
    std::vector<PlayedSound> History;

    /// What is under way now, with its present volume.
    std::vector<PlayedSound> Playing() const;
    int TimesPlayed(const std::string& path) const;
    bool IsListenerPaused() const { return _isPaused; }
    float ListenerVolume() const { return _volume; }

    std::shared_ptr<IAudioClip> LoadClip(const std::string& path) override;
    std::unique_ptr<IAudioSource> CreateSource() override;
    void SetListenerPaused(bool isPaused) override;
    void SetListenerVolume(float volume) override { _volume = volume; }

private:
    class Source;

    /// Game time without the pauses.
    int64_t ListenedMs() const;

    IResourceStore& _resources;
    const FrameClock& _clock;
    std::vector<const Source*> _sources;
    bool _isPaused = false;
    float _volume = 1;
    int64_t _listenedMsAtSwitch = 0;
    int64_t _switchedAtMs = 0;
};

}  // namespace QorLib
