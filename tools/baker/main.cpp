/*
 * Reads the command line and runs one bake or draws a contact sheet. Run checks the number of
 * words, opens the studio on the art folder and passes it on, so that everything rendered from
 * drawings goes through the same one. Bake writes atlases, and the receipt follows after them.
 * Errors from all levels arrive in main as exceptions.
 */
#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "atlas.h"
#include "contact_sheet.h"
#include "files.h"

namespace Baker {
namespace {

using Path = std::filesystem::path;
using Words = std::vector<std::string>;

constexpr const char* Usage = R"(usage:
  ramvel-baker atlas   ART SOURCE OUT_FOLDER RECEIPT   a folder of drawings, as one atlas
  ramvel-baker images  ART SOURCE OUT_FOLDER RECEIPT   a drawing, each picture as an atlas of its own
  ramvel-baker tiles   ART SOURCE OUT_FOLDER RECEIPT   a tile sheet
  ramvel-baker contact ART SHEET.png SOURCE... [--zoom FACTOR]
ART is the folder of the palette and the snippets. RECEIPT is written last and lists the files that were used.)";

constexpr size_t ContactFrames = 10;

void Bake(const std::string& kind, Studio& studio, const Path& source, const Path& out) {
    if (kind == "atlas") {
        WriteAtlas(out / source.filename(), RenderDrawings(source, studio), Naming::Clip);
    } else if (kind == "images") {
        for (const Picture& picture : RenderDrawings(source, studio)) {
            // A single frame keeps the bare name of its picture; several frames are numbered.
            WriteAtlas(out / picture.name, {picture}, picture.frames.size() == 1 ? Naming::Plain : Naming::Clip);
        }
    } else if (kind == "tiles") {
        // Uses the stem, so the source's extension does not end up in the name of the atlas.
        WriteAtlas(out / source.stem(), {RenderTileSheet(source)}, Naming::Tiles);
    } else {
        throw std::runtime_error(Usage);
    }
}

Picture Thinned(Picture picture) {
    if (picture.frames.size() <= ContactFrames) return picture;
    std::vector<Raster> kept;
    // Spreads the kept frames evenly and includes the first and the last: of 28 frames it takes 0,
    // 3, 6 and so on to 27. Multiplying before dividing keeps the steps even, and with more than
    // ten frames none is taken twice.
    for (size_t i = 0; i < ContactFrames; ++i)
        kept.push_back(picture.frames[i * (picture.frames.size() - 1) / (ContactFrames - 1)]);
    picture.frames = std::move(kept);
    return picture;
}

void WriteContactSheet(Studio& studio, const Path& sheet, Words sources) {
    double zoom = 1;
    // The option is recognised only at the very end, and only with at least one source before it.
    if (sources.size() > 2 && sources[sources.size() - 2] == "--zoom") {
        zoom = Value(sources.back()).Number();
        sources.resize(sources.size() - 2);
    }
    std::vector<Picture> pictures;
    for (const Path source : sources) {
        // The name of the folder around a source decides whether it is read as a tile sheet or as
        // drawings.
        if (source.parent_path().filename() == "Maps") {
            pictures.push_back(RenderTileSheet(source, zoom));
        } else {
            std::ranges::transform(RenderDrawings(source, studio, zoom), std::back_inserter(pictures), Thinned);
        }
    }
    WriteFile(sheet, DrawContactSheet(pictures).EncodePng());
}

void Run(const Words& words) {
    const bool isContact = words.size() >= 4 && words[0] == "contact";
    // Contact sheets take any number of sources, while the other commands need exactly five words,
    // the command included.
    if (!isContact && words.size() != 5) throw std::runtime_error(Usage);
    Studio studio(words[1]);
    if (isContact) return WriteContactSheet(studio, words[2], {words.begin() + 3, words.end()});
    Bake(words[0], studio, words[2], words[3]);
    // Has to stay last: the studio has then been through the whole bake, and a bake that throws
    // writes no new receipt.
    WriteFile(words[4], studio.DependencyRule(words[4]));
}

}  // namespace
}  // namespace Baker

int main(int argc, char** argv) {
    try {
        // Leaves out the program's own name, so the command is word 0.
        Baker::Run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ramvel-baker: {}\n", error.what());
        return 1;
    }
}
