#pragma once

#include <string>
#include <vector>

#include "scenarios/scenario.h"

namespace Game {

/// A player who has finished the lessons and stands at the hub.
class CastleScenario : public Scenario {
public:
    /// `mission` is the next to play; without one, the save decides.
    explicit CastleScenario(const PlaytestOptions& options = {}, std::optional<int> mission = {});

    /// Edits the save so that the five starting tanks stand on the wall, with these weapons behind them from the left.
    void ManTheWall(const std::vector<std::string>& weaponIds = {"Mortar", "Missile", "Missile", "Missile", "Mortar"});

    void StartBattle();
    /// Drags full weapons onto the tanks until the result is shown.
    void FightToTheEnd();
    /// Answers the result with OK.
    void ReturnToHub();

    /// Where a tile is on the screen.
    static Vector2 At(Vector2Int tile);
    std::vector<TankView> TanksOfTeam(int team);
    static bool HasModalPopup();

private:
    void EnterFromCover();
    bool IsOn(const std::string& screen) { return Look().Screen == screen; }
};

}  // namespace Game
