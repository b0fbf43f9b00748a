#pragma once

#include "battlefield/collider.h"

namespace Game {

/// A collider that is fixed to a tile. Only the master device decides what a hit does to it, and tells the others.
class AbstractBuilding : public StatefulMovieClip, public virtual ICollider {
public:
    /// Nobody's side, so that everybody's shots hit.
    static constexpr int DefaultTeamId = -1;

    Vector2Int Location() const { return _location; }

    IPilot* Owner() const final { return _pilot; }
    Vector2 ColliderSize() const final { return {Width(), Height()}; }
    CollisionLayer StayLayer() const final { return CollisionLayer::Middle; }
    float Damage() const final;
    int Score() const final { return 0; }

protected:
    AbstractBuilding(const std::string& topicId, int teamId, Vector2Int location, const std::string& clipName);

    void OnDispose() override;

private:
    const Vector2Int _location;
    Ref<IPilot> _pilot;
};

struct BrickKind {
    const char* ClipName;
    float Hp;
};

inline constexpr BrickKind RedBrick{"obj_redBrick", 12};
inline constexpr BrickKind SandBrick{"obj_sandBrick", 8};
inline constexpr BrickKind RockBrickH{"obj_rockBrickH", 20};
inline constexpr BrickKind RockBrickV{"obj_rockBrickV", 20};

/// Blocks its tile, and crumbles frame by frame as it is hit.
class Brick final : public AbstractBuilding {
public:
    Brick(const BrickKind& kind, Vector2Int location);

    /// It falls with less than one hit point left.
    bool ReduceHp(float value) override;

private:
    const float _originalHp;
    float _hp;
};

/// An unseen target over the painted wall. It is on the player's side, blocks nothing, and passes its damage on to the
/// battle, which keeps the wall's hit points.
class CastleWallPart final : public AbstractBuilding, public IBattleKey {
public:
    CastleWallPart(Vector2Int location, int wallPartIndex);

    bool ReduceHp(float value) override;
};

}  // namespace Game
