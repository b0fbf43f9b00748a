/*
 * Fixes the JSON and secured forms of the stored records, and how tolerant their parsers are.
 * Complete records must come back letter for letter, missing, null or unknown members are
 * accepted, and values of the wrong type or size throw.
 */
#include "data/account_model.h"
#include "data/drama_model.h"
#include "data/game_info_model.h"
#include "data/save_game_model.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Records = EngineTest;

/// The text has every member, none at its default, so a field that is lost or renamed shows.
template <class Record>
void ExpectForm(const std::string& json) {
    const Record record = Record::Deserialize(json);
    // Comparing the text itself also fixes the order of the members, which comparing two records
    // would not notice.
    EXPECT_EQ(record.ToJsonString(), json);
    EXPECT_EQ(Record::FromSecuredDataString(record.ToSecuredDataString()), record);
}

TEST_F(Records, KeepTheFormsThatSavesAndOtherPlayersRelyOn) {
    const std::string look = R"({"eye":"e","barrel":"b","head":"h","body":"o","helmet":"m"})";
    ExpectForm<AccountModel>(R"({"userId":"u","nickname":"坦克"})");
    ExpectForm<RamvelLocModel>(R"({"loc":{"x":3,"y":-4}})");
    // This createTime does not fit into 32 bits, so a narrower field would show here.
    ExpectForm<RamvelOwnedVehicleModel>(R"({"id":"i","tankDecoModel":)" + look +
                                        R"(,"createTime":63900000000001,"isFirstLoginAward":true})");
    ExpectForm<RamvelOwnedWeaponModel>(
        R"({"id":"i","weaponId":"Laser","createTime":5,"canFillEnCount":2,"isFirstLoginAward":true})");
    ExpectForm<SaveGameModel>(
        R"({"ownerId":"o","goldCoins":1,"tStones":2,"totalScore":3,"createTime":4,"ramvelExp":5,)"
        R"("ramvelOwnedWeaponModelIdList":["w"],"ramvelOwnedVehicleModelIdList":["v"],)"
        R"("ramvelFinishedEpisodeMissionIndexes":["1_4"],"ramvelCurrentEpisode":1,"ramvelCastleLevelIndex":6})");
}

TEST_F(Records, MissingMembersKeepTheirDefaults) {
    // A null counts as missing and an unknown member is skipped. Defaults apply inside list
    // entries as well, so the storyboard's lookAtRoleId becomes "none".
    const auto drama = DramaModel::Deserialize(R"({"map":null,"unknown":1,"storyboards":[{"roleId":"hero"}]})");
    EXPECT_EQ(drama, (DramaModel{.storyboards = {{.roleId = "hero", .lookAtRoleId = "none"}}}));

    const auto info = GameInfoModel::Deserialize(R"({"news":["Hello",null]})");
    EXPECT_EQ(info.GetLocalNews(AvailableLanguage::EnUs), "Hello");
    for (const auto language : {AvailableLanguage::ZhTw, AvailableLanguage::ZhCn, AvailableLanguage::UnKnownMin})
        EXPECT_EQ(info.GetLocalNews(language), "");
}

TEST_F(Records, AnythingElseIsRefused) {
    // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits, so it has to be
    // refused, not converted.
    for (const char* json : {"", "null", "[]", R"({"id":1})", R"({"teamId":"1"})", R"({"teamId":1e99})",
                             R"({"teamId":4294967297})", R"({"isMain":1})", R"({"weapons":3})", R"({"weapons":[{}]})"})
        EXPECT_ANY_THROW(ActorModel::Deserialize(json)) << json;

    // A parser that calls itself for each bracket could run out of stack at this depth, which no
    // test can catch; it has to stop with an exception.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_ANY_THROW(AccountModel::Deserialize(R"({"userId":)" + nested + R"(,"a":1,"b":2})"));
}

}  // namespace
}  // namespace Game
