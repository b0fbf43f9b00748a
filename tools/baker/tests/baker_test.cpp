/*
 * Tests the baker from expressions to packed pages. The Baking fixture writes small SVG sources
 * into a temporary folder, bakes them through a Studio or as a tile sheet, and reads the resulting
 * JSON back. The expression and packer tests work in memory and need no folder.
 */
#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "atlas.h"
#include "expression.h"
#include "files.h"
#include "packer.h"

namespace Baker {
namespace {

using Json = nlohmann::json;

/// An art folder of its own for each test.
class Baking : public testing::Test {
protected:
    // The palette has to exist before a test creates its Studio, whose constructor loads it.
    Baking() { WriteFile(folder / "palette.ini", "ink = #102030 ; outlines\n"); }
    ~Baking() override { remove_all(folder); }

    std::filesystem::path Source(const std::string& name, std::string_view text) {
        WriteFile(folder / name, text);
        return folder / name;
    }

    Json Elements(const std::vector<Picture>& pictures, Naming naming) {
        WriteAtlas(folder / "out", pictures, naming);
        return Json::parse(ReadFile(folder / "out.json")).at("elements");
    }

    // Must be declared before the folder: members are initialized in this order, and mkdtemp
    // replaces the X's in this very string.
    std::string pattern = testing::TempDir() + "baker-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern.data());
};

TEST(Expressions, ComputeWhatAnArtistExpects) {
    Scope scope;
    scope.Set("red.dark", Value("#800000"));
    scope.Set("color", Value("red"));
    scope.Set("order", 3);
    // The first case checks grouping: 10 - 2 - 3 * -3 is 8 + 9 = 17, and 12 / 2 / 3 is 2 when
    // divided from the left. In the second, color holds 'red', so color.dark leads to red.dark.
    // Angles are in degrees, a pick of -1 takes the last choice, and span(3, 2, 6) is (3 - 2) / (6
    // - 2) = 0.25, while 9 is held at 1.
    const std::pair<const char*, const char*> cases[] = {
        {"M{{ 10 - 2 - 3 * -order }} {{ 12 / 2 / order }}", "M17 2"},
        {"{{ color == 'red' and not order < 3 ? color.dark : 'none' }}", "#800000"},
        {"{{ 0 or order }}", "1"},
        {"{{ -sin(180) }}", "0"},
        {"{{ mix(color.dark, '#000040', .5) }}", "#400020"},
        {"{{ pick(-1, 1, 2, 3) }} {{ span(3, 2, 6) }} {{ span(9, 2, 6) }}", "3 0.25 1"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Substitute(text, scope), expected) << text;
}

TEST_F(Baking, ABadSourceIsRefusedByName) {
    Source("snippets/loop.svg", R"(<svg><paste snippet="loop"/></svg>)");
    // Each body follows a declared picture named dot in a view of 8 by 8 points. The circle at 50
    // lies outside that view, so it renders as empty as no body at all.
    const std::pair<std::string, const char*> cases[] = {
        {"\n<g>", "line 2"},
        {"", "dot renders empty"},
        {R"(<circle cx="50" r="3"/>)", "dot renders empty"},
        {R"(<circle r="3" fill="{{inc}}"/>)", "'inc'"},
        {R"(<circle r="{{ 3 + }}"/>)", "a value is missing"},
        {R"(<circle r="{{ 3 / 0 }}"/>)", "not a finite number"},
        {R"(<paste snippet="absent"/>)", "absent.svg: cannot be read"},
        {R"(<paste snippet="loop"/>)", "without end"},
        {R"(<picture name="dot"/><circle r="3"/>)", "declared twice"},
    };
    for (const auto& [body, cause] : cases) {
        Source("atlas/bad.svg", R"(<svg viewBox="0 0 8 8"><picture name="dot"/>)" + body + "</svg>");
        // A studio keeps the documents it has read, and each case rewrites the same file, so each
        // needs a new one.
        Studio studio(folder);
        std::string message;
        try {
            RenderDrawings(folder / "atlas", studio);
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "bad.svg: ", message) << body;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, cause, message) << body;
    }
}

TEST_F(Baking, FramesAreTrimmedInPointsAndEqualOnesShareTheirPixels) {
    // At the second of two frames t is 0.5, so the block starts at x = 4 + 20 * 0.5 = 14.
    Source("snippets/block.svg", R"(<svg><rect x="{{ 4 + 20 * t }}" y="2" width="{{side}}" height="4"/></svg>)");
    const auto drawing = Source("clip.svg", R"(<svg viewBox="0 0 30 10">
        <picture name="block{{side}}_" side="4 6" frames="2" density="2"/><paste snippet="block"/></svg>)");
    Studio studio(folder);
    const Json elements = Elements(RenderDrawings(drawing, studio), Naming::Clip);

    // Two sides times two frames.
    EXPECT_EQ(elements.size(), 4);
    EXPECT_EQ(elements.at("block4_0001").at("size"), Json({30, 10}));
    // At density 2 a pixel is half a point. The trim keeps one pixel around the 4 by 4 block: 14 -
    // 0.5 = 13.5 and 4 + 2 * 0.5 = 5.
    EXPECT_EQ(elements.at("block4_0001").at("trim"), Json({13.5, 1.5, 5, 5}));
    EXPECT_EQ(elements.at("block4_0001").at("pixels"), elements.at("block4_0000").at("pixels"));
    EXPECT_NE(elements.at("block6_0000").at("pixels"), elements.at("block4_0000").at("pixels"));
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "snippets/block.svg", studio.DependencyRule("clip"));
}

TEST_F(Baking, TilesAreNumberedRowByRowAndEmptyOnesKept) {
    const auto sheet = Source("meadow.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160">
        <rect y="80" width="80" height="80"/></svg>)");
    const Json elements = Elements({RenderTileSheet(sheet)}, Naming::Tiles);

    // Numbers start at 0 in the upper row, so tile 2 is the left one of the lower row, where the
    // rectangle lies. It fills its tile, so nothing is trimmed.
    EXPECT_EQ(elements.at("meadow-2").at("trim"), Json({0, 0, 80, 80}));
    EXPECT_EQ(elements.at("meadow-1").at("size"), Json({80, 80}));
    EXPECT_EQ(elements.at("meadow-1").at("pixels")[2], 1);
}

TEST(Packer, FilteringAtAnEdgeMeetsOnlyTheElementsOwnColour) {
    std::vector<Bitmap> dots(5, Bitmap(1, 1));
    for (uint8_t i = 0; i < dots.size(); ++i) dots[i].At(0, 0) = {i, 0, 0, 255};
    const Page page = Pack(dots);
    for (size_t i = 0; i < dots.size(); ++i) {
        // One pixel to each side is as far as linear filtering reaches at full size. The dots
        // differ in red, so a neighbour's colour here would fail the comparison.
        const PixelRect around{page.places[i].x - 1, page.places[i].y - 1, 3, 3};
        EXPECT_EQ(page.bitmap.Cut(around), dots[i].Cut({-1, -1, 3, 3})) << i;
    }
}

}  // namespace
}  // namespace Baker
