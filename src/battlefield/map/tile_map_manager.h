#pragma once

#include <array>
#include <functional>

#include "battlefield/collider.h"
#include "battlefield/map/tile_grid.h"

namespace Game {

class ColliderLayer;
class Tank;

/// The battlefield: the ground's rules, and the layers that hold everything on it.
///
/// From the bottom: background, highlights, ammunition on the ground, tanks, objects and buildings, flying ammunition,
/// overhead tiles, sky, effects, interface. A node added to the manager itself lies above them all.
class TileMapManager final : public QorContainer, public TileGrid {
public:
    /// The map of the running play state. `Exists()` tells whether there is one.
    static TileMapManager& Current() { return static_cast<TileMapManager&>(TileSpace::Instance()); }

    /// Makes it the current map. A faulty map raises an error that names the file, and leaves nothing behind.
    static Ref<TileMapManager> Load(const std::string& mapFileName);

    // Each adds on top of its layer, or at `index` when that is not negative.
    void AddHighlightAreas(Node* node);
    void AddToGround(Node* node, int index = -1);
    void AddToTankLayer(Node* tank, int index = -1);
    void AddWeapon(Node* node, CollisionLayer layer, int index = -1);
    void AddToSky(Node* node, int index = -1);
    void AddEffect(Node* node, int index = -1);
    void AddObjectUI(Node* node, int index = -1);

    /// In the order in which collisions are reported.
    std::array<ColliderLayer*, 5> GetColliderLayers() const;
    ColliderLayer& TankLayer() const { return *_tankLayer; }
    ColliderLayer& BuildingLayer() const { return *_buildingLayer; }

    /// Without the filter's partners. Distance is counted in whole tiles here.
    std::vector<Tank*> GetAllTanksOfTankLayer(const ICollider* filter = nullptr, bool sortByDistance = false) const;

    using SightCheck = std::function<bool(const ICollider& a, const ICollider& b)>;
    using TileGrid::CanASeeB;
    /// The extra check is asked only when the way is clear.
    bool CanASeeB(const ICollider& a, const ICollider& b, int visibleDistance, bool checkWithTerrain,
                  const SightCheck& extraCheck = {}) const;

    /// Where sounds are heard from.
    Vector2Int CameraCenterLocation() const;
    Vector2 ScreenToMap(Vector2 stagePosition) const override { return GlobalToLocal(stagePosition); }

private:
    void OnDispose() override;
    void LoadMapData(const std::string& mapFileName);
    void LoadAtlases(const MapFile& file, const std::string& mapFileName);
    void BuildLayers(const MapFile& file);

    Ref<QorContainer> _highlightLayer;
    Ref<ColliderLayer> _groundLayer;
    Ref<ColliderLayer> _tankLayer;
    Ref<ColliderLayer> _buildingLayer;
    Ref<ColliderLayer> _flyableWeaponLayer;
    Ref<ColliderLayer> _skyLayer;
    Ref<QorContainer> _effectLayer;
    Ref<QorContainer> _gameUILayer;
    std::vector<std::string> _atlasNames;
};

}  // namespace Game
