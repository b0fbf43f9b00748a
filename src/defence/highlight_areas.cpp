/*
 * Builds a hidden group of squares for each area type once, and afterwards only switches whole
 * groups on and off as commands name their types. The positions are read at construction, so later
 * changes to the map's tiles are not followed.
 */
#include "defence/highlight_areas.h"

#include "battlefield/map/tile_map_manager.h"
#include "display/color_squares.h"
#include "framework/list_utils.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr float Opacity = 0.35f;
/// Between neighbouring squares.
constexpr float Margin = 4;

}  // namespace

RamvelHighlightAreas::RamvelHighlightAreas() : StatefulContainer(std::string(Triggers::HighlightAreasTopicId)) {
    // Set on the container, so one value dims the squares of all areas.
    SetAlpha(Opacity);
    const TileMapManager& map = TileMapManager::Current();
    CreateArea(AreaType::Defense, map.DefensePositions(), ColorSquares::White);
    CreateArea(AreaType::Weapon, map.WeaponPositions(), ColorSquares::White);
    CreateArea(AreaType::Garage, map.GaragePositions(), ColorSquares::White);
    CreateArea(AreaType::EnemyMove, map.EnemyMovePositions(), ColorSquares::Orange);
    StatefulObj().ActivateWithoutStateMachine(this, &RamvelHighlightAreas::ProcessRamvelCommand);
}

void RamvelHighlightAreas::CreateArea(AreaType type, const std::vector<Vector2>& positions,
                                      Ref<QorSprite> (*makeSquare)()) {
    const Vector2 tile = TileMapManager::Current().TileSize();
    const auto area = _areas[type] = AddChild(Make<QorContainer>());
    area->SetVisible(false);
    for (const Vector2 position : positions) {
        const auto square = area->AddChild(makeSquare());
        // A tile 100 wide gets a square 96 wide, which leaves a gap of 4 to its neighbour.
        square->SetSize(tile.x - Margin, tile.y - Margin);
        square->SetPosition(position);
    }
}

void RamvelHighlightAreas::ProcessRamvelCommand(const RamvelCommand& command) {
    // A command without this field leaves the areas as they are, whereas an empty list hides them
    // all. Each list replaces the one before it.
    if (!command.HighlightAreaTypes) return;
    for (const auto& [type, area] : _areas) area->SetVisible(ListUtils::Contains(*command.HighlightAreaTypes, type));
}

}  // namespace Game
