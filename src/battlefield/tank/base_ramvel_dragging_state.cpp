/*
 * Carries a piece across the tile map and decides at the drop whether it stays. The start of a
 * drag records the tile and the scale to return to, each update moves the highlight to the tile
 * under the piece, and the end either settles the piece or sends it back. `_originalLoc` ties
 * these steps together: as long as it holds a tile, leaving the state puts the piece back there.
 */
#include "battlefield/tank/base_ramvel_dragging_state.h"

#include "battlefield/map/tile_map_manager.h"
#include "data/commands.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

constexpr float DraggedScale = 1.1f;
constexpr float LiftInTiles = 1.1f;

Vector2 CenterOf(Vector2Int tile) { return TileMapManager::Current().CalcCenterPosOfTileLoc(tile); }

}  // namespace

void BaseRamvelDraggingState::WhenMyStuffOnLoc(IDraggable&, Vector2Int pullbackLoc) { Pullback(CenterOf(pullbackLoc)); }

void BaseRamvelDraggingState::TriggerRefreshDraggableObj() const {
    QorGame::Instance().StatefulObj().Send(Constants::QorGameTopicId, RamvelCommand{.RefreshDraggable = &Draggable()});
}

void BaseRamvelDraggingState::OnExit() {
    Lower();
    // The state can end after the map has gone, and CenterOf needs the map.
    if (_originalLoc && TileMapManager::Exists()) Draggable().AsNode().SetPosition(CenterOf(*_originalLoc));
    QorDraggingState::OnExit();
}

Vector2 BaseRamvelDraggingState::DraggedOffset() const {
    return {0, LiftInTiles * TileMapManager::Current().TileWidth()};
}

void BaseRamvelDraggingState::OnDragBegin() {
    const TileMapManager& map = TileMapManager::Current();
    Node& piece = Draggable().AsNode();
    _highlightSquare = CreateRollingHighlight();
    _highlightSquare->SetSize(map.TileWidth(), map.TileHeight());
    _highlightSquare->SetPosition(piece.GetPosition());
    _originalLoc = Draggable().CurrentLocation();
    _originalScale = piece.ScaleX();
    piece.SetScale(DraggedScale);
}

void BaseRamvelDraggingState::UpdateDraggedPos() {
    QorDraggingState::UpdateDraggedPos();
    if (!_highlightSquare) return;
    Node* carrier = Draggable().AsNode().Parent();
    // The highlight joins the piece's own parent at the first update that finds one, so both are
    // placed in the same coordinates.
    if (carrier && !_highlightSquare->Parent()) carrier->AddChild(_highlightSquare);
    _highlightSquare->SetPosition(CenterOf(Draggable().CurrentLocation()));
}

bool BaseRamvelDraggingState::OnDragEnd() {
    Lower();
    const Vector2Int tile = Draggable().CurrentLocation();
    if (!IsTileAbleToSetUp(tile)) {
        Pullback(CenterOf(_originalLoc.value()));
        return false;
    }
    // The piece itself is excluded, so its own starting tile counts as free when it is dropped
    // there.
    if (IDraggable* occupant = _draggableFinder.FindMyStuffOnLoc(&Draggable(), tile)) {
        WhenMyStuffOnLoc(*occupant, _originalLoc.value());
        return false;
    }
    // With no tile left to return to, OnExit leaves the piece where it is set down here.
    _originalLoc.reset();
    SwitchDraggable(true);
    Draggable().AsNode().SetPosition(CenterOf(tile));
    return true;
}

void BaseRamvelDraggingState::OnPullbackBegin() { Lower(); }

void BaseRamvelDraggingState::Lower() {
    // The highlight doubles as the mark of a lifted piece, so a second call, such as the one from
    // OnExit after a drop, does not touch the scale again.
    if (!_highlightSquare) return;
    _highlightSquare.DisposeAndReset();
    Draggable().AsNode().SetScale(_originalScale);
}

}  // namespace Game
