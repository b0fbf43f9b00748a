/*
 * Keeps the loaded fonts by name and builds plain, fixed-width and glowing labels. The creators
 * pass the font name on as given, and an empty one stands for the language's font, which Font
 * works out from the saved preference. The map is filled only in the constructor, so a lookup
 * never loads a font.
 */
#include "display/font_label_factory.h"

#include "data/player_prefs_manager.h"
#include "display/qor_dynamic_font.h"
#include "framework/qor_log.h"

namespace Game {

FontLabelFactory::FontLabelFactory() {
    for (const char* name : {NotoSTcB, NotoSScB, CursedTimer}) _fonts[name] = std::make_shared<QorDynamicFont>(name);
}

std::shared_ptr<QorDynamicFont> FontLabelFactory::Font(const std::string& fontName) {
    if (fontName.empty()) {
        // Calls itself once with a real name, so it goes no deeper. Simplified Chinese gets
        // NotoSScB, and every other language gets the default, NotoSTcB.
        return Font(PlayerPrefsManager::Language() == AvailableLanguage::ZhCn ? NotoSScB : DefaultFontName);
    }
    const auto& fonts = Instance()._fonts;
    const auto found = fonts.find(fontName);
    // Reached by any name but the three from the constructor; there is no silent fallback to
    // another font.
    if (found == fonts.end()) throw QorLog::Error("FontLabelFactory", "no font named " + fontName);
    return found->second;
}

Ref<QorFontLabel> FontLabelFactory::Default(std::string text, int fontSize, Color color) {
    // The empty braces become an empty font name, which leaves the choice to the language.
    return Create(std::move(text), fontSize, color, {});
}

Ref<QorFontLabel> FontLabelFactory::Create(std::string text, int fontSize, Color color, const std::string& fontName) {
    auto label = Make<QorFontLabel>(fontName, std::move(text), fontSize);
    label->SetColor(color);
    return label;
}

Ref<QorFontLabel> FontLabelFactory::CreateCursedTimer(std::string text, int fontSize, Color color) {
    return Create(std::move(text), fontSize, color, CursedTimer);
}

Ref<FixWFontLabel> FontLabelFactory::CreateFixedWidth(const std::string& text, int fontSize, Color color, float width,
                                                      bool isSingleLine, const std::string& fontName) {
    // This label takes its size, font and width first, and receives its text and colour
    // afterwards.
    auto label = Make<FixWFontLabel>(fontSize, fontName, width, isSingleLine);
    label->SetText(text);
    label->SetColor(color);
    return label;
}

Ref<GlowLabel> FontLabelFactory::CreateDefaultGlow(std::string text, int fontSize, Color fontColor, Color glowColor,
                                                   int glowOffset, const std::string& fontName) {
    return Make<GlowLabel>(fontName, std::move(text), fontSize, fontColor, glowColor, glowOffset);
}

}  // namespace Game
