#pragma once

#include <string>
#include <vector>

#include "core/geometry.h"
#include "data/drama_model.h"
#include "data/tank_models.h"

namespace Game {

/// A story's script, with the actors' avatars loaded for as long as it lives.
class DramaHandler {
public:
    /// Raises an error for a script that is missing or damaged.
    explicit DramaHandler(const std::string& fileName);
    DramaHandler(const DramaHandler&) = delete;
    ~DramaHandler();

    const std::string& MapName() const { return _dramaModel.map; }
    const std::vector<StoryboardModel>& Storyboards() const { return _dramaModel.storyboards; }
    /// In the script's order, each id once.
    const std::vector<ActorModel>& Actors() const { return _actors; }

    // Each of these raises an error where the script is at fault.
    const ActorModel& Actor(const std::string& id) const;
    static WeaponSetModel WeaponsOf(const ActorModel& actor);
    static Vector2Int TileOf(const StoryboardModel& act, size_t index = 0);

private:
    const DramaModel _dramaModel;
    std::vector<ActorModel> _actors;
};

}  // namespace Game
