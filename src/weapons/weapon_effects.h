#pragma once

#include <string>

#include "data/game_namespace.h"
#include "framework/qor_movie_clip.h"

namespace Game {

/// Sounds on the map, as heard from the middle of the view.
namespace WeaponSounds {

void Play(const std::string& soundName, Vector2Int tile);
/// Answers the id to move and stop it by.
int Loop(const std::string& soundName, Vector2Int tile);
void Move(int soundId, Vector2Int tile);
void Stop(int soundId);

}  // namespace WeaponSounds

/// Clips that play once on the map's effect layer, turned at random, and then remove themselves.
namespace WeaponEffects {

inline constexpr const char* HitStar = "eff_hitStar";

Ref<QorMovieClip> Play(const std::string& clipName, Vector2 position, Callback onFinished = {});

}  // namespace WeaponEffects

}  // namespace Game
