#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/constants.h"
#include "platform/audio.h"

namespace Game {

/// Plays the effects and the music. Effects fade with their distance in tiles from where the player is looking.
class QorSoundEffectManager final : public Singleton<QorSoundEffectManager> {
public:
    static constexpr float DefaultMaxVolume = 0.7f;
    static constexpr int NoSound = -1;

    /// The saved speaker setting.
    static bool IsMuted();
    /// Silences or frees everything at once, and saves the setting.
    static void SetMuted(bool isMuted);

    static float CalcVolume(Vector2Int playAt, Vector2Int myLoc);

    /// Answers an id for this one playing, or `NoSound`. An id is never given twice, so it is harmless to use one after
    /// its sound has ended. Without a place on either side the sound is at full volume.
    int PlaySound(const std::string& soundName, Vector2Int playAt, Vector2Int myLoc, bool isLoop = false);
    int PlaySound(const std::string& soundName, bool isLoop = false);
    void StopSound(int soundId);
    void UpdateSoundVolume(int soundId, Vector2Int playAt, Vector2Int myLoc);

    /// In a loop, in place of any other piece.
    void PlayMusic(const std::string& musicName, float volume, bool restartSameSong);
    void StopMusic();

    /// Stops everything and unloads the clips.
    void Reset();

private:
    struct Voice {
        std::unique_ptr<IAudioSource> Source;
        int SoundId = NoSound;
        bool IsLoop = false;
    };

    std::shared_ptr<IAudioClip> FindClip(const std::string& soundName);
    Voice& IdleVoice();
    IAudioSource* SourceOf(int soundId);
    void Silence(bool isSilent);

    std::map<std::string, std::shared_ptr<IAudioClip>> _soundClips;
    std::vector<Voice> _voices;
    int _nextSoundId = 0;
    bool _isSilent = false;

    std::string _musicName;
    std::shared_ptr<IAudioClip> _musicClip;
    std::unique_ptr<IAudioSource> _musicSource;
};

}  // namespace Game
