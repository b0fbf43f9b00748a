/*
 * Checks how a key becomes text: the language picks a table, a key missing there is looked for in
 * English, and arguments are filled in last. The fixture starts a device set to Traditional
 * Chinese, and a test can put its own English table in place before selecting that language.
 */
#include "framework/i18n.h"

#include "support/engine_test.h"

namespace QorLib {
namespace {

class Translations : public EngineTest {
protected:
    Translations() : EngineTest({.Language = SystemLanguage::ChineseTraditional}) {}

    void UseEnglishTable(const std::string& json) {
        // The table must be in place before SetLanguage, which reads it and throws if it cannot be
        // parsed.
        Device().Resources().Put("Locales/en-US.json", json);
        I18N::Instance().SetLanguage(AvailableLanguage::EnUs);
    }
};

TEST_F(Translations, StartInTheDevicesLanguageAndFallBackToEnglish) {
    EXPECT_EQ(I18N::Instance().Language(), AvailableLanguage::ZhTw);
    const std::string traditional = I18N::Translate("Loading");
    I18N::Instance().SetLanguage(AvailableLanguage::ZhCn);
    EXPECT_NE(I18N::Translate("Loading"), traditional);
    I18N::Instance().SetLanguage(AvailableLanguage::Ja);
    EXPECT_EQ(I18N::Translate("Cancel"), "Cancel");
}

TEST_F(Translations, AreFilledOnlyWhenThereAreArguments) {
    UseEnglishTable(R"({"Earned": "{1} earned {0}", "Empty": null})");
    EXPECT_EQ(I18N::Translate("Earned", 25, std::string("Ann")), "Ann earned 25");
    // Without arguments the pattern is not parsed, so braces in plain text survive.
    EXPECT_EQ(I18N::Translate("Earned"), "{1} earned {0}");
    EXPECT_EQ(I18N::Translate("earned"), "missing key: [earned]");
    // A null entry counts as missing, even when arguments are given.
    EXPECT_EQ(I18N::Translate("Empty", 1), "missing key: [Empty]");
}

TEST_F(Translations, ABadFileIsAnErrorThatLeavesTheLanguageAsItWas) {
    const std::string before = I18N::Translate("Loading");
    EXPECT_THROW(UseEnglishTable("{"), std::runtime_error);
    Device().Resources().Hide("Locales/zh-CN.json");
    EXPECT_THROW(I18N::Instance().SetLanguage(AvailableLanguage::ZhCn), std::runtime_error);
    EXPECT_EQ(I18N::Translate("Loading"), before);
    EXPECT_EQ(I18N::Instance().Language(), AvailableLanguage::ZhTw);
}

TEST(CompositeFormat, FillsPlaceholdersAndRefusesMalformedOnes) {
    const FormatArgument arguments[] = {-1234567, "{0}", 0.1f, 7};
    // Filled-in text is not scanned again, so argument 1 stays "{0}". A positive width pads on the
    // left, a negative one on the right, and doubled braces give one.
    const std::pair<const char*, const char*> cases[] = {
        {"{1}{1}", "{0}{0}"},  {"{{{3}}}", "{7}"}, {"[{3,3}][{3,-3}]", "[  7][7  ]"}, {"{0:N0}", "-1,234,567"},
        {"{3,6:N}", "  7.00"}, {"{3:D3}", "007"},  {"{2} {2:F3}", "0.1 0.100"}};
    for (const auto& [pattern, text] : cases) EXPECT_EQ(CompositeFormat(pattern, arguments), text);
    // Among these, index 4 is one past the last argument, and D takes whole numbers, not the float
    // at 2.
    for (const char* pattern : {"{4}", "{-1}", "{}", "{0", "0}", "{x}", "{0,99999}", "{0:Q}", "{2:D}"})
        EXPECT_ANY_THROW(CompositeFormat(pattern, arguments)) << pattern;
}

}  // namespace
}  // namespace QorLib
