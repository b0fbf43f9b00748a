/*
 * Loads a map, stacks its layers and sorts nodes into them. The steps of loading depend on each
 * other: the parsed file names the atlases, and the tile layers fetch their pictures from those
 * atlases as they are built. The same layers later serve collision and the search for tanks.
 * Disposal runs the other way, from the children to the atlases, and also cleans up after a load
 * that failed.
 */
#include "battlefield/map/tile_map_manager.h"

#include <algorithm>

#include "battlefield/map/collider_layer.h"
#include "battlefield/map/tile_map.h"
#include "battlefield/tank/tank.h"
#include "framework/game_camera.h"
#include "platform/platform.h"
#include "platform/resource_store.h"
#include "scene/atlas.h"
#include "scene/stage.h"

namespace Game {
namespace {

void AddToLayer(Node& layer, Node* node, int index) {
    // A negative index becomes the child count: in a layer of four nodes, -1 inserts at 4, on top.
    layer.AddChildAtIndex(node, index < 0 ? layer.ChildCount() : index);
}

}  // namespace

Ref<TileMapManager> TileMapManager::Load(const std::string& mapFileName) {
    auto map = Make<TileMapManager>();
    try {
        map->LoadMapData(mapFileName);
    } catch (...) {
        // A half-loaded map has already become the current one and may hold atlases, so it is
        // disposed of before the error goes on.
        map->Dispose();
        throw;
    }
    return map;
}

void TileMapManager::LoadMapData(const std::string& mapFileName) {
    const MapFile file = ParseMapFile(
        mapFileName, [](const std::string& path) { return Platform::Instance().Resources().TryRead(path); });
    LoadAtlases(file, mapFileName);
    BuildGrid(file);
    BuildLayers(file);
}

void TileMapManager::LoadAtlases(const MapFile& file, const std::string& mapFileName) {
    // Stored before the first atlas loads, so that OnDispose has the names even when a later step
    // throws.
    _atlasNames = file.AtlasNames;
    for (const std::string& name : _atlasNames) Stage::Atlases().LoadAtlas(name);
    // Checked before any layer is built, so a missing picture is reported with the map's path and
    // the picture's name.
    for (const auto& [id, kind] : file.Kinds) {
        if (Stage::Atlases().FindElement(kind.ElementName)) continue;
        throw ResourceError(MapFilePath(mapFileName) + ": there is no picture " + kind.ElementName);
    }
}

void TileMapManager::BuildLayers(const MapFile& file) {
    const auto makeColliderLayer = [this] { return Make<ColliderLayer>(Vector2{Width(), Height()}); };
    // Made early because the objects' TileMap fills it while being constructed, but added after
    // that map, so buildings lie above the plain object tiles.
    _buildingLayer = makeColliderLayer();

    AddChild(Make<TileMap>(file, MapLayer::Background));
    _highlightLayer = AddChild(Make<QorContainer>());
    _groundLayer = AddChild(makeColliderLayer());
    _tankLayer = AddChild(makeColliderLayer());
    AddChild(Make<TileMap>(file, MapLayer::Objects, _buildingLayer));
    AddChild(_buildingLayer);
    _flyableWeaponLayer = AddChild(makeColliderLayer());
    AddChild(Make<TileMap>(file, MapLayer::Up));
    _skyLayer = AddChild(makeColliderLayer());
    _effectLayer = AddChild(Make<QorContainer>());
    _gameUILayer = AddChild(Make<QorContainer>());
    // A brick among the markers is an unseen obstacle.
    AddChild(Make<TileMap>(file, MapLayer::Properties))->SetVisible(false);
}

void TileMapManager::AddHighlightAreas(Node* node) { _highlightLayer->AddChild(node); }

void TileMapManager::AddToGround(Node* node, int index) { AddToLayer(*_groundLayer, node, index); }

void TileMapManager::AddToTankLayer(Node* tank, int index) { AddToLayer(*_tankLayer, tank, index); }

void TileMapManager::AddWeapon(Node* node, CollisionLayer layer, int index) {
    // Every collision layer other than Lower goes to the flying ammunition.
    AddToLayer(layer == CollisionLayer::Lower ? *_groundLayer : *_flyableWeaponLayer, node, index);
}

void TileMapManager::AddToSky(Node* node, int index) { AddToLayer(*_skyLayer, node, index); }

void TileMapManager::AddEffect(Node* node, int index) { AddToLayer(*_effectLayer, node, index); }

void TileMapManager::AddObjectUI(Node* node, int index) { AddToLayer(*_gameUILayer, node, index); }

std::array<ColliderLayer*, 5> TileMapManager::GetColliderLayers() const {
    // This is not the drawing order: buildings come last here, though flying ammunition and the
    // sky are drawn above them.
    return {_groundLayer, _tankLayer, _flyableWeaponLayer, _skyLayer, _buildingLayer};
}

std::vector<Tank*> TileMapManager::GetAllTanksOfTankLayer(const ICollider* filter, bool sortByDistance) const {
    std::vector<Tank*> tanks;
    for (const Ref<Node>& child : _tankLayer->Children()) {
        auto* tank = dynamic_cast<Tank*>(child.Get());
        // Other kinds of node in the layer are passed over, and without a filter no tank is left
        // out.
        if (tank && !(filter && filter->IsPartner(tank))) tanks.push_back(tank);
    }
    // Without a filter, or with one off the map, the tanks stay in layer order. Equal distances
    // keep that order too: 3, 1, 3 becomes 1, 3, 3 with the two threes as they were.
    if (sortByDistance && filter && IsPositionInsideMap(filter->GetPosition())) {
        std::ranges::stable_sort(tanks, {}, [from = filter->CurrentLocation()](const Tank* tank) {
            return TileDistance(tank->CurrentLocation(), from);
        });
    }
    return tanks;
}

bool TileMapManager::CanASeeB(const ICollider& a, const ICollider& b, int visibleDistance, bool checkWithTerrain,
                              const SightCheck& extraCheck) const {
    return CanASeeB(a.GetPosition(), b.GetPosition(), visibleDistance, checkWithTerrain) &&
           (!extraCheck || extraCheck(a, b));
}

Vector2Int TileMapManager::CameraCenterLocation() const {
    // Without a camera the answer is a default tile, so a caller that must tell the cases apart
    // has to ask GameCamera::Exists() itself.
    return GameCamera::Exists() ? CalcTileLocOfPos(GameCamera::Default().Center()) : Vector2Int{};
}

void TileMapManager::OnDispose() {
    // The children go first, for they take their marks off the map as they end.
    QorContainer::OnDispose();
    // Current() goes through this instance, so it has to outlast the children.
    TileSpace::ClearInstance();
    PlacementTiles::ClearInstance();
    for (const std::string& name : _atlasNames) Stage::Atlases().UnloadAtlas(name);
}

}  // namespace Game
