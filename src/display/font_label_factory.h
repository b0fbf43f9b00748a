#pragma once

#include <map>

#include "core/singleton.h"
#include "display/qor_font_label.h"

namespace Game {

/// Holds the fonts and makes labels. A label keeps the font of the language in which it was made.
class FontLabelFactory final : public Singleton<FontLabelFactory> {
public:
    static constexpr const char* NotoSTcB = "NotoSansTC-Black";
    static constexpr const char* NotoSScB = "NotoSansSC-Black";
    static constexpr const char* CursedTimer = "Klendrix";
    static constexpr const char* DefaultFontName = NotoSTcB;

    /// Loads the three fonts. It is made at start-up, before any label.
    FontLabelFactory();

    // Where no font is named, it is that of the saved language.
    static Ref<QorFontLabel> Default(std::string text, int fontSize, Color color);
    static Ref<QorFontLabel> Create(std::string text, int fontSize, Color color, const std::string& fontName);
    static Ref<QorFontLabel> CreateCursedTimer(std::string text, int fontSize, Color color);
    static Ref<FixWFontLabel> CreateFixedWidth(const std::string& text, int fontSize, Color color,
                                               float width = FixWFontLabel::DontCareAboutWidth,
                                               bool isSingleLine = true, const std::string& fontName = {});
    static Ref<GlowLabel> CreateDefaultGlow(std::string text, int fontSize, Color fontColor, Color glowColor,
                                            int glowOffset = 1, const std::string& fontName = {});

    /// An empty name means the font of the saved language. Raises an error for a font that is not loaded.
    static std::shared_ptr<QorDynamicFont> Font(const std::string& fontName);

private:
    std::map<std::string, std::shared_ptr<QorDynamicFont>> _fonts;
};

}  // namespace Game
