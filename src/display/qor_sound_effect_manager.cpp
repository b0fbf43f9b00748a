/*
 * Plays effects on a pool of voices and music on one source of its own. `PlaySound` finds the
 * clip, takes a voice that is not playing and gives it a fresh id; `StopSound` and
 * `UpdateSoundVolume` look the voice up by that id and do nothing once it has been handed on.
 * Muting acts on the listener, so loops and music can still be started while silent. Effect clips
 * stay cached until `Reset`.
 */
#include "display/qor_sound_effect_manager.h"

#include <algorithm>

#include "data/player_prefs_manager.h"
#include "framework/qor_log.h"
#include "platform/platform.h"

namespace Game {
namespace {

// In tiles.
constexpr float MaxDistanceOfNoReduceSoundEffect = 8;
constexpr float MaxDistanceOfHearingSoundEffect = 16;

IAudio& Audio() { return Platform::Instance().Audio(); }

std::shared_ptr<IAudioClip> LoadClip(const std::string& name) { return Audio().LoadClip("Audio/" + name); }

}  // namespace

bool QorSoundEffectManager::IsMuted() { return !PlayerPrefsManager::IsSpeakerOn(); }

void QorSoundEffectManager::SetMuted(bool isMuted) {
    Instance().Silence(isMuted);
    PlayerPrefsManager::SetSpeakerOn(!isMuted);
}

void QorSoundEffectManager::Silence(bool isSilent) {
    _isSilent = isSilent;
    Audio().SetListenerPaused(isSilent);
    Audio().SetListenerVolume(isSilent ? 0 : 1);
    if (!isSilent) return;
    // Loops and music are still due when the sound comes back; the rest of a bang is not.
    for (const Voice& voice : _voices) {
        if (!voice.IsLoop) voice.Source->Stop();
    }
}

float QorSoundEffectManager::CalcVolume(Vector2Int playAt, Vector2Int myLoc) {
    if (myLoc == Constants::Vector2IntDummy) return 0;
    // Full volume up to 8 tiles and none from 16: at 12 tiles nearness is 4 / 8, which gives 0.35.
    const float nearness = (MaxDistanceOfHearingSoundEffect - TileDistance(playAt, myLoc)) /
                           (MaxDistanceOfHearingSoundEffect - MaxDistanceOfNoReduceSoundEffect);
    return DefaultMaxVolume * std::clamp(nearness, 0.0f, 1.0f);
}

int QorSoundEffectManager::PlaySound(const std::string& soundName, bool isLoop) {
    return PlaySound(soundName, Constants::Vector2IntDummy, Constants::Vector2IntDummy, isLoop);
}

int QorSoundEffectManager::PlaySound(const std::string& soundName, Vector2Int playAt, Vector2Int myLoc, bool isLoop) {
    if (soundName.empty()) throw QorLog::Error("QorSoundEffectManager", "PlaySound: soundName is missing");
    // A loop is started even in silence, so that it is there when the sound comes back.
    if (_isSilent && !isLoop) return NoSound;
    auto clip = FindClip(soundName);
    if (!clip) return NoSound;

    const bool hasPlace = playAt != Constants::Vector2IntDummy && myLoc != Constants::Vector2IntDummy;
    // The reference points into `_voices`, so it holds only until another voice is added.
    Voice& voice = IdleVoice();
    voice.SoundId = _nextSoundId++;
    voice.IsLoop = isLoop;
    voice.Source->Play(std::move(clip), isLoop, hasPlace ? CalcVolume(playAt, myLoc) : DefaultMaxVolume);
    return voice.SoundId;
}

void QorSoundEffectManager::StopSound(int soundId) {
    if (IAudioSource* source = SourceOf(soundId)) source->Stop();
}

void QorSoundEffectManager::UpdateSoundVolume(int soundId, Vector2Int playAt, Vector2Int myLoc) {
    if (IAudioSource* source = SourceOf(soundId)) source->SetVolume(CalcVolume(playAt, myLoc));
}

void QorSoundEffectManager::PlayMusic(const std::string& musicName, float volume, bool restartSameSong) {
    const bool isLoaded = _musicClip && musicName == _musicName;
    // A clip in hand implies a source, since both are kept until `Reset`. A piece that is already
    // playing keeps its old volume.
    if (isLoaded && !restartSameSong && _musicSource->IsPlaying()) return;
    StopMusic();
    if (!isLoaded) {
        _musicName = musicName;
        // A failed load leaves the clip null, so the next call for the same name tries again; the
        // former piece has been stopped already.
        _musicClip = LoadClip(musicName);
    }
    if (!_musicClip) return;
    if (!_musicSource) _musicSource = Audio().CreateSource();
    _musicSource->Play(_musicClip, true, volume);
}

void QorSoundEffectManager::StopMusic() {
    if (_musicSource) _musicSource->Stop();
}

void QorSoundEffectManager::Reset() {
    // `_nextSoundId` is left alone, so ids from before cannot match a later sound.
    _voices.clear();
    _soundClips.clear();
    _musicSource.reset();
    _musicClip.reset();
}

std::shared_ptr<IAudioClip> QorSoundEffectManager::FindClip(const std::string& soundName) {
    // A clip that failed to load leaves a null entry, which is tried again at the next request.
    auto& clip = _soundClips[soundName];
    if (!clip) clip = LoadClip(soundName);
    return clip;
}

QorSoundEffectManager::Voice& QorSoundEffectManager::IdleVoice() {
    const auto idle = std::ranges::find_if(_voices, [](const Voice& voice) { return !voice.Source->IsPlaying(); });
    return idle != _voices.end() ? *idle : _voices.emplace_back(Voice{.Source = Audio().CreateSource()});
}

IAudioSource* QorSoundEffectManager::SourceOf(int soundId) {
    const auto voice = std::ranges::find(_voices, soundId, &Voice::SoundId);
    return voice == _voices.end() ? nullptr : voice->Source.get();
}

}  // namespace Game
