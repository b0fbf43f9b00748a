#pragma once

#include <memory>
#include <vector>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/me.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "framework/post_office.h"
#include "support/game_test.h"
#include "support/map_sketch.h"

namespace Game {

struct TankOptions {
    std::vector<std::string> Weapons{"Bullet"};
    float Hp = 100;
    float Energy = 1000;
};

/// A play state that is nothing but its map, with the player on team 0. It has no rules of its own.
class BattleTest : public GameTest {
protected:
    BattleTest();
    using GameTest::GameTest;
    ~BattleTest() override;

    /// Either ends the battle before it.
    void StartBattle(const std::string& mapName = "bloodWallCity", GamePlayMode mode = GamePlayMode::Single);
    void StartBattleOn(const MapSketch& sketch, GamePlayMode mode = GamePlayMode::Single);
    /// Wakes the computer pilots, and gives the player's tank its controls.
    static void StartPlay();

    /// From now on the device is in a room of that many players, none of whom says anything.
    void SitInRoom(int playerCount, bool isMaster);

    static TileMapManager& Map() { return TileMapManager::Current(); }
    static Vector2 CenterOf(Vector2Int tile) { return Map().CalcCenterPosOfTileLoc(tile); }
    void LookAt(Vector2 position);

    /// The battle keeps tank and pilot, and disposes them when the tank reports itself deleted or the battle ends.
    Ref<Tank> AddTank(const Ref<IPilot>& pilot, Vector2Int tile, const TankOptions& options = {});
    Ref<Tank> AddMyTank(Vector2Int tile, const TankOptions& options = {});
    /// One that this device decides for, and that does only what the test posts to it.
    Ref<Tank> AddIdleTank(int teamId, Vector2Int tile, const TankOptions& options = {});

    static void Post(std::string_view topicId, PostData data) { Root().StatefulObj().Send(topicId, data); }

    /// Copies of what is posted to a topic from now on: `auto& sent = Overhear<RemoteMessage>(ToAllTopicId);`.
    template <class Payload>
    std::vector<Payload>& Overhear(std::string_view topicId) {
        const auto heard = std::make_shared<std::vector<Payload>>();
        _listeners.push_back(Make<PostClient>(std::string(topicId)));
        _listeners.back()->SetReceivePostFunction([heard](const PostPackage& package) {
            if (const auto* payload = package.Data.As<Payload>()) heard->push_back(*payload);
        });
        return *heard;
    }

private:
    class PlayState;

    static PlayState& Battle();

    std::vector<Ref<PostClient>> _listeners;
    int _idleTankCount = 0;
};

}  // namespace Game
