/*
 * Runs short scripted dramas to see whether they go on, end or clean up when an actor dies or the
 * player leaves. Play wraps the given acts in a script with two actors and enters the drama; the
 * tests then kill tanks through damage commands and wait for a spoken line or for GameCoverState,
 * which follows a drama's end. The last test reads script fields without a running game.
 */
#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/me.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "modes/drama_handler.h"
#include "modes/game_drama_state.h"
#include "shell/game_cover_state.h"
#include "shell/popups/popup_manager.h"
#include "shell/triggers.h"
#include "support/game_test.h"

namespace Game {
namespace {

class Drama : public GameTest {
protected:
    /// The acts follow the entrance of the hero and of an unarmed villain.
    void Play(const std::string& acts) {
        // The file has to be stored before the state is entered, because the state finds its
        // script by name.
        Device().Resources().Put("Stories/test.json", R"({"map": "bloodWallCity",
            "actors": [{"id": "villain", "teamId": 1}, {"id": "hero", "isMain": true, "weapons": [1, 4, 0, 0]}],
            "storyboards": [{"act": "start", "roleId": "hero", "locs": ["2,14"]},
                            {"act": "start", "roleId": "villain", "locs": ["8,14"]},)" +
                                                          acts + "]}");
        EnterBlank();
        Enter<GameDramaState>("test");
    }

    static Tank& Hero() { return *Me::Instance().MyPilot().Vehicle(); }
    // With the hero left out, the villain is the first tank, as long as he stands.
    static Tank& Villain() { return *TileMapManager::Current().GetAllTanksOfTankLayer(&Hero()).front(); }

    static void Kill(Tank& victim, Tank& killer) {
        Root().StatefulObj().Send(victim.TopicId(), DamageCommand{.DamageValue = 50, .Hitter = &killer});
    }
};

TEST_F(Drama, EndsWhenAnActorFallsWhomTheRestOfTheScriptNeeds) {
    // An act needs the villain if it shows him, moves him along, turns someone to him or gives him
    // a mission. His own talk or stay can be skipped, and a mission to kill him is already
    // fulfilled.
    const std::pair<std::string, bool> cases[] = {
        {R"({"act": "focus", "roleId": "villain"})", true},
        {R"({"act": "move", "roleId": "hero", "otherMoveRoles": ["villain"], "locs": ["2,14", "3,14"]})", true},
        {R"({"act": "talk", "roleId": "hero", "lookAtRoleId": "villain", "lines": ["A"]})", true},
        {R"({"act": "mission", "roleId": "villain", "type": "toTarget", "locs": ["1,1"]})", true},
        {R"({"act": "talk", "roleId": "villain", "lines": ["A"]})", false},
        {R"({"act": "stay", "roleId": "villain"})", false},
        {R"({"act": "mission", "roleId": "hero", "type": "killRole", "killRoleId": "villain"})", false},
    };
    for (const auto& [act, isNeeded] : cases) {
        // The delay puts the death well before the act under test, and "End" is said only if the
        // script gets past that act.
        Play(R"({"act": "delay", "delay": 3000},)" + act + R"(, {"act": "talk", "roleId": "hero", "lines": ["End"]})");
        Kill(Villain(), Hero());
        WaitUntil([] { return IsIn<GameCoverState>() || Shows("End"); });
        EXPECT_EQ(Shows("End"), !isNeeded) << act;
        EXPECT_EQ(IsIn<GameCoverState>(), isNeeded) << act;
    }
}

TEST_F(Drama, GoesOnWhenTheOneWhoIsSpokenToHasJustBeenKilled) {
    Play(R"({"act": "mission", "roleId": "hero", "type": "killRole", "killRoleId": "villain"},
            {"act": "talk", "roleId": "hero", "lookAtRoleId": "villain", "lines": ["Farewell", "End"]})");
    // In the table above, looking at a fallen villain ends the drama. Here his death is the goal
    // of the running mission, so the script continues.
    Kill(Villain(), Hero());
    EXPECT_TRUE(WaitUntil([] { return Shows("End"); }));
}

TEST_F(Drama, EndsWhenTheHeroFallsOnAMission) {
    Play(R"({"act": "mission", "roleId": "hero", "type": "killRole", "killRoleId": "villain"})");
    Kill(Hero(), Villain());
    EXPECT_TRUE(WaitUntil(IsIn<GameCoverState>));
}

TEST_F(Drama, LeavingDuringASpeechClosesTheBox) {
    Play(R"({"act": "talk", "roleId": "hero", "lines": ["One", "Two"]})");
    ASSERT_TRUE(WaitUntil([] { return Shows("One"); }));
    Triggers::Instance().TriggerExitGame();
    EXPECT_TRUE(PopupManager::Instance().Popups().empty());
    // Gives whatever the speech left behind time to act, which must not lead away from the cover.
    Wait(6000);
    EXPECT_TRUE(IsIn<GameCoverState>());
}

TEST_F(Drama, AHeroWhoIsCalledBackWhileAimingStillMoves) {
    Play(R"({"act": "mission", "roleId": "hero", "type": "killRole", "killRoleId": "villain"},
            {"act": "stay", "roleId": "hero"}, {"act": "move", "roleId": "hero", "locs": ["5,14"]})");
    Hero().IncreaseEn(100);
    Wait(3000);
    Me::Instance().MyPilot().OperateLaunchSubWeapon(WeaponEquipIndex::Sub01);
    Step();
    // Without a hero who is really aiming, the rest would prove nothing.
    ASSERT_FALSE(Hero().Head().IsReadyToFire());
    Kill(Villain(), Hero());
    // The move is the last act, so the drama ends only once the hero has arrived.
    EXPECT_TRUE(WaitUntil(IsIn<GameCoverState>));
}

TEST(DramaScript, TilesAndWeaponsAreReadStrictly) {
    // Blanks, a plus sign and further parts after a second comma are accepted.
    for (const char* text : {"3,14", " 3 , +14 ", "3,14,more"}) {
        EXPECT_EQ(DramaHandler::TileOf({.locs = {text}}), (Vector2Int{3, 14})) << text;
    }
    for (const char* text : {"", "3", "3,", "3;14", "3,14x", "3.5,14", "99999999999,1"}) {
        EXPECT_ANY_THROW(DramaHandler::TileOf({.locs = {text}})) << text;
    }
    EXPECT_ANY_THROW(DramaHandler::TileOf({}));

    // Four slots are read and the fifth number is ignored; 0 in the third gives "DummyMain".
    EXPECT_EQ(DramaHandler::WeaponsOf({.weapons = {3, 4, 0, 1, 9}}).weapons,
              (std::vector<std::string>{"Knife", "Mortar", "DummyMain", "Missile"}));
    // Too few numbers, a weapon its slot does not take, twice, and a negative number.
    for (const std::vector<int>& weapons : {std::vector{1, 1, 1}, {4, 0, 0, 0}, {0, 0, 0, 5}, {0, -1, 0, 0}}) {
        EXPECT_ANY_THROW(DramaHandler::WeaponsOf({.weapons = weapons}));
    }
}

}  // namespace
}  // namespace Game
