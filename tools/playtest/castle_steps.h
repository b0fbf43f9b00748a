#pragma once

#include <string>

#include "playtest/playtest.h"

/// What a player does around the castle, through touches alone and in any language. A step returns when the game is
/// ready for the next, and raises an error when the game does not go along.
namespace Game::CastleSteps {

/// From the start of the program to the hub, or to the tutorial hub.
void EnterCastle(Playtest& game);
/// Waits for the screen of that class, and for its slides and the camera to come to rest.
void AwaitScreen(Playtest& game, const std::string& screen);
/// Waits for the popup of that class to open completely.
void AwaitPopup(Playtest& game, const std::string& popup);
void AwaitNoPopups(Playtest& game);
/// Taps the label that shows this key's translation.
void TapText(Playtest& game, const std::string& textId);
/// Where the middle of a tile is on the screen.
Vector2 ScreenPositionOf(Vector2Int tile);

// The lessons. Each starts in the tutorial hub and ends in the next hub.
void PlayBattleLesson(Playtest& game);
void PlayGarageLesson(Playtest& game);
void PlayStoreLesson(Playtest& game);
void DismissClosingNotice(Playtest& game);
/// All four, for a new player.
void PlayTutorials(Playtest& game);
/// Waits for a lesson's popup, and makes the swipe that it shows or taps it away.
void FollowGesture(Playtest& game, const std::string& popup, SwipeDirection direction);
void ReadDescription(Playtest& game, const std::string& popup);

// From the hub, and back.
void OpenGarage(Playtest& game);
void LeaveGarage(Playtest& game);
void OpenStore(Playtest& game);
void LeaveStore(Playtest& game);

/// In the garage. The game may refuse the tile, or ask about a merge.
void MovePiece(Playtest& game, Vector2Int from, Vector2Int to);
void MergeWeapons(Playtest& game, Vector2Int from, Vector2Int onto);

enum class StoreTab { Weapons, Mercenaries, Defense };

void SelectTab(Playtest& game, StoreTab tab);
/// Scrolls the current tab to the product with that name's key, taps it and waits for the answer to open.
void TapProduct(Playtest& game, const std::string& nameId);
/// At full price or else at the discount; the castle's level is the product "UpgradeCastle". False when it is refused.
bool Buy(Playtest& game, StoreTab tab, const std::string& nameId);

}  // namespace Game::CastleSteps
