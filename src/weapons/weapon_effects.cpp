/*
 * Passes weapon sounds on to the sound manager and puts clips on the map. The place of the
 * listener is read from the camera afresh whenever a sound is started or moved.
 */
#include "weapons/weapon_effects.h"

#include "battlefield/map/tile_map_manager.h"
#include "display/qor_sound_effect_manager.h"

namespace Game {

namespace WeaponSounds {
namespace {

Vector2Int Listener() { return TileMapManager::Current().CameraCenterLocation(); }

int Start(const std::string& soundName, Vector2Int tile, bool isLoop) {
    // Without a sound manager nothing is played and Loop answers NoSound. Move and Stop make the
    // same test, so callers need not.
    if (!QorSoundEffectManager::Exists()) return QorSoundEffectManager::NoSound;
    return QorSoundEffectManager::Instance().PlaySound(soundName, tile, Listener(), isLoop);
}

}  // namespace

void Play(const std::string& soundName, Vector2Int tile) { Start(soundName, tile, false); }

int Loop(const std::string& soundName, Vector2Int tile) { return Start(soundName, tile, true); }

void Move(int soundId, Vector2Int tile) {
    if (QorSoundEffectManager::Exists()) QorSoundEffectManager::Instance().UpdateSoundVolume(soundId, tile, Listener());
}

void Stop(int soundId) {
    if (QorSoundEffectManager::Exists()) QorSoundEffectManager::Instance().StopSound(soundId);
}

}  // namespace WeaponSounds

Ref<QorMovieClip> WeaponEffects::Play(const std::string& clipName, Vector2 position, Callback onFinished) {
    // The callback is moved into the closure because it is needed after Play has returned. It may
    // be empty, and an empty one must not be called.
    const auto finish = [onFinished = std::move(onFinished)](QorMovieClip&) {
        if (onFinished) onFinished();
    };
    auto clip = EffectFactory::Generate(clipName, position, finish, true);
    TileMapManager::Current().AddEffect(clip);
    return clip;
}

}  // namespace Game
