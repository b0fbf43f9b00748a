/*
 * Plays WAV effects and Ogg music through SDL_mixer. The first LoadClip opens the device, and a
 * clip keeps its mapped file beside the mixer object that was loaded from it. Each source enters
 * itself in _channels, where its index doubles as its mixer channel, so a change of the listener's
 * volume or pause can reach the sources through ApplyListener. Music uses no channel; _musicPlayer
 * names the source that has it.
 */
#include "platform/desktop/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "platform/resource_store.h"

namespace QorLib {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr int BufferSamples = 1024;

/// Either an effect or music.
struct MixerClip final : IAudioClip {
    SDL_RWops* OpenFile() const { return SDL_RWFromConstMem(File->data(), static_cast<int>(File->size())); }

    // Declared first and so destroyed last: music is still being decoded out of this mapping until
    // Mix_FreeMusic has run.
    MappedFile File;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Effect{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> Music{nullptr, Mix_FreeMusic};
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Where SDL uses ALSA, a missing sound card would otherwise fill the terminal with its complaints.
void HushAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    // Looked up by name, so the game need not link with ALSA. Where no loaded library has the
    // function, nothing is done.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

/// Owns one of the mixer's channels, and takes over the music when it plays some.
class MixerAudio::Source final : public IAudioSource {
public:
    explicit Source(MixerAudio& audio) : _audio(audio) {
        auto& channels = audio._channels;
        // Takes the lowest free slot: with {A, null, C} that is 1. With none free, the index
        // equals the size and the list grows by one.
        _channel = static_cast<int>(std::ranges::find(channels, nullptr) - channels.begin());
        if (_channel == std::ssize(channels)) channels.emplace_back();
        channels[_channel] = this;
    }

    ~Source() override {
        Stop();
        // The slot is emptied, not erased, because the indices of the sources behind it are their
        // channel numbers.
        _audio._channels[_channel] = nullptr;
    }

    void Play(std::shared_ptr<IAudioClip> clip, bool isLoop, float volume) override {
        Stop();
        // LoadClip gives null for a missing sound, and playing that merely leaves the source
        // silent.
        if (!clip) return;
        _clip = std::static_pointer_cast<MixerClip>(std::move(clip));
        _repeats = isLoop ? -1 : 0;
        _isHeld = true;
        if (_clip->Music) {
            // Must come before the assignment below, since the other source's Stop sets
            // _musicPlayer to null.
            if (_audio._musicPlayer) _audio._musicPlayer->Stop();
            _audio._musicPlayer = this;
        } else if (_channel >= Mix_AllocateChannels(-1)) {
            // The call with -1 only reads the count. Channel 8 is out of reach while there are 8
            // (0 to 7), so this makes them 9.
            Mix_AllocateChannels(_channel + 1);
        }
        // This is also what starts the clip: ApplyListener finds _isHeld set.
        SetVolume(volume);
    }

    void Stop() override {
        if (!_clip) return;
        if (_clip->Music) {
            Mix_HaltMusic();
            _audio._musicPlayer = nullptr;
        } else {
            Mix_HaltChannel(_channel);
        }
        _clip.reset();
        _isHeld = false;
    }

    void SetVolume(float volume) override {
        _volume = volume;
        ApplyListener();
    }

    bool IsPlaying() const override {
        // A held clip counts as playing, although the mixer has not been given it yet.
        return _clip && (_isHeld || (_clip->Music ? Mix_PlayingMusic() : Mix_Playing(_channel)));
    }

    /// A clip started while the listener is paused is held back until it resumes, so not a sample of it is heard.
    void ApplyListener() {
        if (!_clip) return;
        // The product may exceed 1, so it is clamped: 0.5 * 0.5 gives level 32 of 128, and 1.5 * 1
        // gives 128.
        const float loudness = _audio._isPaused ? 0 : std::clamp(_volume * _audio._volume, 0.0f, 1.0f);
        const auto level = static_cast<int>(std::lround(loudness * MIX_MAX_VOLUME));
        // While paused, the exchange is not evaluated and the clip stays held. Afterwards it
        // yields true once, so later volume changes do not restart the clip.
        const bool isStarting = !_audio._isPaused && std::exchange(_isHeld, false);
        if (_clip->Music) {
            // The level is set before the start, so the first samples already have it.
            Mix_VolumeMusic(level);
            if (isStarting) Mix_PlayMusic(_clip->Music.get(), _repeats);
            if (!_isHeld) (_audio._isPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
        } else {
            Mix_Volume(_channel, level);
            if (isStarting) Mix_PlayChannel(_channel, _clip->Effect.get(), _repeats);
            if (!_isHeld) (_audio._isPaused ? Mix_Pause : Mix_Resume)(_channel);
        }
    }

private:
    MixerAudio& _audio;
    int _channel = 0;
    std::shared_ptr<MixerClip> _clip;
    /// Waiting for the listener to resume before it starts.
    bool _isHeld = false;
    int _repeats = 0;
    float _volume = 1;
};

MixerAudio::~MixerAudio() {
    // In the other states nothing is left to close, as OpenDevice undoes its own half-finished
    // start.
    if (_device != Device::Open) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<IAudioClip> MixerAudio::LoadClip(const std::string& path) {
    if (!OpenDevice()) return nullptr;
    auto clip = std::make_shared<MixerClip>();
    if (auto effect = _resources.TryMap(path + ".wav")) {
        // Moved into the clip before OpenFile, which points the mixer at the clip's own mapping.
        // Where both kinds of file exist, the WAV wins.
        clip->File = std::move(effect);
        clip->Effect.reset(Mix_LoadWAV_RW(clip->OpenFile(), SDL_TRUE));
    } else if (auto music = _resources.TryMap(path + ".ogg")) {
        clip->File = std::move(music);
        clip->Music.reset(Mix_LoadMUSType_RW(clip->OpenFile(), MUS_OGG, SDL_TRUE));
    } else {
        return nullptr;
    }
    if (clip->Effect || clip->Music) return clip;
    fmt::print(stderr, "ramvel: damaged resource: {} ({})\n", path, Mix_GetError());
    return nullptr;
}

std::unique_ptr<IAudioSource> MixerAudio::CreateSource() { return std::make_unique<Source>(*this); }

void MixerAudio::SetListenerPaused(bool isPaused) {
    _isPaused = isPaused;
    ApplyListener();
}

void MixerAudio::SetListenerVolume(float volume) {
    _volume = volume;
    ApplyListener();
}

bool MixerAudio::OpenDevice() {
    if (_device != Device::Untried) return _device == Device::Open;
    // Assumed until the end is reached, so a failed attempt is not repeated for each clip.
    _device = Device::Missing;
    HushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Speakers, BufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    _device = Device::Open;
    return true;
}

void MixerAudio::ApplyListener() {
    for (Source* source : _channels) {
        if (source) source->ApplyListener();
    }
}

}  // namespace QorLib
