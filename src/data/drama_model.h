#pragma once

#include <string>
#include <vector>

#include "data/serializable.h"

namespace Game {

struct ActorModel : QorAbstractSerializable<ActorModel> {
    std::string id;
    int teamId = 0;
    bool isMain = false;
    std::string nickname;
    /// An index into `WeaponSetModel::AllMains`, then three into `AllSubs`.
    std::vector<int> weapons;
    /// Scripts may have it; the game makes no use of it.
    std::vector<int> decos;

    bool operator==(const ActorModel&) const = default;
};

/// One act of a story.
struct StoryboardModel : QorAbstractSerializable<StoryboardModel> {
    static constexpr const char* LookAtRandom = "random";
    static constexpr const char* LookAtNone = "none";

    std::string roleId;
    std::string act;
    std::string lookAtRoleId = LookAtNone;
    std::string killRoleId;
    std::string type;
    std::vector<std::string> lines;
    /// Tiles, as "column,row".
    std::vector<std::string> locs;
    std::vector<std::string> otherMoveRoles;
    bool immediate = false;
    int extraDuration = 0;
    int delay = 0;

    bool operator==(const StoryboardModel&) const = default;
};

/// A story's script.
struct DramaModel : QorAbstractSerializable<DramaModel> {
    std::string map;
    std::vector<ActorModel> actors;
    std::vector<StoryboardModel> storyboards;

    bool operator==(const DramaModel&) const = default;
};

}  // namespace Game
