/*
 * Holds the wave tables of the two episodes and hands them out by reference. Small helpers build
 * waves from a count and a tank type, and the table functions string those waves into missions,
 * whose order in the vector is the playing order. `MissionsOf` builds both tables once, keeps them
 * for the rest of the run, and picks one by episode.
 */
#include "defence/episodes.h"

#include <array>

#include "framework/qor_log.h"

namespace Game {
namespace {

using enum RamvelTankType;

// The parentheses ask for `count` copies: `Wave(3, EnemyBossLaserBlue)` holds three equal entries.
WaveModel Wave(size_t count, RamvelTankType type) { return {std::vector(count, type)}; }

// clang-format off
std::vector<RamvelGameMissionModel> AdvanceValleyMissions() {
    // A wave's name is a letter for its tanks, and how many there are.
    const WaveModel G7 = Wave(7, EnemySoldierGreen), B7 = Wave(7, EnemySoldierBlue),  A7 = Wave(7, EnemySoldierGray),
                    Y7 = Wave(7, EnemySoldierYellow), N7 = Wave(7, EnemySoldierBrown), K7 = Wave(7, EnemySoldierBlack);
    // Gives waves of two, three and four tanks of one boss type, in that order. The bindings below
    // take them by position, so a change of order here would still compile, but M2 would no longer
    // hold two tanks.
    const auto bosses = [](RamvelTankType type) { return std::array{Wave(2, type), Wave(3, type), Wave(4, type)}; };
    const auto [M2, M3, M4] = bosses(EnemyBossMissileGreen);
    const auto [H2, H3, H4] = bosses(EnemyBossHardMissileYellow);
    // R is the mortar boss and M the missile boss, while H is the hard missile boss and L the
    // laser boss.
    const auto [R2, R3, R4] = bosses(EnemyBossMortarGreen);
    const auto [L2, L3, L4] = bosses(EnemyBossLaserBlue);
    // The three kings come alone in their waves, and each is used in a single mission: S1 in 30,
    // J1 in 40 and E1 in 50. None of them is the last wave there, so more tanks follow a king.
    const WaveModel S1 = Wave(1, EnemyKingSamurai), J1 = Wave(1, EnemyKingNinja), E1 = Wave(1, EnemyKingGeneral);

    // In each row the outer braces make the mission and the inner ones its list of waves. Row 5
    // reads as five waves of seven green soldiers, one of two missile bosses and one more of
    // soldiers: 7 waves, 44 tanks. The numbers in the margin count from 1, while the vector counts
    // from 0, so mission 30 is at index 29. A row put in or taken out shifts all later missions.
    // The number of waves does not rise steadily (mission 5 has seven, mission 6 has six), so take
    // it from the mission itself.
    return {
        /*  1 */ {{G7, G7, G7, G7}},
        /*  2 */ {{G7, G7, G7, G7, G7}},
        /*  3 */ {{G7, G7, G7, G7, G7, G7}},
        /*  4 */ {{G7, G7, G7, G7, G7, G7, G7}},
        /*  5 */ {{G7, G7, G7, G7, G7, M2, G7}},
        /*  6 */ {{G7, G7, M2, G7, G7, M2}},
        /*  7 */ {{G7, M2, G7, M2, G7, G7}},
        /*  8 */ {{M2, G7, M2, G7, G7, G7}},
        /*  9 */ {{M2, M2, G7, G7, G7, G7, M2}},
        /* 10 */ {{M2, G7, G7, M3, G7, G7, R2}},
        /* 11 */ {{G7, M2, G7, R2, G7, R2, G7}},
        /* 12 */ {{M2, G7, R2, G7, R2, G7, G7}},
        /* 13 */ {{M2, R2, G7, R2, G7, G7, G7}},
        /* 14 */ {{M2, R2, R2, G7, G7, G7, G7}},
        /* 15 */ {{M3, R3, R3, G7, G7, G7, G7}},
        /* 16 */ {{M3, B7, R3, R3, G7, G7, G7}},
        /* 17 */ {{B7, M3, G7, R3, G7, R3, G7, G7}},
        /* 18 */ {{M3, G7, R3, B7, R3, G7, G7, B7}},
        /* 19 */ {{G7, B7, M3, G7, R4, B7, R3, B7}},
        /* 20 */ {{M4, G7, R4, G7, R4, B7, G7, H2, B7}},
        /* 21 */ {{M4, G7, B7, R4, R4, B7, G7, G7, A7, G7}},
        /* 22 */ {{M4, B7, M4, R4, A7, R4, G7, G7, G7}},
        /* 23 */ {{A7, M4, R4, G7, G7, A7, M4, B7, R4, A7}},
        /* 24 */ {{M4, A7, R4, G7, G7, B7, G7, M4, R4, A7}},
        /* 25 */ {{M4, R4, A7, G7, M4, B7, G7, M4, B7, R4, A7}},
        /* 26 */ {{M4, G7, A7, M4, R4, A7, L2, G7, B7, M4, R4, Y7}},
        /* 27 */ {{B7, M4, R4, Y7, L2, G7, A7, M4, M4, R4, L2, Y7}},
        /* 28 */ {{Y7, M4, R4, A7, L2, G7, M4, R4, M4, Y7, L3, B7}},
        /* 29 */ {{M4, L3, A7, R4, B7, Y7, M4, G7, M4, B7, R4, L3, Y7}},
        /* 30 */ {{L3, M4, R4, G7, L2, S1, L4, M4, A7, Y7, R4, L4}},
        /* 31 */ {{M4, G7, M4, B7, L4, H2, G7, R4, A7, M4, Y7, L4, G7, R4, G7, M4, G7, L4}},
        /* 32 */ {{A7, R4, G7, M4, G7, L4, M4, G7, M4, G7, L4, H2, G7, R4, A7, M4, B7, L4, G7, M4, G7, L4, Y7, R4, G7}},
        /* 33 */ {{M4, B7, M4, N7, L4, G7, R4, B7, M4, G7, L4, Y7, R4, G7, M4, N7, L4, A7, M4, G7, H2, L4, G7, R4, G7}},
        /* 34 */ {{M4, N7, M4, Y7, L4, M4, R4, M4, M4, B7, L4, M4, R4, M4, M4, A7, L4, M4, M4, B7, L4, B7, R4, N7}},
        /* 35 */ {{H2, R4, M4, H2, N7, L4, M4, M4, B7, M4, G7, L4, M4, R4, M4, H2, N7, L4, M4, M4, B7, L4, Y7, R4, B7}},
        /* 36 */ {{A7, M4, B7, M4, A7, L4, M4, R4, M4, H2, N7, L4, M4, R4, M4, H2, N7, L4, M4, M4, A7, L4, B7, R4, A7,
                   L4}},
        /* 37 */ {{B7, G7, M4, M4, L4, M4, H2, R4, M4, M4, L4, M4, A7, R4, H2, M4, L4, M4, N7, A7, B7, M4, L4, H2, H2,
                   N7}},
        /* 38 */ {{H3, R4, M4, H4, B7, L4, M4, M4, B7, M4, G7, L4, M4, R4, M4, G7, L4, M4, M4, B7, L4, B7, R4, B7}},
        /* 39 */ {{M4, B7, M4, G7, L4, R4, R4, H3, M4, B7, L4, M4, R4, R4, H3, G7, L4, H3, R4, B7, L4, B7, R4, B7}},
        /* 40 */ {{R4, M4, H2, H4, L4, L4, M4, R4, M4, H2, H4, J1, H4, K7, M4, G7, L4, K7, R4, B7, L4, H4, L4, M4, H4,
                   B7}},
        /* 41 */ {{M4, G7, M4, K7, L4, G7, R4, K7, M4, G7, L4, G7, R4, G7, M4, G7, L4, L4, L4, M4, R4, M4, H2, H4, H4,
                   B7, M4, Y7, L4, B7, R4, B7, L4}},
        /* 42 */ {{L4, L4, M4, R4, M4, M4, G7, M4, K7, L4, G7, R4, K7, M4, B7, L4, H2, H4, H4, Y7, M4, G7, R4, K7, M4,
                   A7, L4, Y7, L4, B7, R4, B7, L4}},
        /* 43 */ {{H2, H4, H4, Y7, Y7, L4, B7, R4, B7, L4, M4, G7, M4, K7, L4, G7, R4, K7, M4, B7, L4, L4, L4, M4, R4,
                   M4, M4, G7, R4, K7, M4, A7, L4}},
        /* 44 */ {{Y7, L4, B7, R4, B7, L4, M4, B7, M4, G7, L4, L4, M4, R4, M4, M4, M4, R4, M4, M4, B7, G7, L4, M4, M4,
                   B7, H2, H4, H4, Y7, M4}},
        /* 45 */ {{R4, M4, H2, K7, L4, M4, M4, B7, M4, G7, L4, M4, R4, M4, H2, N7, L4, M4, M4, K7, L4, B7, R4, B7, K7}},
        /* 46 */ {{M4, R4, M4, H2, B7, M4, K7, M4, K7, L4, L4, M4, R4, M4, H2, K7, L4, M4, M4, Y7, L4, K7, R4, K7}},
        /* 47 */ {{K7, K7, M4, M4, L4, R4, M4, H2, K7, R4, M4, M4, L4, M4, G7, R4, H2, M4, L4, M4, B7, K7, K7, M4, L4,
                   H2, R4}},
        /* 48 */ {{H3, R4, M4, H4, B7, L4, M4, M4, B7, M4, K7, L4, M4, R4, M4, K7, L4, M4, M4, B7, L4, B7, R4, B7, K7}},
        /* 49 */ {{M4, B7, M4, K7, L4, R4, R4, H3, M4, K7, L4, M4, R4, R4, H3, G7, L4, H3, R4, B7, L4, K7, R4, K7}},
        /* 50 */ {{R4, M4, H2, H4, L4, L4, M4, K7, R4, M4, E1, H2, H4, M4, K7, M4, K7, L4, K7, R4, K7, H4, L4, M4, H4,
                   K7}},
    };
}
// clang-format on

std::vector<RamvelGameMissionModel> TutorialMissions() {
    // A single mission of two waves, with one dummy tank in each.
    const WaveModel dummy = Wave(1, EnemyTutorialDummy);
    return {RamvelGameMissionModel{.Waves = {dummy, dummy}}};
}

}  // namespace

const std::vector<RamvelGameMissionModel>& MissionsOf(RamvelEpisode episode) {
    // Both tables are built on the first call, whichever episode it asks for. Being static, they
    // outlive every caller, so the returned reference stays good and later calls copy nothing.
    static const auto tutorial = TutorialMissions();
    static const auto advanceValley = AdvanceValleyMissions();
    if (episode == RamvelEpisode::Tutorial) return tutorial;
    if (episode == RamvelEpisode::AdvanceValley) return advanceValley;
    // Reached by any value without a table above. A new episode needs both a table and a test here
    // before it can be selected.
    throw QorLib::QorLog::Error("RamvelGameEpisodeMissionManager",
                                "SetEpisodeMissions: episode Error, episode = episode");
}

}  // namespace Game
