/*
 * Turns SVG drawings and tile sheets into named pictures made of one or more rasters. For
 * drawings, values are layered in scopes: the palette, then the folder's atlas.ini, then what the
 * drawing declares for a picture, then the values of a single frame. The drawing is expanded with
 * the innermost scope and rasterized once a frame, and may then be cut into nine pieces. A tile
 * sheet skips scopes and expansion and is rasterized whole before it is cut.
 */
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "drawing.h"
#include "files.h"

namespace Baker {
namespace {

constexpr double DefaultDensity = 1.5;
constexpr double TileSize = 80;

double NumberOr(const Scope& scope, const std::string& name, double fallback) {
    const Value* value = scope.Find(name);
    return value ? value->Number() : fallback;
}

/// Cuts along the given lines, in points, which include both edges. The pieces come row by row from the top.
std::vector<Raster> Slice(const Raster& whole, const std::vector<double>& xs, const std::vector<double>& ys) {
    // Lines are rounded, not sizes, so neighbouring pieces share a line and no pixel is lost or
    // repeated between them. On a sheet 160 points and 240 pixels wide, the line at 80 falls on
    // pixel 120.
    const auto column = [&](size_t i) {
        return static_cast<int>(std::lround(xs[i] / whole.width * whole.bitmap.Width()));
    };
    const auto row = [&](size_t j) {
        return static_cast<int>(std::lround(ys[j] / whole.height * whole.bitmap.Height()));
    };
    std::vector<Raster> pieces;
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const PixelRect part{column(i), row(j), column(i + 1) - column(i), row(j + 1) - row(j)};
            if (part.width <= 0 || part.height <= 0) throw std::runtime_error("is too small for its grid");
            pieces.push_back({xs[i + 1] - xs[i], ys[j + 1] - ys[j], whole.bitmap.Cut(part)});
        }
    }
    return pieces;
}

// A width of 60 with a corner of 20 is cut at 0, 20, 40 and 60. A corner of half the width or more
// leaves no middle column, which Slice refuses.
std::vector<Raster> SliceNineGrid(const Raster& whole, double corner) {
    return Slice(whole, {0, corner, whole.width - corner, whole.width},
                 {0, corner, whole.height - corner, whole.height});
}

std::vector<double> TileLines(double length) {
    if (std::fmod(length, TileSize) != 0) throw std::runtime_error("is not a whole number of tiles");
    std::vector<double> lines;
    // The end is included as the closing edge: 160 gives 0, 80 and 160, which bound two tiles.
    for (int i = 0; i * TileSize <= length; ++i) lines.push_back(i * TileSize);
    return lines;
}

void RequireDrawn(const Picture& picture) {
    // One frame with something in it is enough, so a clip may have blank frames. A picture without
    // frames counts as empty too.
    if (std::ranges::all_of(picture.frames, &Bitmap::IsEmpty, &Raster::bitmap)) {
        throw std::runtime_error(picture.name + " renders empty");
    }
}

Picture RenderPicture(pugi::xml_node drawing, const Scope& variables, Studio& studio, double zoom) {
    Picture picture{variables.Get("name").Text(), zoom * NumberOr(variables, "density", DefaultDensity), {}};
    const double frames = NumberOr(variables, "frames", 1);
    Scope moment(&variables);
    moment.Set("frames", frames);
    for (int frame = 0; frame < frames; ++frame) {
        moment.Set("frame", frame);
        // Stops short of 1: four frames get 0, 0.25, 0.5 and 0.75, so a looping clip does not show
        // its first position twice.
        moment.Set("t", frame / frames);
        picture.frames.push_back(Rasterize(Expand(drawing, moment, studio), picture.density));
    }
    // Has to come before the cut, since single pieces of a nine-part grid may well be empty. The
    // cut uses the first frame only.
    if (!variables.Find("blank")) RequireDrawn(picture);
    if (const Value* corner = variables.Find("grid"))
        picture.frames = SliceNineGrid(picture.frames.at(0), corner->Number());
    return picture;
}

/// In the order of their names, so that every machine bakes the same atlas.
std::set<std::filesystem::path> DrawingsIn(const std::filesystem::path& source) {
    if (!is_directory(source)) return {source};
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    return files;
}

}  // namespace

std::vector<Picture> RenderDrawings(const std::filesystem::path& source, Studio& studio, double zoom) {
    Scope settings(&studio.Palette());
    const auto settingsFile = (is_directory(source) ? source : source.parent_path()) / "atlas.ini";
    if (exists(settingsFile)) settings.Load(settingsFile);

    std::vector<Picture> pictures;
    std::set<std::string> names;
    for (const auto& file : DrawingsIn(source)) {
        Blaming(file, [&] {
            const pugi::xml_node drawing = studio.Open(file);
            for (const Scope& variables : DeclaredPictures(drawing, settings)) {
                const Picture& picture = pictures.emplace_back(RenderPicture(drawing, variables, studio, zoom));
                // The set outlives the loop over the files, so a name is also refused when two
                // different drawings declare it.
                if (!names.insert(picture.name).second) throw std::runtime_error(picture.name + " is declared twice");
            }
        });
    }
    if (pictures.empty()) throw std::runtime_error(source.string() + ": holds no drawing");
    return pictures;
}

Picture RenderTileSheet(const std::filesystem::path& file, double zoom) {
    return Blaming(file, [&] {
        const double density = zoom * DefaultDensity;
        const Raster sheet = Rasterize(ReadFile(file), density);
        Picture tiles{file.stem(), density, Slice(sheet, TileLines(sheet.width), TileLines(sheet.height))};
        RequireDrawn(tiles);
        return tiles;
    });
}

}  // namespace Baker
