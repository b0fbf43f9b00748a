/*
 * Checks text labels from their measured size down to the pixels they leave on the screen. Most
 * expectations are relative: a text is measured with the same font and compared with another, so
 * they hold without knowing glyph widths. The tests on drawing put labels on the stage and inspect
 * either the draw list or a finished picture. The language preference decides the font and the
 * wrapping of labels made after it is set, so tests change it only after their steps in the first
 * language.
 */
#include <algorithm>
#include <set>

#include "display/glyph_cache.h"
#include "display/shown_labels.h"
#include "display/utf8.h"
#include "support/toolkit_test.h"

namespace Game {
namespace {

class Labels : public ToolkitTest {
protected:
    static Ref<QorFontLabel> Label(const std::string& text) {
        return FontLabelFactory::Default(text, 36, GameColors::White);
    }
    // Builds a label just to measure it, in the same size that Fitted uses, so the widths can be
    // compared.
    static float WidthOf(const std::string& text) { return Label(text)->TextRect().width; }
    // Returns the text after cutting or wrapping, so line breaks and dots show up in the result.
    static std::string Fitted(const std::string& text, float width, bool isSingleLine) {
        return FontLabelFactory::CreateFixedWidth(text, 36, GameColors::White, width, isSingleLine)->Text();
    }
};

TEST_F(Labels, AreAsHighAsTheirLinesAndAsWideAsTheWidest) {
    // Blank lines between others count, those at the ends do not: three lines of 36 make 108,
    // while the text with a break on either side stays at 36. Eleven breaks make twelve lines,
    // 432. An empty text has a negative height and no width.
    const std::pair<std::string, float> cases[] = {
        {"", -36}, {"WW", 36}, {"i\n\nWW", 108}, {"\nWW\n", 36}, {"WW" + std::string(11, '\n') + "i", 432}};
    for (const auto& [text, height] : cases) {
        const Rect rect = Label(text)->TextRect();
        EXPECT_EQ(rect.height, height) << text;
        EXPECT_FLOAT_EQ(rect.width, text.empty() ? 0 : WidthOf("WW")) << text;
    }
}

TEST_F(Labels, HangFromTheirAnchorAndStandOnTheBaseline) {
    const auto label = Stage::Instance().AddChild(Label("H"));
    // With this anchor the text lies below and to the left of the label's position, so its top and
    // right edges are near 0.
    label->SetAnchor(1, 1);
    EXPECT_EQ(label->TextRect().Top(), 0);
    EXPECT_NEAR(label->TextRect().Right(), 0, 4);
    // The quad reaches one empty pixel beyond the ink.
    EXPECT_EQ(Rendered().Quads.at(0)[1].Position.y, -30);
}

TEST_F(Labels, ShowUnknownCharactersAndStrayBytesAsGaps) {
    // The last case is the first byte of a three-byte character with no more to follow. It must
    // take up one gap and leave the b after it alone.
    for (const char* odd : {"\U0001F9FF", "\xFF", "\xE4"}) {
        EXPECT_EQ(WidthOf(std::string("a") + odd + "b"), WidthOf("a b"));
    }
    // Four whole characters, then two bytes of an unfinished one, which count one each.
    EXPECT_EQ(Utf8::Characters("aé坦\U0001F9FF\xE5\x9D").size(), 6U);
    EXPECT_EQ(Utf8::CodePoint("坦"), U'坦');
    EXPECT_THROW(FontLabelFactory::Create("a", 36, {}, "no such font"), std::runtime_error);
}

TEST_F(Labels, AreCutShortOnWholeCharacters) {
    EXPECT_EQ(Fitted("abcdef", WidthOf("abcdef") + 1, true), "abcdef");
    // The two dots need room as well, so a width that would hold four letters keeps only three.
    EXPECT_EQ(Fitted("abcdef", WidthOf("abcd") + 1, true), "abc..");
    // These characters take three bytes each, so a cut by bytes could split one.
    EXPECT_EQ(Fitted("坦克大戰", WidthOf("坦克大") + 1, true), "坦克..");
    // A width of 35, just under the font size, leaves nothing, while a negative width sets no
    // limit.
    EXPECT_EQ(Fitted("i", 35, true), "");
    EXPECT_EQ(Fitted("abcdef", -1, true), "abcdef");
}

TEST_F(Labels, WrapAtWordsInEnglishAndAnywhereInChinese) {
    // A space goes in front of the first word, so the measured text has one too; the extra 1 keeps
    // rounding from breaking the line early.
    const float width = WidthOf(" ab ab") + 1;
    // The word too long for a line gets one of its own, which leaves the first line blank. Breaks
    // already in the text are kept.
    const std::pair<const char*, const char*> cases[] = {{"ab ab", " ab ab"},
                                                         {"ab ab ab ab", " ab ab\nab ab"},
                                                         {"unbreakable ab", "\nunbreakable\nab"},
                                                         {"ab\nab ab", " ab\nab ab"},
                                                         {"", " "}};
    for (auto [text, wrapped] : cases) EXPECT_EQ(Fitted(text, width, false), wrapped);

    PlayerPrefsManager::SetLanguage(AvailableLanguage::ZhTw);
    // Two characters of about 36 fit into 80 and a third does not, so lines break without any
    // spaces.
    EXPECT_EQ(Fitted("一二三四五", 80, false), "一二\n三四\n五");
}

TEST_F(Labels, KeepTheFontOfTheLanguageTheyWereMadeIn) {
    const auto before = Stage::Instance().AddChild(Label("a"));
    PlayerPrefsManager::SetLanguage(AvailableLanguage::ZhCn);
    // The label keeps its first font although the language has changed, so it shares a batch with
    // the label that names that font outright. Only a label newly made in the new language needs a
    // second batch.
    before->SetText("b");
    Stage::Instance().AddChild(FontLabelFactory::Create("b", 36, {}, FontLabelFactory::NotoSTcB));
    EXPECT_EQ(Rendered().Batches.size(), 1U);
    Stage::Instance().AddChild(Label("b"));
    EXPECT_EQ(Rendered().Batches.size(), 2U);
}

TEST_F(Labels, AreDrawnTexelForPixelInEveryWindow) {
    Stage::Instance().AddChild(Label("Ag 坦\nx"))->SetPosition(10.3f, -7.77f);
    for (const float density : {0.5625f, 0.8f, 1.5f}) {
        const DrawList list = Rendered(density);
        // The space has no quad, which leaves A, g, 坦 and x.
        ASSERT_EQ(list.Quads.size(), 4U);
        for (const Quad& quad : list.Quads) {
            // Measures from the top left corner of the stage in window pixels, where each glyph
            // must start on a whole pixel despite the fractional position of the label.
            const Vector2 topLeft = (quad[0].Position - Vector2{-360, 640}) * density;
            EXPECT_NEAR(topLeft.x, std::round(topLeft.x), 0.01) << density;
            EXPECT_NEAR(topLeft.y, std::round(topLeft.y), 0.01) << density;
            // As many texels as pixels across means that the glyph is not resampled.
            EXPECT_NEAR((quad[2].Position.x - quad[0].Position.x) * density,
                        (quad[2].Uv.x - quad[0].Uv.x) * GlyphCache::PageSize, 0.01);
        }
    }
}

TEST_F(Labels, AreEvenlySpacedInASmallWindow) {
    Stage::Instance().AddChild(FontLabelFactory::Default("l l l l l l l l", 20, GameColors::White));
    const Image picture = Picture({405, 720});
    const auto brightness = [&](int x) { return picture.Pixels[size_t{4} * (360 * picture.Width + x)]; };

    // The middle of each stroke's ink, in the row of pixels through them all.
    std::vector<float> middles;
    // Adds up ink and ink times x over a stroke; their quotient is its centre, finer than a pixel.
    // The first column without ink ends the stroke and resets both sums.
    for (int x = 0, sum = 0, moment = 0; x < picture.Width; ++x) {
        const int ink = brightness(x) - brightness(0);
        if (ink == 0 && sum > 0) middles.push_back(1.0f * std::exchange(moment, 0) / std::exchange(sum, 0));
        sum += ink;
        moment += ink * x;
    }
    ASSERT_EQ(middles.size(), 8U);
    // Eight strokes have seven gaps between them.
    const float pitch = (middles.back() - middles.front()) / 7;
    for (size_t i = 1; i < middles.size(); ++i) EXPECT_NEAR(middles[i] - middles[i - 1], pitch, 0.25) << i;
}

TEST_F(Labels, KeepABoundedNumberOfTexturesWhileTheWindowIsResized) {
    Stage::Instance().AddChild(Label("ABCDEFGHIJ\nKLMNOPQRST"));
    const Image first = Picture({405, 720});
    // Weak pointers do not keep the textures alive, and ordering by owner keeps expired ones
    // distinct, so the set counts every texture seen.
    std::set<std::weak_ptr<Texture>, std::owner_less<>> textures;
    for (float density = 2; textures.size() <= 2 * GlyphCache::MaxPages; density += 0.05f) {
        for (const auto& batch : Rendered(density).Batches) textures.insert(batch.Source);
    }
    EXPECT_LE(std::ranges::count_if(textures, [](const auto& texture) { return !texture.expired(); }),
              GlyphCache::MaxPages);
    // Returning to the first size must give the same picture, even though its glyphs may have to
    // be made again.
    EXPECT_TRUE(Picture({405, 720}).Pixels == first.Pixels);
}

TEST_F(Labels, DrawAnOutlineOnlyIfItCanBeSeen) {
    const auto outlined = Show<GlowLabel>("", "ab", 36, GameColors::White, GameColors::Black, 2);
    const DrawList list = Rendered();
    // Each of the two glyphs is drawn eight times for the outline and once in white. The white
    // ones come last, on top, from quad 16.
    ASSERT_EQ(list.Quads.size(), 18U);
    EXPECT_EQ(list.Quads[0][0].Position - list.Quads[16][0].Position, (Vector2{-2, -2}));
    EXPECT_EQ(list.Quads[16][0].Tint, GameColors::White);

    outlined->SetScale(2);
    outlined->SetText("");
    // The outline of 2 on both sides still counts without text: (0 + 4) * 2 wide and (36 + 4) * 2
    // high.
    EXPECT_EQ(outlined->Width(), 8);
    EXPECT_EQ(outlined->Height(), 80);
    Show<GlowLabel>("", "ab", 36, GameColors::White, GameColors::Transparent);
    // The first label is empty by now, and a transparent outline adds no quads, so only the two
    // glyphs remain.
    EXPECT_EQ(Rendered().Quads.size(), 2U);
}

TEST_F(Labels, AreListedOnceWhereTheyCanBeRead) {
    const auto panel = Show<QorContainer>();
    panel->SetPosition(100, 50);
    panel->SetScale(2);
    panel->AddChild(FontLabelFactory::CreateDefaultGlow("here", 36, {}, GameColors::Black))->SetY(10);
    panel->AddChild(Label(""));
    panel->AddChild(Label("hidden"))->SetVisible(false);
    panel->AddChild(Label("faded"))->SetAlpha(0);
    // Lands at 100 + 2 * 400 = 900, far beyond the stage's edge at 360.
    panel->AddChild(Label("away"))->SetX(400);

    const auto shown = ShownLabels();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].Text, "here");
    // The panel's scale doubles the label's offset: 50 + 2 * 10 = 70.
    EXPECT_LT(Distance(shown[0].Bounds.Center(), {100, 70}), 8);
    EXPECT_EQ(shown[0].Bounds.height, 72);
}

}  // namespace
}  // namespace Game
