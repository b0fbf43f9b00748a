// Kills a playing process again and again, and looks at what its save holds afterwards.
//
// Just before the tap that decides something, the victim says what it will own if the game keeps its word ("next").
// On the frame in which the game announces the outcome, it says that this is now its due ("have").

#include <array>
#include <cmath>
#include <csignal>
#include <random>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "data/player_prefs_manager.h"
#include "data/progress_formulas.h"
#include "defence_screens/store/prices.h"
#include "framework/i18n.h"
#include "playtest/castle_robot.h"
#include "playtest/castle_steps.h"
#include "soak/soak.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"
#include "weapons/weapon_data_chart.h"

namespace Game::Soak {
namespace {

using namespace CastleSteps;

constexpr int DefaultKills = 200;
/// Few enough that the garage never fills and the missions stay short.
constexpr int KillsPerSave = 5;
// Serves both sides: Kill reads at most this many lines, and RunVictim runs this many errands.
// Each errand says at least two lines, so the killer never waits for a line from a victim that has
// run out of work.
constexpr int MostLinesPerKill = 8;
constexpr int Wealth = 1'000'000;

const std::string Next = "next ";
const std::string Have = "have ";

// A snapshot taken before an errand and then altered by hand to what the errand should leave. It
// is compared only as text, so whatever Text leaves out is not checked.
struct Belongings {
    explicit Belongings(const GameView& view)
        : Purse{*view.Gold, *view.TStones},
          Mission(*view.Mission),
          CastleLevel(PlayerPrefsManager::CastleLevelIndex()),
          Tanks(view.Tanks.size()) {
        for (const WeaponView& weapon : view.Weapons) Weapons.insert({weapon.Id, weapon.Slots});
    }

    // A negative price adds to the purse, which is how FinishMission books its earnings.
    void Pay(Price price) { Purse = {Purse.GoldCoins - price.GoldCoins, Purse.TStones - price.TStones}; }

    // The multiset sorts the weapons, so the order in which the view lists them does not matter.
    // The closing semicolon matters where RunKills compares beginnings: without it "Mortar x1"
    // would also match a save that holds "Mortar x12" or one more weapon.
    std::string Items() const {
        std::string text = fmt::format("castle {}, {} tanks", CastleLevel, Tanks);
        for (const auto& [id, slots] : Weapons) text += fmt::format(", {} x{}", id, slots);
        return text + ';';
    }

    // The items must come first, because the forecast for a battle consists of them alone and is
    // matched against the beginning of this text.
    std::string Text() const {
        return fmt::format("{} {} gold, {} T-Stones, mission {}.", Items(), Purse.GoldCoins, Purse.TStones, Mission);
    }

    Price Purse;
    int Mission;
    int CastleLevel;
    size_t Tanks;
    std::multiset<std::pair<std::string, int>> Weapons;
};

class Victim {
public:
    // Every errand expects to start in the castle, and Purchase and MergePair go back there when
    // they are done.
    explicit Victim(const Options& options) : _game({.Seed = options.Seed, .DataFolder = options.DataFolder}) {
        EnterCastle(_game);
    }

    void BuyWeapon() {
        const EquipmentData& mortar = WeaponDataChart::Get("Mortar");
        Belongings due(_game.Look());
        due.Pay({mortar.RamvelStorePrice, mortar.RamvelStoreTStone});
        due.Weapons.insert({"Mortar", 1});
        Purchase(StoreTab::Weapons, "Mortar", "Buy", due);
    }

    void BuyTank() {
        Belongings due(_game.Look());
        // Written out here and not looked up, so it has to agree with what the store charges for
        // this tank.
        due.Pay({2000, 2200});
        ++due.Tanks;
        Purchase(StoreTab::Mercenaries, "DarkGreenNormal", "Buy", due);
    }

    void UpgradeCastle() {
        using namespace RamvelCastleLevelManager;
        Belongings due(_game.Look());
        // Raised before the prices are asked for, since they go by the level to be reached: from 2
        // to 3, both are calculated for 3.
        ++due.CastleLevel;
        due.Pay({CalcLevelGoldCoinPrice(due.CastleLevel), CalcLevelTStonePrice(due.CastleLevel)});
        Purchase(StoreTab::Defense, "UpgradeCastle", "Yes", due);
    }

