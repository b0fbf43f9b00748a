/*
 * Guards the border of the resource folder and the handling of fonts. Files are read through
 * FolderResources, and fonts are loaded by name from the test device's resources, where a damaged
 * one can be put for a test.
 */
#include <algorithm>

#include "platform/folder_resources.h"
#include "support/engine_test.h"

namespace QorLib {
namespace {

TEST(FolderResources, NoPathLeadsOutOfTheFolder) {
    const auto folder = FolderResources::BesideProgram();
    FolderResources locales(folder / "Locales");
    // Reading the file by its proper name proves that it exists, so the refusals below are due to
    // the form of the path.
    EXPECT_TRUE(locales.TryRead("en-US.json"));
    for (const std::string& path : {std::string("../Locales/en-US.json"), (folder / "Locales/en-US.json").string(),
                                    std::string("en-US.json\0.png", 15), std::string(".")}) {
        EXPECT_EQ(locales.TryRead(path), std::nullopt) << path;
    }
}

using Fonts = EngineTest;

TEST_F(Fonts, AGlyphFillsTheBoxThatWasMeasuredInEveryStyle) {
    const auto face = Device().Fonts().Load("NotoSansTC-Black");
    for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic}) {
        const GlyphMetrics box = face->Measure(U'g', 40, style).value();
        const GlyphBitmap bitmap = face->Rasterise(U'g', 100, style, 0);
        // The box is measured at size 40 and drawn at 100, hence the factor 2.5. Each edge may be
        // rounded by about a pixel, and the width by two.
        EXPECT_NEAR(bitmap.Left, box.MinX * 2.5f, 1.1f);
        EXPECT_NEAR(bitmap.Top, (box.MinY + box.Height) * 2.5f, 1.1f);
        EXPECT_NEAR(bitmap.Width, box.Width * 2.5f, 2.1f);
        // A right-sized but empty bitmap would pass the checks above, so over a third must be
        // fully covered.
        EXPECT_GT(std::ranges::count(bitmap.Coverage, 255), bitmap.Width * bitmap.Height / 3);
    }
    EXPECT_FLOAT_EQ(face->Measure(U'中', 40, FontStyle::Normal)->Advance, 40);
    EXPECT_GT(face->Measure(U' ', 40, FontStyle::Normal)->Advance, 0);
    // The font has no glyph for this private character, and the result is no value instead of an
    // empty box.
    EXPECT_FALSE(face->Measure(U'\U0010FFFD', 40, FontStyle::Normal));
}

TEST_F(Fonts, AMissingOrDamagedFontIsAnError) {
    // OTTO is the signature that opens such font files, so the beginning looks right and the
    // tables are missing.
    Device().Resources().Put("Fonts/Broken.otf", "OTTO and nothing more");
    EXPECT_THROW(Device().Fonts().Load("Broken"), std::runtime_error);
    EXPECT_THROW(Device().Fonts().Load("Missing"), std::runtime_error);
}

}  // namespace
}  // namespace QorLib
