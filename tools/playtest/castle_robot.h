#pragma once

#include "playtest/playtest.h"

/// A steady, unremarkable player of the castle defence. It knows what the screen shows and the store's prices, and it
/// has one finger, which takes half a second for a launch.
namespace Game::CastleRobot {

/// From the hub and back: spends the purse down its shopping list, and takes what it owns from the garage to the wall.
/// With a purse that is deep enough, one call gives a full load-out.
void Prepare(Playtest& game);
/// The same without the shopping.
void Deploy(Playtest& game);

/// In a battle: launches one weapon, or waits a moment when there is nothing to launch or to hit.
void TakeTurn(Playtest& game);
/// From the hub until the result has opened. True for a victory. Without `launches` the tanks are left to themselves.
bool Fight(Playtest& game, bool launches = true);
/// From the result to the hub.
void CollectReward(Playtest& game, bool takesOffer = false);

}  // namespace Game::CastleRobot