    // Takes the first two weapons of one kind whose slots fit together. If the most were 3, a kept
    // x2 would have room for an x1 but not for another x2. With no such pair it buys a weapon,
    // which may complete one for a later call.
    void Merge() {
        const GameView view = _game.Look();
        for (const WeaponView& kept : view.Weapons) {
            const int room = WeaponDataChart::Get(kept.Id).RamvelWeaponBtnMaxMergedCount - kept.Slots;
            for (const WeaponView& merged : view.Weapons) {
                // Compared by address, since two different weapons can have the same kind and
                // slots.
                if (&merged != &kept && merged.Id == kept.Id && merged.Slots <= room) return MergePair(merged, kept);
            }
        }
        BuyWeapon();
    }

    // Says four lines, not two: the forecast, the result, and then both again for the offer. Until
    // the result is out, a kill is judged by the items alone, so gold and mission may be either
    // old or new.
    void FinishMission() {
        Belongings due(_game.Look());
        // What a battle will bring cannot be said beforehand.
        fmt::print("{}{}\n", Next, due.Items());
        const bool isWon = CastleRobot::Fight(_game);
        // The result's figures come in pairs: the loot, a victory's bonus, and last what the offer would add.
        std::vector<int> figures;
        for (const LabelView& label : _game.Look().Labels) {
            if (label.Text.starts_with('+')) figures.push_back(std::stoi(label.Text));
        }
        // Pair 0 reads figures 0 and 1, pair 1 reads 2 and 3, gold before T-Stones. A missing
        // figure raises an error through at().
        const auto earn = [&](size_t pair) { due.Pay({-2 * figures.at(2 * pair), -2 * figures.at(2 * pair + 1)}); };
        earn(0);
        if (isWon) earn(1);
        due.Mission += isWon ? 1 : 0;
        // Said before the offer is touched, so a kill from here on must find the battle's outcome
        // in the save.
        Say(Have, due);

        earn(0);
        Decide("GetImmediately", due, [](const GameView& view) { return Shows(view, "RewardsForWatchingVideo"); });
        AwaitPopup(_game, "MissionEndPopup");
        CastleRobot::CollectReward(_game);
        Require(Belongings(_game.Look()).Text() == due.Text(), "the reward is not what the result has said");
    }

private:
    static bool Shows(const GameView& view, const char* textId) { return view.Shows(I18N::Translate(textId)); }
    static void Say(const std::string& word, const Belongings& due) { fmt::print("{}{}\n", word, due.Text()); }

    // The order is the whole test. A kill between the two lines may leave the old state or the new
    // one, but after the second only the new one will do.
    void Decide(const char* buttonId, const Belongings& due, const std::function<bool(const GameView&)>& isAnnounced) {
        Say(Next, due);
        TapText(_game, buttonId);
        Require(_game.WaitUntil([&] { return isAnnounced(_game.Look()); }), "nothing is announced");
        Say(Have, due);
    }

    void Purchase(StoreTab tab, const char* nameId, const char* buttonId, const Belongings& due) {
        OpenStore(_game);
        SelectTab(_game, tab);
        TapProduct(_game, nameId);
        Decide(buttonId, due, [](const GameView& view) { return view.HasPopup("NotifyPopup"); });
        AwaitNoPopups(_game);
        LeaveStore(_game);
    }

    void MergePair(const WeaponView& merged, const WeaponView& kept) {
        Belongings due(_game.Look());
        // Erases through find, because erasing by value would remove every equal weapon: of three
        // Mortars x1, merging two must leave one x1 beside the new x2.
        for (const WeaponView* gone : {&merged, &kept}) due.Weapons.erase(due.Weapons.find({gone->Id, gone->Slots}));
        due.Weapons.insert({kept.Id, kept.Slots + merged.Slots});

        OpenGarage(_game);
        MovePiece(_game, merged.Tile, kept.Tile);
        // A merge is announced by the count alone: it is through when three weapons have become
        // two.
        Decide("Yes", due, [&](const GameView& view) { return view.Weapons.size() == due.Weapons.size(); });
        AwaitNoPopups(_game);
        LeaveGarage(_game);
    }

