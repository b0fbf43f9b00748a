/*
 * Draws all frames of the given pictures onto one sheet, with captions, for looking them over.
 * Flow hands out the places while an SVG of patches and names is collected. The SVG can be
 * rasterized only after the last place is known, because the flow decides the sheet's size. The
 * frames are then blended on top at the remembered places.
 */
#include "contact_sheet.h"

#include <algorithm>

#include <fmt/format.h>

namespace Baker {
namespace {

constexpr int SheetWidth = 1800;
constexpr int Gap = 4;
constexpr int PictureGap = 14;
constexpr int CaptionHeight = 16;
constexpr int CaptionCharacterWidth = 7;

/// Hands out places from left to right, row after row.
class Flow {
public:
    int Width() const { return _width; }
    int Height() const { return _bottom; }

    // The space for a caption is left above every row. The sheet's width starts at SheetWidth and
    // grows only for something wider than that.
    PixelRect Place(int width, int height) {
        WrapFor(width);
        const PixelRect place{_x, _y + CaptionHeight, width, height};
        _x += width + Gap;
        _width = std::max(_width, _x);
        _bottom = std::max(_bottom, place.y + height + Gap);
        return place;
    }

    // Starts a new row when the width no longer fits: at x 1700, a width of 120 would end at 1820,
    // past 1800. On a row that is still empty `_y` equals `_bottom`, so wrapping again leaves no
    // gap.
    void WrapFor(int width) {
        if (_x + width <= SheetWidth) return;
        _x = Gap;
        _y = _bottom;
    }

    // Moves past the frames or the caption, whichever ends further right.
    void SkipTo(int x) { _x = std::max(_x, x) + PictureGap; }

private:
    int _x = Gap, _y = 0, _width = SheetWidth, _bottom = 0;
};

void DrawOver(Bitmap& sheet, const Bitmap& frame, PixelRect place) {
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            const Pixel top = frame.At(x, y);
            Pixel& ground = sheet.At(place.x + x, place.y + y);
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
                // Straight alpha over an opaque ground: 200 at alpha 128 over 100 gives 38300 /
                // 255, which is cut to 150. The sheet's own alpha stays as it is.
                ground.*channel =
                    static_cast<uint8_t>((top.*channel * top.alpha + ground.*channel * (255 - top.alpha)) / 255);
            }
        }
    }
}

}  // namespace

Bitmap DrawContactSheet(const std::vector<Picture>& pictures) {
    Flow flow;
    std::string backdrop;
    std::vector<std::pair<const Bitmap*, PixelRect>> placed;
    for (const Picture& picture : pictures) {
        const size_t first = placed.size();
        const int captionWidth = CaptionCharacterWidth * static_cast<int>(picture.name.size());
        // Tries to keep a picture on one row, judging by the width of its first frame, so each
        // picture needs at least one. Frames that still do not fit are wrapped singly by Place.
        flow.WrapFor(
            std::max(captionWidth, static_cast<int>(picture.frames.size()) * (picture.frames[0].bitmap.Width() + Gap)));
        for (const Raster& frame : picture.frames) {
            const PixelRect place = flow.Place(frame.bitmap.Width(), frame.bitmap.Height());
            placed.emplace_back(&frame.bitmap, place);
            backdrop += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#DBBE9B"/>)", place.x, place.y,
                                    place.width, place.height);
        }
        const PixelRect start = placed[first].second;
        backdrop += fmt::format(R"(<text x="{}" y="{}">{}</text>)", start.x, start.y - Gap, picture.name);
        flow.SkipTo(start.x + captionWidth);
    }
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="Play" font-size="12">)"
                    R"(<rect width="100%" height="100%" fill="#C4A888"/>{}</svg>)",
                    flow.Width(), flow.Height(), backdrop);
    // Places serve both as SVG units here and as pixels in DrawOver, so the two scales must agree.
    Bitmap sheet = Rasterize(svg, 1).bitmap;
    for (const auto& [frame, place] : placed) DrawOver(sheet, *frame, place);
    return sheet;
}

}  // namespace Baker
