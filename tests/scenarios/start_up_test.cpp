/*
 * Starts the game on a simulated device and follows it from the loading popup to the cover, with
 * the information document absent, valid, malformed or late. Each test sets up the device through
 * the options, moves time on with Wait and compares what Look reports. Document builds an
 * enciphered reply, which goes out through a loopback server or the device's own simulated web.
 * The last two tests restart on a kept folder and start with an atlas hidden.
 */
#include "data/game_info_model.h"
#include "scenarios/scenario.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using Names = std::vector<std::string>;

constexpr Vector2 SpeakerButton{-300, -590};
constexpr Vector2 LanguageButton{-190, -590};

/// As the publisher would make it, before the game runs: the salt takes a device's dice.
std::string Encipher(const std::string& json) {
    const HeadlessPlatform publishersDevice;
    return SecureString(json).DataString();
}

// The news holds one text per language: with three entries, English shows the first and simplified
// Chinese the third.
std::string Document(const std::string& version, Names news = {}) {
    return Encipher(GameInfoModel{.publishedVer = version, .news = std::move(news)}.ToJsonString());
}

bool IsOnCover(Playtest& game) { return game.Look().State == "GameCoverState"; }

TEST(StartUp, OfflineItSaysSoAndReachesTheCoverAfterThreeSeconds) {
    Scenario game;
    game.Wait(1000);
    EXPECT_EQ(game.Look().Popups, (Names{"LoadingPopup", "NotifyPopup"}));
    EXPECT_TRUE(game.Look().Shows(I18N::Translate("InternetNotConnected")));
    // 1000 + 2100 = 3100 ms: the three seconds are over, yet the cover is not there. The next wait
    // ends at 3600 ms, so the cover must arrive between the two.
    game.Wait(2100);
    EXPECT_FALSE(IsOnCover(game));
    game.Wait(500);

    Names texts;
    for (const LabelView& label : game.Look().Labels) texts.push_back(label.Text);
    EXPECT_EQ(texts, (Names{"Defend the Castle", "Ver. " + game.Device().Host().Version()}));
    EXPECT_TRUE(game.Look().Popups.empty());
}

TEST(StartUp, TheNewsComesInThePlayersLanguageAndANewerVersionIsOffered) {
    LoopbackServer server;
    const std::string url = server.Serve("/info", Document("99.0", {"News", "新聞", "新闻"}));
    const std::tuple<SystemLanguage, const char*, const char*, Names> cases[] = {
        {SystemLanguage::English, "News", "Yes", {"https://store.invalid/ramvel"}},
        {SystemLanguage::ChineseSimplified, "新闻", "No", {}},
    };
    for (const auto& [language, news, answer, openedLinks] : cases) {
        Scenario game({.Language = language, .InfoUrl = url});
        game.Device().Host().StoreUrl = "https://store.invalid/ramvel";
        // The waits end at 2900, 3400 and 8400 ms: still loading, then the news, then the offer of
        // the newer version.
        game.Wait(2900);
        EXPECT_EQ(game.Look().Popups, Names{"LoadingPopup"});
        game.Wait(500);
        EXPECT_TRUE(game.Look().Shows(news));
        game.Wait(5000);
        EXPECT_EQ(game.Look().Popups, (Names{"LoadingPopup", "MakeSurePopup"}));

        game.TapLabel(I18N::Translate(answer));
        game.Wait(500);
        EXPECT_TRUE(IsOnCover(game));
        EXPECT_EQ(game.Device().Host().OpenedLinks, openedLinks);
    }
}

TEST(StartUp, NoDocumentKeepsThePlayerFromTheCover) {
    LoopbackServer server;
    // The mistyped entry is properly enciphered but holds a number where a list of news belongs,
    // so it fails at a later step than the sign-in page, which is no cipher text at all.
    const std::string urls[] = {
        server.Serve("/current", Document("0.0.1")),
        server.Url("/missing"),
        server.Serve("/empty", ""),
        server.Serve("/portal", "<html>Please sign in</html>"),
        server.Serve("/mistyped", Encipher(R"({"news": 7})")),
    };
    for (const std::string& url : urls) {
        Scenario game({.InfoUrl = url});
        game.Wait(3300);
        EXPECT_TRUE(IsOnCover(game)) << url;
        EXPECT_TRUE(game.Look().Popups.empty()) << url;
    }
}

TEST(StartUp, ASlowDocumentIsWaitedFor) {
    const std::string document = Document("", {"Late news"});
    // The simulated web stands in for the server because DownloadMs can hold its answer back for
    // 4000 ms. The game is thus still loading after 4000 ms and on the cover with the news by
    // 4500.
    Scenario game({.Prepare = [&](HeadlessPlatform& device) {
        device.Host().InfoUrl = "http://slow.invalid/";
        device.Web().IsOnline = true;
        device.Web().Pages["http://slow.invalid/"] = document;
        device.Web().DownloadMs = 4000;
    }});
    game.Wait(4000);
    EXPECT_EQ(game.Look().Popups, Names{"LoadingPopup"});
    game.Wait(500);
    EXPECT_TRUE(IsOnCover(game));
    EXPECT_TRUE(game.Look().Shows("Late news"));
}

TEST(StartUp, SpeakerAndLanguageSurviveARestart) {
    const TemporaryFolder folder;
    std::string chinesePlayText;
    {
        Scenario game({.DataFolder = folder.Path()});
        game.Wait(3600);
        EXPECT_FALSE(game.Device().Audio().IsListenerPaused());
        game.Tap(SpeakerButton);
        game.Tap(LanguageButton);
        game.Wait(250);
        game.TapLabel("繁體中文");
        game.TapLabel("OK");
        chinesePlayText = I18N::Translate("RamvelMode");
        // Without this check, a language that never changed would pass the comparison after the
        // restart.
        EXPECT_NE(chinesePlayText, "Defend the Castle");
        EXPECT_TRUE(game.Look().Shows(chinesePlayText));
    }
    Scenario game({.DataFolder = folder.Path()});
    game.Wait(3600);
    EXPECT_TRUE(game.Look().Shows(chinesePlayText));
    EXPECT_TRUE(game.Device().Audio().IsListenerPaused());
}

TEST(StartUp, AMissingAtlasIsNamedAndLeavesNothingBehind) {
    // Declared outside the try block, so it is destroyed after the exception and whatever the
    // unfinished game had built.
    const LeakCheck leaks;
    try {
        const Playtest game(
            {.Prepare = [](HeadlessPlatform& device) { device.Resources().Hide("Atlases/tank.json"); }});
        ADD_FAILURE() << "the game has started";
    } catch (const std::exception& error) {
        EXPECT_TRUE(std::string_view(error.what()).find("tank") != std::string_view::npos) << error.what();
    }
}

}  // namespace
}  // namespace Game