    Playtest _game;
};

/// Starts the game on the save as a player would.
std::string Reopen(const std::filesystem::path& folder) {
    Playtest game({.DataFolder = folder});
    EnterCastle(game);
    Require(game.ErrorCount() == 0, "an error has left a step");
    return Belongings(game.Look()).Text();
}

void StartSave(const std::filesystem::path& folder) {
    Playtest game({.DataFolder = folder});
    game.WaitForCover();
    game.SetTutorialsDone();
    game.SetGold(Wealth);
    game.SetTStones(Wealth);
}

/// What the victim has said last.
struct Testimony {
    // Each line replaces the forecast before it, and a "have" settles it. Whatever does not start
    // with "next " is taken for a "have", so the victim must print nothing else to its standard
    // output.
    void Hear(const std::string& line) {
        Pending.reset();
        if (line.starts_with(Next)) {
            Pending = line.substr(Next.size());
        } else {
            Due = line.substr(Have.size());
        }
    }

    std::string Due;
    std::optional<std::string> Pending;
};

// The seed fixes the errands, the number of lines and the delay, but not the exact instant at
// which the signal lands.
void Kill(const std::filesystem::path& folder, uint64_t seed, Testimony& testimony) {
    std::mt19937_64 dice(seed);
    ChildProcess victim("ramvel-soak", {"victim", "--data-dir", folder, "--seed", std::to_string(seed)});
    for (int lines = std::uniform_int_distribution(1, MostLinesPerKill)(dice); lines > 0; --lines) {
        testimony.Hear(victim.ReadLine());
    }
    // From a hundredth to a hundred milliseconds, so that it falls before, during and after the write alike.
    const double exponent = std::uniform_real_distribution(-2.0, 2.0)(dice);
    // An even spread of the exponent makes 0.1 to 1 ms as likely as 10 to 100 ms, so short delays
    // are not crowded out by long ones.
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::pow(10, exponent)));
    victim.SendSignal(SIGKILL);
    Require(victim.Wait() == -1, "the victim has ended by itself");
    try {
        // Lines may still lie unread in the pipe. Without them a save that is already newer than
        // the testimony would be reported as wrong.
        for (;;) testimony.Hear(victim.ReadLine());
    } catch (const std::runtime_error&) {
        // Those were its last words.
    }
}

}  // namespace

void RunVictim(const Options& options) {
    constexpr std::array Errands{&Victim::BuyWeapon, &Victim::BuyTank, &Victim::UpgradeCastle,
                                 &Victim::Merge,     &Victim::Merge,   &Victim::FinishMission};
    // Inverted, because Kill rolls its own dice from the same seed, and the errands should not
    // follow those rolls.
    std::mt19937_64 dice(~options.Seed);
    Victim victim(options);
    // It stops short of filling the garage, and waits for its end.
    for (int errand = 0; errand < MostLinesPerKill; ++errand) (victim.*Errands[dice() % Errands.size()])();
    // Far longer than the killer's longest delay of 100 ms, so the process is still there to be
    // killed.
    std::this_thread::sleep_for(std::chrono::minutes(1));
}

void RunKills(const Options& options) {
    const int kills = options.Count.value_or(DefaultKills);
    int undecided = 0;
    int wentThrough = 0;
    std::optional<TemporaryFolder> folder;
    std::string found;
    for (int kill = 0; kill < kills; ++kill) {
        if (kill % KillsPerSave == 0) {
            // Kills 0, 5, 10 and so on begin a new save, and emplace drops the folder before it.
            StartSave(folder.emplace().Path());
            found = Reopen(folder->Path());
        }
        // The first line read is a forecast, so until a "have" follows, the save must still match
        // what the last reopening found.
        Testimony testimony{.Due = found};
        Kill(folder->Path(), options.Seed + kill, testimony);
        found = Reopen(folder->Path());

        undecided += testimony.Pending ? 1 : 0;
        if (found == testimony.Due) continue;
        // A save that differs from the last "have" passes only if a forecast was open and the save
        // begins with it. The forecast is a full text before a tap and only the items during a
        // battle.
        Require(testimony.Pending && found.starts_with(*testimony.Pending),
                fmt::format("after kill {} the save holds\n  {}\ninstead of\n  {}", kill + 1, found, testimony.Due));
        ++wentThrough;
    }
    fmt::print("{} kills, every save as announced; {} fell before an announcement, and {} of those had been written\n",
               kills, undecided, wentThrough);
}

}  // namespace Game::Soak
