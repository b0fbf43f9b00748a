#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/geometry.h"
#include "core/singleton.h"

namespace QorLib {

/// Which tiles of a map can be entered, on foot or in the air.
class PassGrid {
public:
    PassGrid() = default;
    /// Everything is blocked at first.
    PassGrid(int columns, int rows) : _columns(columns), _rows(rows), _cells(static_cast<size_t>(columns * rows)) {}

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    bool Contains(Vector2Int tile) const { return tile.x >= 0 && tile.x < _columns && tile.y >= 0 && tile.y < _rows; }
    int IndexOf(Vector2Int tile) const { return tile.y * _columns + tile.x; }

    /// False outside the grid.
    bool IsPassable(Vector2Int tile) const { return Contains(tile) && _cells[IndexOf(tile)]; }
    void SetPassable(Vector2Int tile, bool isPassable) { _cells[IndexOf(tile)] = isPassable; }

private:
    int _columns = 0;
    int _rows = 0;
    std::vector<uint8_t> _cells;
};

/// Finds shortest routes in eight directions; a diagonal step may pass between two blocked tiles. The engine owns it.
class AStar : public Singleton<AStar> {
public:
    /// Lets the caller close further tiles, by answering true. It must not start a search itself.
    using ExtraTest = std::function<bool(Vector2Int)>;

    /// The last tile of each straight run, ending with the target. Empty when there is no route or nowhere to go. The
    /// start need not be passable, but there is no route from outside the grid.
    std::vector<Vector2Int> FindTurningLocations(Vector2Int start, Vector2Int target, const PassGrid& grid,
                                                 const ExtraTest& isBlocked = {});
    /// The start when there is none.
    Vector2Int FindFirstTurningLocation(Vector2Int start, Vector2Int target, const PassGrid& grid,
                                        const ExtraTest& isBlocked = {});

    // Walkers and flyers search alike; only their grids differ.
    std::vector<Vector2Int> FindWalkableTurningLocations(Vector2Int start, Vector2Int target, const PassGrid& walkable,
                                                         const ExtraTest& isBlocked = {}) {
        return FindTurningLocations(start, target, walkable, isBlocked);
    }
    std::vector<Vector2Int> FindFlyableTurningLocations(Vector2Int start, Vector2Int target, const PassGrid& flyable,
                                                        const ExtraTest& isBlocked = {}) {
        return FindTurningLocations(start, target, flyable, isBlocked);
    }
    Vector2Int FindFirstWalkableTurningLocation(Vector2Int start, Vector2Int target, const PassGrid& walkable,
                                                const ExtraTest& isBlocked = {}) {
        return FindFirstTurningLocation(start, target, walkable, isBlocked);
    }
    Vector2Int FindFirstFlyableTurningLocations(Vector2Int start, Vector2Int target, const PassGrid& flyable,
                                                const ExtraTest& isBlocked = {}) {
        return FindFirstTurningLocation(start, target, flyable, isBlocked);
    }

private:
    /// Kept between searches: a node counts only while it carries the running search's number.
    struct MapNode {
        uint64_t Search = 0;
        Vector2Int Parent;
        float GCost = 0;
        int LatestPush = 0;
        bool IsClosed = false;
    };

    /// A node that finds a shorter way is pushed again, and its older entry is skipped when it comes up.
    struct OpenEntry {
        float FCost;
        int Push;
        Vector2Int Location;
    };

    bool Search(Vector2Int start, Vector2Int target, const PassGrid& grid, const ExtraTest& isBlocked);

    std::vector<MapNode> _nodes;
    std::vector<OpenEntry> _open;
    uint64_t _search = 0;
};

}  // namespace QorLib
