// Any bytes as a secure string, and as the JSON of each record that is stored or downloaded. A reader may refuse them
// with an error; what it accepts must survive being written and read again.

#include "data/account_model.h"
#include "data/game_info_model.h"
#include "data/player_prefs_model.h"
#include "framework/json_array_parser.h"
#include "fuzz.h"
#include "platform/headless/headless_platform.h"
#include "shell/game_login_state.h"

namespace Fuzz {
namespace {

using namespace Game;

/// Salts are drawn from a platform's dice.
void StartPlatform() { static HeadlessPlatform platform; }

// Gives the result of a read, or nothing if it threw a standard exception. Anything else that is
// thrown passes through and ends the run.
template <class Read>
auto Attempt(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ReadDataString(const std::string& text) {
    Attempt([&] { return SecureString::FromSecuredDataString(text).Value(); });
    // The length decides the second argument, so both of its values get tried: "ab" passes true
    // and "abc" false.
    Require(SecureString(text, text.size() % 2 == 0).Value() == text, "a secure string gives its text back");
}

template <class Record>
void ReadRecord(const std::string& json) {
    // Only this first read may fail. The second one runs outside Attempt, so an error on a
    // record's own output ends the run.
    const auto record = Attempt([&] { return Record::Deserialize(json); });
    if (record) Require(Record::FromSecuredDataString(record->ToSecuredDataString()) == *record, "a record is kept");
}

/// The progress lies behind the cipher twice.
void ReadProgress(const std::string& json) {
    // Wrapping the input here keeps it plain JSON, so changed bytes reach the parser instead of
    // failing at the cipher.
    const std::string stored = SaveEnvelope{.p07 = SecureString(json).DataString()}.ToSecuredDataString();
    const auto progress = Attempt([&] { return PlayerPrefsModel::FromSecuredDataString(stored); });
    if (!progress) return;
    const auto reread = PlayerPrefsModel::FromSecuredDataString(progress->ToSecuredDataString());
    Require(reread.GetSaveGameModel() == progress->GetSaveGameModel(), "the progress is kept");
}

void ReadVersion(const std::string& text) {
    // Holds for any text, even one that is no version, and the comparison may not throw either.
    Require(!GameLoginState::IsLessThanPublishedVersion(text, text), "no version is older than itself");
}

// The numbers are dropped, and since Attempt is not used, malformed JSON must not raise an error.
void ReadNumbers(const std::string& json) { JsonArrayParser::FromJson<int>(json); }

// Plain function pointers, so the lambdas in the table cannot capture anything.
struct Reader {
    void (*Read)(const std::string&);
    std::string (*Sample)();
};

template <class Record>
constexpr Reader ReaderOf{ReadRecord<Record>, [] { return Record().ToJsonString(); }};

// The position in this table is the first byte of a seed, so moving an entry changes what saved
// inputs mean. New readers also shift the remainder that Run takes.
const std::vector<Reader> Readers = {
    {ReadDataString, [] { return SecureString("a text of more than one block").DataString(); }},
    {ReadProgress,
     [] {
         return SaveGameModel{.ramvelOwnedWeaponModelIdList = {"a", "b"},
                              .ramvelFinishedEpisodeMissionIndexes = {"1_4"}}
             .ToJsonString();
     }},
    {ReadRecord<GameInfoModel>,
     [] {
         return GameInfoModel{.publishedVer = "1.2", .news = {"", "新"}}.ToJsonString();
     }},
    {ReadVersion, [] { return std::string("1.20.0"); }},
    {ReadNumbers,
     [] {
         return JsonArrayParser::ToJson(std::vector{0, 1, -2});
     }},
    ReaderOf<SaveEnvelope>,
    ReaderOf<AccountModel>,
    ReaderOf<RamvelOwnedWeaponModel>,
    ReaderOf<RamvelOwnedVehicleModel>,
    ReaderOf<RamvelLocModel>,
    ReaderOf<RamvelTutorialModel>,
};

}  // namespace

std::vector<std::string> Seeds() {
    StartPlatform();
    std::vector<std::string> seeds;
    // The size is read before the seed is added, so the first seed starts with byte 0.
    for (const Reader& reader : Readers) seeds.push_back(static_cast<char>(seeds.size()) + reader.Sample());
    return seeds;
}

/// The first byte picks the reader.
void Run(std::string_view input) {
    StartPlatform();
    // With 11 readers, a first byte of 13 picks index 2, the game information. An input of one
    // byte gives the reader an empty text.
    if (!input.empty())
        Readers[static_cast<uint8_t>(input.front()) % Readers.size()].Read(std::string(input.substr(1)));
}

}  // namespace Fuzz
