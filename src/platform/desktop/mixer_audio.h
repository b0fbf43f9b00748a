#pragma once

#include <vector>

#include "platform/audio.h"

namespace QorLib {

class IResourceStore;

/// Sound through SDL2_mixer. WAV clips are effects, any number at once; an Ogg clip is music, which is decoded as it
/// plays, one piece at a time. Without an audio device no clip is ever found, and the game is silent.
class MixerAudio final : public IAudio {
public:
    explicit MixerAudio(IResourceStore& resources) : _resources(resources) {}
    /// Its clips and sources must be gone by then.
    ~MixerAudio() override;

    std::shared_ptr<IAudioClip> LoadClip(const std::string& path) override;
    std::unique_ptr<IAudioSource> CreateSource() override;
    void SetListenerPaused(bool isPaused) override;
    void SetListenerVolume(float volume) override;

private:
    class Source;
    enum class Device { Untried, Open, Missing };

    /// Not before the first sound is wanted: it can take longer than the rest of the start-up.
    bool OpenDevice();
    void ApplyListener();

    IResourceStore& _resources;
    Device _device = Device::Untried;
    std::vector<Source*> _channels;  ///< Null where a channel is free.
    Source* _musicPlayer = nullptr;
    bool _isPaused = false;
    float _volume = 1;
};

}  // namespace QorLib
