/*
 * Reads a story's script from its JSON file and answers questions about it. The constructor keeps
 * the parsed script as it is and builds from it a cast in which each id stands once. Actor
 * searches that cast, while WeaponsOf and TileOf are static and work on the model handed to them.
 */
#include "modes/drama_handler.h"

#include <algorithm>
#include <sstream>

#include "framework/qor_log.h"
#include "platform/platform.h"
#include "platform/resource_store.h"
#include "scene/atlas.h"
#include "scene/stage.h"

namespace Game {
namespace {

constexpr const char* AvatarAtlas = "actors";

auto ScriptError(const std::string& text) { return QorLog::Error("DramaHandler", text); }

}  // namespace

DramaHandler::DramaHandler(const std::string& fileName)
    : _dramaModel(DramaModel::Deserialize(Platform::Instance().Resources().Read("Stories/" + fileName + ".json"))) {
    for (const ActorModel& actor : _dramaModel.actors) {
        // A repeated id overwrites the earlier entry but keeps its place: a, b, a gives the second
        // a, then b.
        const auto namesake = std::ranges::find(_actors, actor.id, &ActorModel::id);
        (namesake == _actors.end() ? _actors.emplace_back() : *namesake) = actor;
    }
    // This comes last because a constructor that throws gets no destructor call, which would leave
    // the atlas loaded.
    Stage::Atlases().LoadAtlas(AvatarAtlas);
}

DramaHandler::~DramaHandler() { Stage::Atlases().UnloadAtlas(AvatarAtlas); }

const ActorModel& DramaHandler::Actor(const std::string& id) const {
    const auto found = std::ranges::find(_actors, id, &ActorModel::id);
    if (found == _actors.end()) throw ScriptError("the cast has no '" + id + "'");
    return *found;
}

WeaponSetModel DramaHandler::WeaponsOf(const ActorModel& actor) {
    if (actor.weapons.empty()) return WeaponSetModel::Dummy;

    const auto pick = [&](size_t slot, const auto& choice) -> std::string {
        if (slot >= actor.weapons.size() || actor.weapons[slot] < 0 || actor.weapons[slot] >= std::ssize(choice)) {
            throw ScriptError("'" + actor.id + "' needs four known weapons, or none");
        }
        return choice[actor.weapons[slot]];
    };
    const auto& subs = WeaponSetModel::AllSubs;
    return {.weapons = {pick(0, WeaponSetModel::AllMains), pick(1, subs), pick(2, subs), pick(3, subs)}};
}

Vector2Int DramaHandler::TileOf(const StoryboardModel& act, size_t index) {
    if (index >= act.locs.size()) throw ScriptError("a '" + act.act + "' of '" + act.roleId + "' lacks a tile");

    // The added comma makes the end of the row checkable: "3,4" reads as 3, comma, 4, comma,
    // whereas "3,4x" leaves an x in afterRow and is refused.
    std::istringstream text(act.locs[index] + ',');
    Vector2Int tile;
    char afterColumn = 0;
    char afterRow = 0;
    text >> tile.x >> afterColumn >> tile.y >> afterRow;
    if (afterColumn != ',' || afterRow != ',') throw ScriptError("'" + act.locs[index] + "' is not a tile");
    return tile;
}

}  // namespace Game
