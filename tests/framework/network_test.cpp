/*
 * Plays connection checks and downloads against a scripted web, whose hosts, delays and pages the
 * tests set. Check and Load append their outcome to the shared answers, so one list shows what was
 * reported, how often and in what order; Requests shows which hosts were probed.
 */
#include "framework/network.h"

#include "support/engine_test.h"

namespace QorLib {
namespace {

class Network : public EngineTest {
protected:
    Handle Check() {
        return InternetUtils::CheckConnection([this](const std::string& host) { answers.push_back(host); });
    }
    Handle Load(const std::string& url) {
        return NetworkLoaderService::LoadString(url,
                                                [this](auto body) { answers.push_back(body.value_or("nothing")); });
    }

    using Texts = std::vector<std::string>;
    ScriptedWeb& web = Device().Web();
    Texts answers;
};

TEST_F(Network, ADeviceWithoutANetworkIsToldAtOnceAndProbesNothing) {
    // The callback has run before CheckConnection returns, so the handle is already finished.
    EXPECT_FALSE(Check().IsActive());
    EXPECT_EQ(answers, Texts{""});
    EXPECT_TRUE(web.Requests.empty());
}

TEST_F(Network, HostsAreTriedInTurnForTwoSecondsEach) {
    const struct {
        std::vector<ScriptedWeb::Host> Hosts;
        int AnsweredAtMs;
        std::string Answer;
        Texts Probed;
    } cases[] = {
        {{{"a", 250}, {"b", 0}}, 300, "a", {"a"}},
        {{{"a", 2050}, {"b", 0}}, 2100, "b", {"a", "b"}},
        {{{"a", {}}, {"b", {}}, {"c", {}}}, 6000, "", {"a", "b", "c"}},
    };
    web.IsOnline = true;
    for (const auto& [hosts, answeredAtMs, answer, probed] : cases) {
        web.Hosts = hosts;
        web.Requests = answers = {};
        const Handle check = Check();
        Wait(answeredAtMs - 50);
        EXPECT_TRUE(answers.empty()) << answeredAtMs;
        Wait(50);
        EXPECT_FALSE(check.IsActive()) << answeredAtMs;
        // Leaves time for a late reply from a host already given up, which must add neither an
        // answer nor a probe.
        Wait(3000);
        EXPECT_EQ(answers, Texts{answer});
        EXPECT_EQ(web.Requests, probed);
    }
}

TEST_F(Network, ADownloadAnswersOnceUnlessItIsDropped) {
    web.IsOnline = true;
    web.Pages = {{"http://host/news", "news"}};
    const Handle found = Load("http://host/news");
    const Handle missing = Load("http://host/other");
    Load("http://host/news").Cancel();
    Check().Cancel();
    // Answers do not come from inside Load, so a caller can store or cancel the handle first.
    EXPECT_TRUE(answers.empty());
    Wait(1000);
    EXPECT_EQ(answers, (Texts{"news", "nothing"}));
}

TEST_F(Network, AnAnswerMayReplaceItsOwnHandle) {
    web.IsOnline = true;
    Handle request;
    request = InternetUtils::CheckConnection([&](const std::string& host) {
        // Assigning here lets go of the handle whose callback is still running. The callback and
        // its host argument must outlive that, since host is read on the next line.
        request = Load("http://host/");
        answers.push_back(host);
    });
    Wait(1000);
    EXPECT_EQ(answers, (Texts{"localhost", "nothing"}));
}

TEST_F(Network, APictureThatDoesNotDecodeCountsAsAFailure) {
    web.IsOnline = true;
    const std::string png = Device().Resources().Read("Atlases/ngd_frameBlue.png");
    // Half of a real picture arrives as a successful download but cannot be decoded.
    for (const auto& [file, decodes] : {std::pair{png, true}, {png.substr(0, png.size() / 2), false}}) {
        web.Pages["http://host/picture"] = file;
        // Empty until the callback runs, so no answer differs from a failed one.
        std::optional<bool> decoded;
        const Handle request =
            NetworkLoaderService::LoadTexture("http://host/picture", [&](auto image) { decoded = image.has_value(); });
        Step();
        EXPECT_EQ(decoded, decodes);
    }
}

}  // namespace
}  // namespace QorLib
