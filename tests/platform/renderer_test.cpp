/*
 * Draws into windows that are never shown and examines the pixels. A test fills a DrawList with
 * textures made from small images, has a Window capture or show it, and looks at single pixels or
 * at the range of green. Counters inside the texture loaders reveal when the renderer fetches. The
 * later tests check the way rows of pixels are reduced and decoded, and lay baked tiles side by
 * side on the stage to look for seams.
 */
#include <gtest/gtest.h>

#include "platform/desktop/row_reducer.h"
#include "platform/desktop/window.h"
#include "scene/atlas.h"
#include "scene/sprite.h"
#include "support/engine_test.h"

namespace QorLib {
namespace {

constexpr Rect WholeStage = Rect::Centered(StageSize.x, StageSize.y);

using Rgb = std::array<int, 3>;

Rgb At(const Image& image, int x, int y) {
    // Pixels are stored row by row from the top, with four bytes each, of which the fourth is
    // alpha and is left out of the result.
    const uint8_t* pixel = &image.Pixels[(y * image.Width + x) * size_t{4}];
    return {pixel[0], pixel[1], pixel[2]};
}

/// The darkest and the brightest green.
std::pair<int, int> GreenRange(const Image& image) {
    // The range starts inside out, so the first pixel sets both ends.
    std::pair range{255, 0};
    for (size_t i = 1; i < image.Pixels.size(); i += 4) {
        range = {std::min<int>(range.first, image.Pixels[i]), std::max<int>(range.second, image.Pixels[i])};
    }
    return range;
}

std::shared_ptr<Texture> TextureOf(const Image& image) {
    // The loader holds its own copy of the image, since it runs later, when a temporary passed in
    // here is long gone.
    return std::make_shared<Texture>(
        Texture{{image.Width, image.Height}, [image](auto& sink) { ReadRows(image, sink); }});
}

void Add(DrawList& list, const std::shared_ptr<Texture>& texture, Rect where, Color tint = {}) {
    list.Add(texture, AtlasElement{.Drawn = where}.ToQuad({}, {}, tint));
}

const Image White{1, 1, {255, 255, 255, 255}};

TEST(Renderer, TheStageIsUprightCentredAndCutOffAtItsEdges) {
    DrawList list;
    Add(list, TextureOf(White), WholeStage.Grown(500), {0, 0, 1, 1});
    Add(list, TextureOf(White), {-360, 0, 360, 640}, {1, 0, 0, 0.2f});
    // A stage of 720 by 1280 shrinks to an eighth, 90 by 160, which leaves 50 black columns on
    // either side. Columns 50 and 139 are its first and last.
    const Image image = Window(Window::Kind::OffScreen, Vector2Int{190, 160}).Capture(list);
    EXPECT_EQ(At(image, 49, 10), (Rgb{0, 0, 0}));
    // A fifth of red over blue gives 0.2 * 255 = 51 and 0.8 * 255 = 204. Finding it near the top
    // and not at row 150 shows that the picture is upright.
    EXPECT_EQ(At(image, 50, 10), (Rgb{51, 0, 204}));
    EXPECT_EQ(At(image, 50, 150), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(image, 139, 10), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(image, 140, 10), (Rgb{0, 0, 0}));
}

TEST(Renderer, TransparentTexelsLeaveNoDarkFringe) {
    DrawList list;
    Add(list, TextureOf(White), WholeStage);
    // The transparent texel is black. If filtering mixed its colour in without regard to alpha,
    // grey would appear over the white ground.
    Add(list, TextureOf({2, 1, {255, 255, 255, 255, 0, 0, 0, 0}}), WholeStage);
    EXPECT_GE(GreenRange(Window(Window::Kind::OffScreen, Vector2Int{90, 160}).Capture(list)).first, 254);
}

TEST(Renderer, FineStripesTurnGreyInASmallWindow) {
    Image stripes{1080, 4, {}};
    for (int texel = 0; texel < 1080 * 4; ++texel) {
        const uint8_t shade = texel % 2 ? 255 : 0;
        stripes.Pixels.insert(stripes.Pixels.end(), {shade, shade, shade, 255});
    }
    DrawList list;
    Add(list, TextureOf(stripes), WholeStage);
    // About 2.7 texels fall on each pixel. Picking single texels would show bands of black and
    // white, so the renderer has to average them.
    const auto [darkest, brightest] = GreenRange(Window(Window::Kind::OffScreen, Vector2Int{405, 720}).Capture(list));
    EXPECT_LE(brightest - darkest, 4);
}

TEST(Renderer, ATextureIsFetchedOncePerRevisionAndFreedWithItsOwner) {
    int loads = 0;
    auto texture = std::make_shared<Texture>(Texture{{1, 1}, [&](auto& sink) { ++loads, ReadRows(White, sink); }});
    Window window(Window::Kind::OffScreen, Vector2Int{90, 160});
    const auto show = [&](Color tint) {
        DrawList list;
        if (texture) Add(list, texture, WholeStage, tint);
        window.Show(list);
    };
    show({});
    // The new tint makes the picture differ and forces a drawing, yet the texture already fetched
    // must serve again.
    show({1, 0, 0, 1});
    EXPECT_EQ(loads, 1);
    // Only the revision changes here, with the tint left as it was, so the number alone has to
    // bring about the second fetch.
    ++texture->Revision;
    show({1, 0, 0, 1});
    EXPECT_EQ(loads, 2);
    // The test held the last owner. The next Show must notice that and let go of the uploaded
    // copy.
    texture.reset();
    show({});
    EXPECT_EQ(window.Renderer().UploadedTextureCount(), 0);
}

TEST(Renderer, TheReserveIsFetchedOneAFrameEvenWhileThePictureRests) {
    int loads = 0;
    DrawList list;
    for (int i = 0; i < 2; ++i) {
        list.Reserve.push_back(
            std::make_shared<Texture>(Texture{{1, 1}, [&](auto& sink) { ++loads, ReadRows(White, sink); }}));
    }
    Window window(Window::Kind::OffScreen, Vector2Int{90, 160});
    // The same list is shown three times and draws nothing. Its two reserve textures arrive one
    // per frame, and the third frame has nothing left to fetch.
    for (const int expected : {1, 2, 2}) {
        window.Show(list);
        EXPECT_EQ(loads, expected);
    }
}

TEST(RowReducer, AveragesTheAreaUnderEachNewPixel) {
    Image image{3, 3, {}};
    for (const uint8_t shade : {90, 0, 0, 0, 180, 0, 0, 0, 255})
        image.Pixels.insert(image.Pixels.end(), {shade, 0, 0, 255});
    std::vector<std::vector<int>> rows;
    ReadRows(image, RowReducer({3, 3}, {2, 2}, [&](PixelRow row) { rows.emplace_back(row.begin(), row.end()); }));
    // Each new pixel covers 1.5 by 1.5 old ones, an area of 2.25. The first is (90 + 180 / 4) /
    // 2.25 = 60, the one beside it 45 / 2.25 = 20, and the last (45 + 255) / 2.25 = 133.
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{60, 0, 0, 255, 20, 0, 0, 255}, {20, 0, 0, 255, 133, 0, 0, 255}}));
}

