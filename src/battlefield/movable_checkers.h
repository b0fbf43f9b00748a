#pragma once

#include <optional>

#include "display/movable_nodes.h"

namespace Game {

/// What the checkers share. Each takes either kind of direction and works in the one that suits it.
class AbstractMovableChecker : public IMovableChecker {
public:
    void InjectMovable(IMovable& movable) final { _movable = &movable; }

    /// Pulls a coordinate that is within a point of its tile's edge to a whole number, so that rounding cannot tip it
    /// into the next tile.
    static Vector2 FixFloatPos(Vector2 position);

protected:
    IMovable& Mover() const { return *_movable; }
    float StepLength(int64_t deltaTime) const;

private:
    IMovable* _movable = nullptr;
};

/// Keeps to open tiles, and slides along the others instead of stopping at them. Held up means it got nowhere.
class SlidingChecker : public AbstractMovableChecker {
public:
    bool Check(EightWay direction, int64_t deltaTime) final;
    bool Check(Vector2 direction, int64_t deltaTime) final;

protected:
    virtual bool IsOpen(Vector2Int tile) const = 0;

private:
    bool Step(Vector2 direction, EightWay heading, int64_t deltaTime);
    Vector2 Slide(Vector2 position, EightWay heading) const;
};

/// For tanks.
class WalkableChecker final : public SlidingChecker {
    bool IsOpen(Vector2Int tile) const override;
};

/// For ammunition that steers round walls and buildings.
class TracingFlyableChecker final : public SlidingChecker {
    bool IsOpen(Vector2Int tile) const override;
};

/// For ammunition that flies straight. It is held up once it is over a wall, off the map, or over ground too high for
/// the tank that fired it. Buildings stop it by collision, not here.
class StraightFlyableChecker final : public AbstractMovableChecker {
public:
    bool Check(EightWay direction, int64_t deltaTime) override;
    bool Check(Vector2 direction, int64_t deltaTime) override;

private:
    Vector2Int FindStartTile() const;

    std::optional<Vector2Int> _startTile;
};

}  // namespace Game
