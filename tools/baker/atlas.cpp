/*
 * Packs the frames of several pictures into one PNG and writes a JSON that tells where each frame
 * lies in it. WriteAtlas trims every frame, lets StoreOnce keep equal ones once, packs what is
 * left and has Describe write one entry per frame. Elements refer to bitmaps by index, so the
 * bitmaps must keep their order until the places are read.
 */
#include "atlas.h"

#include <algorithm>

#include <fmt/format.h>

#include "files.h"
#include "packer.h"

namespace Baker {
namespace {

struct Element {
    std::string name;
    const Raster* frame;
    PixelRect drawn;
    size_t bitmapIndex;
};

std::string ElementName(const Picture& picture, size_t frame, Naming naming) {
    if (naming == Naming::Clip) return fmt::format("{}{:04}", picture.name, frame);
    if (naming == Naming::Tiles) return fmt::format("{}-{}", picture.name, frame);
    return picture.name;
}

// The index is taken before the bitmap is added, so it is right for a new one at the end as well.
size_t StoreOnce(std::vector<Bitmap>& bitmaps, Bitmap bitmap) {
    const size_t index = std::ranges::find(bitmaps, bitmap) - bitmaps.begin();
    if (index == bitmaps.size()) bitmaps.push_back(std::move(bitmap));
    return index;
}

std::string Describe(const Element& element, PixelRect place) {
    const Raster& frame = *element.frame;
    // Turns bitmap pixels into the units of the frame's size: when 100 pixels stand for a width of
    // 50, pixel 20 becomes 10.
    const auto across = [&](int pixels) { return pixels * frame.width / frame.bitmap.Width(); };
    const auto down = [&](int pixels) { return pixels * frame.height / frame.bitmap.Height(); };
    const PixelRect& drawn = element.drawn;
    return fmt::format(
        R"("{}": {{"size": [{:g}, {:g}], "trim": [{:g}, {:g}, {:g}, {:g}], "pixels": [{}, {}, {}, {}]}})", element.name,
        frame.width, frame.height, across(drawn.x), down(drawn.y), across(drawn.width), down(drawn.height), place.x,
        place.y, place.width, place.height);
}

}  // namespace

void WriteAtlas(const std::filesystem::path& stem, const std::vector<Picture>& pictures, Naming naming) {
    // The whole atlas has one density, set by the first picture, so the list must not be empty.
    const double density = pictures.front().density;
    std::vector<Element> elements;
    std::vector<Bitmap> bitmaps;
    for (const Picture& picture : pictures) {
        if (picture.density != density) throw std::runtime_error(picture.name + " differs from its atlas in density");
        for (size_t i = 0; i < picture.frames.size(); ++i) {
            const Raster& frame = picture.frames[i];
            const PixelRect drawn = frame.bitmap.DrawnPart();
            elements.push_back(
                {ElementName(picture, i, naming), &frame, drawn, StoreOnce(bitmaps, frame.bitmap.Cut(drawn))});
        }
    }
    // Changes the bitmaps in place and keeps their order, so the elements' indexes still hold.
    for (Bitmap& bitmap : bitmaps) bitmap.BleedColors();
    const Page page = Blaming(stem.filename(), [&] { return Pack(bitmaps); });

    std::vector<std::string> lines;
    lines.reserve(elements.size());
    for (const Element& element : elements) lines.push_back(Describe(element, page.places[element.bitmapIndex]));
    WriteFile(stem.string() + ".png", page.bitmap.EncodePng());
    WriteFile(stem.string() + ".json",
              fmt::format("{{\"density\": {}, \"elements\": {{\n{}\n}}}}\n", density, fmt::join(lines, ",\n")));
}

}  // namespace Baker
