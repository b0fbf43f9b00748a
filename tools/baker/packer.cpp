/*
 * Packs pictures onto one page by trying page widths in steps and keeping the layout with the
 * least area. Pack makes a bordered cell for each bitmap, SmallestLayout passes the cells to
 * TryWidth for each width, and Pack copies the bitmaps into the chosen places. Cell i belongs to
 * bitmap i throughout, an order that stb_rect_pack restores after its sorting.
 */
#include "packer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace Baker {
namespace {

constexpr int Border = 2;
constexpr int MaxSide = 4096;
constexpr int WidthStep = 32;

/// Cells lie on a grid of four pixels, so a page can be halved twice without mixing neighbours.
int CellSide(int pictureSide) {
    constexpr int Grid = 4;
    // Adds both borders, then rounds up to the grid: 1 gives (1 + 4 + 3) / 4 * 4 = 8, and 80 gives
    // 84.
    return (pictureSide + 2 * Border + Grid - 1) / Grid * Grid;
}

struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0, height = 0;
};

std::optional<Layout> TryWidth(std::vector<stbrp_rect> cells, int width) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, MaxSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;
    Layout layout{std::move(cells)};
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

Layout SmallestLayout(const std::vector<stbrp_rect>& cells) {
    std::optional<Layout> best;
    for (int width = WidthStep; width <= MaxSide; width += WidthStep) {
        auto layout = TryWidth(cells, width);
        // The area is that of the used extent, not of the width tried. On a tie the earlier,
        // narrower try stays.
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) best = std::move(layout);
    }
    if (!best) throw std::runtime_error("does not fit on one page");
    return *best;
}

}  // namespace

Page Pack(const std::vector<Bitmap>& bitmaps) {
    std::vector<stbrp_rect> cells(bitmaps.size());
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        cells[i].w = CellSide(bitmaps[i].Width());
        cells[i].h = CellSide(bitmaps[i].Height());
    }
    const Layout layout = SmallestLayout(cells);
    Page page{Bitmap(layout.width, layout.height), {}};
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const stbrp_rect& cell = layout.cells[i];
        // The cut starts outside the bitmap and is as large as the cell, so a dot of one pixel
        // becomes an 8 by 8 block with the dot at (2, 2).
        page.bitmap.Put(bitmaps[i].Cut({-Border, -Border, cell.w, cell.h}), cell.x, cell.y);
        page.places.push_back({cell.x + Border, cell.y + Border, bitmaps[i].Width(), bitmaps[i].Height()});
    }
    return page;
}

}  // namespace Baker
