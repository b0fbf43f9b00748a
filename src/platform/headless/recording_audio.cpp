/*
 * Works out when each clip would end instead of sounding it. LoadClip reads a length from the
 * file's bytes, Play turns it into an end time, and Playing compares that with ListenedMs, a clock
 * that halts while the listener is paused. Sources list themselves with the audio object, which
 * must therefore outlive them.
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>
#include <string_view>

#include "platform/frame_clock.h"
#include "platform/resource_store.h"

namespace QorLib {
namespace {

struct TimedClip final : IAudioClip {
    TimedClip(std::string path, int64_t lengthMs) : Path(std::move(path)), LengthMs(lengthMs) {}

    std::string Path;
    int64_t LengthMs;
};

/// The little-endian 32-bit number that lies `offset` bytes after the start of a marker; 0 when there is none.
int64_t NumberAt(std::string_view file, size_t marker, size_t offset) {
    if (marker == std::string_view::npos || marker + offset + 4 > file.size()) return 0;
    int64_t number = 0;
    // Goes from the highest byte down: the bytes 10 27 00 00 give 0x2710, or 10000.
    for (size_t i = 4; i-- > 0;) number = number << 8 | static_cast<uint8_t>(file[marker + offset + i]);
    return number;
}

int64_t ToMs(int64_t amount, int64_t amountPerSecond) { return amountPerSecond ? amount * 1000 / amountPerSecond : 0; }

int64_t WavLengthMs(std::string_view file) {
    // The chunk's length follows its name, and the byte rate lies 16 bytes from the start of `fmt
    // `: 176400 bytes at 88200 a second last 2000 ms.
    const int64_t bytes = NumberAt(file, file.find("data"), 4);
    const int64_t bytesPerSecond = NumberAt(file, file.find("fmt "), 16);
    return ToMs(bytes, bytesPerSecond);
}

int64_t OggLengthMs(std::string_view file) {
    // The last page's position counts the samples up to its end; only the low 32 bits are read.
    // The sample rate lies 11 bytes from the start of `vorbis`.
    const int64_t samples = NumberAt(file, file.rfind("OggS"), 6);
    const int64_t samplesPerSecond = NumberAt(file, file.find("vorbis"), 11);
    return ToMs(samples, samplesPerSecond);
}

}  // namespace

class RecordingAudio::Source final : public IAudioSource {
public:
    explicit Source(RecordingAudio& audio) : _audio(audio) { _audio._sources.push_back(this); }
    ~Source() override { std::erase(_audio._sources, this); }

    void Play(std::shared_ptr<IAudioClip> clip, bool isLoop, float volume) override {
        if (!clip) return Stop();
        // The cast relies on the clip having come from this class's LoadClip.
        const auto& timed = static_cast<const TimedClip&>(*clip);
        _sound = {timed.Path, isLoop, volume};
        // The clock does not reach INT64_MAX, so a loop plays until it is stopped or replaced.
        _endsAtMs = isLoop ? INT64_MAX : _audio.ListenedMs() + timed.LengthMs;
        // A copy, so a later SetVolume leaves the history as it was.
        _audio.History.push_back(_sound);
    }
    void Stop() override { _endsAtMs = INT64_MIN; }
    void SetVolume(float volume) override { _sound.Volume = volume; }
    bool IsPlaying() const override { return _audio.ListenedMs() < _endsAtMs; }

    const PlayedSound& Sound() const { return _sound; }

private:
    RecordingAudio& _audio;
    PlayedSound _sound;
    int64_t _endsAtMs = INT64_MIN;
};

std::vector<PlayedSound> RecordingAudio::Playing() const {
    std::vector<PlayedSound> sounds;
    for (const Source* source : _sources) {
        if (source->IsPlaying()) sounds.push_back(source->Sound());
    }
    return sounds;
}

int RecordingAudio::TimesPlayed(const std::string& path) const {
    return static_cast<int>(std::ranges::count(History, path, &PlayedSound::Path));
}

std::shared_ptr<IAudioClip> RecordingAudio::LoadClip(const std::string& path) {
    if (const auto file = _resources.TryRead(path + ".wav"))
        return std::make_shared<TimedClip>(path, WavLengthMs(*file));
    if (const auto file = _resources.TryRead(path + ".ogg"))
        return std::make_shared<TimedClip>(path, OggLengthMs(*file));
    return nullptr;
}

std::unique_ptr<IAudioSource> RecordingAudio::CreateSource() { return std::make_unique<Source>(*this); }

void RecordingAudio::SetListenerPaused(bool isPaused) {
    // Must come first, as ListenedMs depends on the two fields set next. Paused at 1000 and
    // resumed at 1500, the listener has heard 1100 ms at 1600.
    _listenedMsAtSwitch = ListenedMs();
    _switchedAtMs = _clock.UnixMilliseconds();
    _isPaused = isPaused;
}

int64_t RecordingAudio::ListenedMs() const {
    return _listenedMsAtSwitch + (_isPaused ? 0 : _clock.UnixMilliseconds() - _switchedAtMs);
}

}  // namespace QorLib
