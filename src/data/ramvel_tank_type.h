#pragma once

namespace Game {

/// The tanks that a castle-defence battle sends out: the enemies of the waves, and the player's two attackers.
enum class RamvelTankType {
    None = -1,
    EnemyTutorialDummy,
    EnemySoldierGreen,
    EnemySoldierBlue,
    EnemySoldierGray,
    EnemySoldierYellow,
    EnemySoldierBrown,
    EnemySoldierBlack,
    EnemyBossMissileGreen,
    EnemyBossHardMissileYellow,
    EnemyBossMortarGreen,
    EnemyBossLaserBlue,
    EnemyBossChainBolaBrown,
    EnemyKingSamurai,
    EnemyKingNinja,
    EnemyKingGeneral,
    AttackerNormal,
    AttackerNinja,
};

}  // namespace Game
