/*
 * Checks the translations against each other, against the room they have on screen and against the
 * fonts that draw them. Texts reads a language's strings as a map, Decode turns UTF-8 into whole
 * characters, and Font asks FreeType which of them it can draw and how wide they are. The last
 * test also gathers characters from stories and source files.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const std::filesystem::path Resources = RAMVEL_RESOURCES;
const std::pair<const char*, const char*> FontOfLanguage[] = {
    {"en-US", "NotoSansTC-Black"}, {"zh-TW", "NotoSansTC-Black"}, {"zh-CN", "NotoSansSC-Black"}};

std::string Read(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::map<std::string, std::string> Texts(const std::string& language) {
    return nlohmann::json::parse(Read(Resources / "Locales" / (language + ".json")));
}

// Path converts between encodings, which spares a decoder here. Single characters matter because a
// Chinese one takes several bytes in UTF-8.
std::u32string Decode(const std::string& utf8) { return std::filesystem::path(utf8).u32string(); }

class Font {
public:
    explicit Font(const std::string& name) {
        FT_Init_FreeType(&_library);
        if (FT_New_Face(_library, (Resources / "Fonts" / (name + ".otf")).c_str(), 0, &_face) != 0) {
            throw std::runtime_error("cannot open the font " + name);
        }
    }
    // Closing the library also frees the face that was opened from it.
    ~Font() { FT_Done_FreeType(_library); }

    /// The characters of `text` that the font cannot draw.
    std::string Missing(const std::u32string& text) const {
        std::u32string missing;
        for (char32_t character : text) {
            // Index 0 is the font's sign for a missing glyph. Control characters such as line
            // breaks are passed over, as they have none to draw.
            if (character >= ' ' && FT_Get_Char_Index(_face, character) == 0) missing += character;
        }
        return std::filesystem::path(missing).string();
    }

    /// The width of the longest line, in points.
    double Width(const std::u32string& text, int size) const {
        long widest = 0, line = 0;
        for (char32_t character : text) {
            // Unscaled advances come in the font's own units, without rounding to pixels, and are
            // converted once at the end. With 1000 units to the em, ten characters of 1000 units
            // at size 32 are 10000 * 32 / 1000 = 320 points wide.
            FT_Load_Char(_face, character, FT_LOAD_NO_SCALE);
            line = character == '\n' ? 0 : line + _face->glyph->advance.x;
            widest = std::max(widest, line);
        }
        return double(widest) * size / _face->units_per_EM;
    }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

TEST(Texts, EveryLanguageHasTheSameKeysAndPlaceholders) {
    const auto placeholders = [](const std::string& language) {
        // Whole placeholders are tried first, so a brace is matched alone only when it belongs to
        // none. A damaged "{0" thus yields "{" and differs from the "{0}" of another language.
        const std::regex placeholder(R"(\{\d+\}|[{}])");
        std::map<std::string, std::set<std::string>> found;
        for (const auto& [key, text] : Texts(language)) {
            EXPECT_FALSE(text.empty()) << language << ' ' << key;
            // The entry arises even if the text has no placeholder, so comparing the maps compares
            // the keys as well. A set ignores order and repetition, which a translation may
            // change.
            found[key].insert(std::sregex_token_iterator(text.begin(), text.end(), placeholder), {});
        }
        return found;
    };
    EXPECT_EQ(placeholders("zh-TW"), placeholders("en-US"));
    EXPECT_EQ(placeholders("zh-CN"), placeholders("en-US"));
}

TEST(Texts, ThoseThatAreNotWrappedFitTheirRoom) {
    // At size 32 a room of 690 holds 21 characters of one em, 672 points, but not 22. Placeholders
    // are measured as they are written, not with the values that replace them.
    const struct {
        int size, room;
        std::vector<std::string> keys;
    } places[] = {
        {32,
         690,
         {"InternetNotConnected", "VideoIsPreparing", "VideoRewards_EarnGold", "PlayerAlreadyInGameRoom",
          "PurchaseSuccess", "UpgradeCastleSuccess", "CantMergeMessage", "MergeLimitMessage",
          "ThereMustBeAtLeastNEquippedTank", "CastleHpIsInMaxLevel", "NotEnoughGoldCoin", "NotEnoughTStone",
          "NotGarageSpace"}},
        {32, 640, {"DoUWantToUpgrade", "MergeConfirm", "MakeSureToUpgradeCastle", "AllTutorialComplete"}},
        {56, 560, {"MissionComplete", "MissionFailed"}},
        {32, 310, {"UpgradeCastle"}},
        {28,
         290,
         {"DarkGreenNormal", "DarkGreenAngry", "DarkGreenAngryWhiteEye", "DarkGreenSquint", "DarkGreenBlind",
          "DarkGreenSpawn", "DefaultNinja", "DefaultSamurai"}},
        {28, 256, {"EarnedGoldCoin", "EarnedTStone"}},
        {28, 180, {"MyOwn"}},
    };
    for (auto [language, fontName] : FontOfLanguage) {
        const Font font(fontName);
        const auto texts = Texts(language);
        for (const auto& [size, room, keys] : places) {
            // A key that the language lacks makes at() throw, so a renamed text cannot drop out of
            // the check unnoticed.
            for (const auto& key : keys)
                EXPECT_LE(font.Width(Decode(texts.at(key)), size), room) << language << ' ' << key;
        }
    }
}

TEST(Texts, NoSimplifiedLineOpensWithABracket) {
    // The simplified font draws an opening bracket at the right of its cell, which pushes a centred line aside.
    const std::u32string openers = U"（「『《【";
    for (const auto& [key, text] : Texts("zh-CN")) {
        std::istringstream lines(text);
        // Splitting before decoding is sound, as the byte of a line break never occurs inside a
        // longer UTF-8 character.
        for (std::string line; std::getline(lines, line);) {
            const std::u32string decoded = Decode(line);
            // An empty line has no first character to look at, so it is let through before front()
            // is called.
            EXPECT_TRUE(decoded.empty() || openers.find(decoded.front()) == std::u32string::npos)
                << key << ": " << line;
        }
    }
}

TEST(Fonts, HoldEveryCharacterThatTheGameShows) {
    std::u32string shown = U"新聞維護活動 新闻维护活动";  // as news might say it
    for (const auto& file : std::filesystem::recursive_directory_iterator(Resources)) {
        const auto folder = file.path().parent_path().filename();
        // Only the folder directly above a file counts, so files in deeper folders are left out.
        if (folder == "Locales" || folder == "Stories") shown += Decode(Read(file));
    }
    constexpr char32_t FirstChinese = 0x2E80;
    for (const auto& file : std::filesystem::recursive_directory_iterator(RAMVEL_SOURCES)) {
        if (!file.is_regular_file()) continue;
        for (char32_t character : Decode(Read(file))) {
            // Source files are mostly code, so only characters from this point upwards are taken
            // from them.
            if (character >= FirstChinese) shown += character;
        }
    }
    // Both fonts are held to the whole collection, in which traditional and simplified characters
    // are mixed.
    EXPECT_EQ(Font("NotoSansTC-Black").Missing(shown), "");
    EXPECT_EQ(Font("NotoSansSC-Black").Missing(shown), "");
    EXPECT_EQ(Font("Klendrix").Missing(U"0123456789:. MISSION"), "");
}

}  // namespace