using BakedAtlas = EngineTest;

TEST_F(BakedAtlas, DecodesRowByRowUnlessItIsDamaged) {
    const std::string png = Device().Resources().Read("Atlases/weaponIcons.png");
    const Image whole = DecodeImage(png).value();
    const Vector2Int size{whole.Width, whole.Height};
    std::vector<uint8_t> pixels;
    const RowSink collect = [&](PixelRow row) { pixels.insert(pixels.end(), row.begin(), row.end()); };
    EXPECT_TRUE(DecodeRows(png, size, collect));
    // This comparison has to come before the damaged cases, because they add to the same pixels.
    EXPECT_TRUE(pixels == whole.Pixels);

    // A wrong height, half a file and four overwritten bytes in the middle must each be reported
    // as failure.
    EXPECT_FALSE(DecodeRows(png, {size.x, size.y - 1}, collect));
    EXPECT_FALSE(DecodeRows(png.substr(0, png.size() / 2), size, collect));
    EXPECT_FALSE(DecodeRows(std::string(png).replace(png.size() / 2, 4, "rust"), size, collect));
}

using BakedTiles = EngineTest;

TEST_F(BakedTiles, MeetWithoutSeamsAtAnySize) {
    // The flat middle of a frame is a small tile with very different neighbours in its atlas.
    Stage::Atlases().LoadAtlas("ngd_frameGreen");
    constexpr float Side = 8;
    // Tiles of 8 units reach 46 * 8 = 368 to the sides and 81 * 8 = 648 up and down, just past the
    // stage. The odd offset keeps their edges off whole pixels, where seams would show.
    for (int row = -81; row <= 81; ++row) {
        for (int column = -46; column <= 46; ++column) {
            Show<Sprite>("ngd_frameGreen0004")
                ->SetPosition(Vector2Int{column, row}.ToVector2() * Side + Vector2{0.37f, 0.81f});
        }
    }
    for (const Vector2Int size : {Vector2Int{270, 480}, {405, 720}, {549, 976}, {1080, 1920}}) {
        const auto [darkest, brightest] = GreenRange(Picture(size));
        // A gap would let black through and give 0. Colour leaking in from atlas neighbours would
        // widen the range instead.
        EXPECT_GT(darkest, 0) << size.x;
        EXPECT_LE(brightest - darkest, 1) << size.x;
    }
}

}  // namespace
}  // namespace QorLib
