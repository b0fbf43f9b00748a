// The whole game on a save and a game-information document that decode, but whose values may be anything. It must
// reach the castle, and the garage, the store and the battle must work from there.

#include <algorithm>

#include <fmt/core.h>

#include "battlefield/tank/tank_deco_config.h"
#include "data/account_model.h"
#include "data/game_info_model.h"
#include "data/player_prefs_model.h"
#include "framework/i18n.h"
#include "platform/draw_list.h"
#include "platform/preference_store.h"
#include "playing.h"
#include "playtest/castle_steps.h"
#include "shell/popups/popup_manager.h"
#include "weapons/weapon_data_chart.h"

namespace Fuzz {
namespace {

using namespace Game;

constexpr int MaxItemsOfAKind = 5;
constexpr int MaxMoves = 6;
// Counted in rounds of 60 frames.
constexpr int MaxBattleSeconds = 40;

/// Records are JSON, which has no way to hold text that is not UTF-8.
std::string AsUtf8(const std::string& bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        // Treats a byte as the character with that number, which takes two bytes from 0x80 on:
        // 0xE9 becomes 0xC3 0xA9. Smaller bytes stay as they are.
        if (byte >= 0x80) text += static_cast<char>(0xC0 | byte >> 6);
        text += static_cast<char>(byte >= 0x80 ? byte & 0xBF : byte);
    }
    return text;
}

// Fills the device with a stored save and a page to download before the game runs. Noise enters at
// three levels: numbers through Int, single texts through Text, and whole stored strings through
// Write.
class Forger {
public:
    Forger(Choices& choices, HeadlessPlatform& device) : _choices(choices), _device(device) {}

    void PublishGameInfo() {
        // The list is three copies of one text.
        const GameInfoModel info{.publishedVer = Text(_choices.Among({"0.9", "9.0"})), .news = {3, Text("")}};
        _device.Host().InfoUrl = "http://localhost/info";
        _device.Web().IsOnline = true;
        // Filed under the address that the host was given above, so that a request for it finds
        // this page.
        _device.Web().Pages[_device.Host().InfoUrl] = _choices.Text(info.ToSecuredDataString());
    }

    // Weapons and tanks are written under keys of their own while the save collects their ids. The
    // save itself must therefore come after the loops, once its lists are full.
    void WriteSave() {
        SaveGameModel save{.ownerId = _device.Host().Device,
                           .goldCoins = _choices.Int(0, 60'000),
                           .tStones = _choices.Int(0, 6000),
                           .totalScore = _choices.Int(0, 60'000),
                           .ramvelExp = _choices.Int(0, 60'000),
                           .ramvelCurrentEpisode = static_cast<RamvelEpisode>(_choices.Int(-1, 1)),
                           .ramvelCastleLevelIndex = _choices.Int(0, 12)};
        for (int count = _choices.Between(0, 2); count > 0; --count) {
            // Counting down from 2 gives "0_" and then "1_", so the two entries differ in their
            // first number.
            save.ramvelFinishedEpisodeMissionIndexes.push_back(fmt::format("{}_{}", count % 2, _choices.Int(0, 50)));
        }
        for (int count = _choices.Between(0, MaxItemsOfAKind); count > 0; --count) {
            save.ramvelOwnedWeaponModelIdList.push_back(WriteWeapon(Text(fmt::format("wep_{}", count))));
        }
        for (int count = _choices.Between(0, MaxItemsOfAKind); count > 0; --count) {
            save.ramvelOwnedVehicleModelIdList.push_back(
                WriteTank(Text(fmt::format("{}{}", AccountModel::AiPrefix, count))));
        }
        // The save is secured, put into the envelope and secured again with it.
        Write("_ppmp_" + save.ownerId, SaveEnvelope{.p07 = save.ToSecuredDataString()}.ToSecuredDataString());

        // Each lesson is done in 11 of 12 cases, independently of the others.
        const auto isDone = [&] { return !_choices.OneIn(12); };
        const RamvelTutorialModel lessons{
            .PlayGame = isDone(), .ScrollStore = isDone(), .GarageEdit = isDone(), .FinishedNotify = isDone()};
        Write("_tp_" + save.ownerId, lessons.ToJsonString());
        _device.Preferences().SetInt("_lp_" + save.ownerId, _choices.Int(0, 2));
    }

private:
    // Replaces one text in 32 by noise that still fits into JSON, so the record around it stays
    // readable.
    std::string Text(std::string_view usual) {
        return _choices.OneIn(32) ? AsUtf8(_choices.Bytes()) : std::string(usual);
    }
    void Write(const std::string& key, const std::string& value) {
        // Here the noise takes the place of the whole stored string and is not turned into UTF-8.
        _device.Preferences().SetString(key, _choices.Text(value));
    }

    std::string WriteWeapon(const std::string& id) {
        // One weapon in eight comes from the full chart, the others from four kinds.
        const std::string_view kind = _choices.OneIn(8) ? _choices.Among(WeaponDataChart::All()).WeaponId
                                                        : _choices.Among({"Missile", "Mortar", "Landmine", "Laser"});
        const RamvelOwnedWeaponModel weapon{.id = id, .weaponId = Text(kind), .canFillEnCount = _choices.Int(1, 3)};
        Write("_rwp_" + id, weapon.ToSecuredDataString());
        return Place(id, _choices.Among({16, 13}));
    }

    std::string WriteTank(const std::string& id) {
        using namespace TankDecoConfig;
        TankDecoModel look = _choices.Among({Default, DefaultNinja, DefaultSamurai, EnemyKingNinja});
        // Each part of the look may turn into noise on its own while the others keep their usual
        // names.
        for (std::string* piece : {&look.eye, &look.barrel, &look.head, &look.body, &look.helmet})
            *piece = Text(*piece);
        Write("_rvp_" + id, RamvelOwnedVehicleModel{.id = id, .tankDecoModel = look}.ToSecuredDataString());
        return Place(id, _choices.Among({18, 14}));
    }

    const std::string& Place(const std::string& id, int usualRow) {
        // Equal bounds give the usual row, yet leave Int its chance to stray. Nothing keeps two
        // pieces from getting the same tile.
        const Vector2Int tile{_choices.Int(3, 9), _choices.Int(usualRow, usualRow)};
        Write("_ralmp_" + id, RamvelLocModel{.loc = tile}.ToSecuredDataString());
        // Refers to the caller's own id, which WriteWeapon and WriteTank copy when they return it.
        return id;
    }

    Choices& _choices;
    HeadlessPlatform& _device;
};

// Does nothing when no label is shown, as the other moves do when they find nothing to work on.
void TapAnyLabel(Playtest& game, Choices& choices) {
    if (const auto labels = game.Look().Labels; !labels.empty()) game.Tap(choices.Among(labels).Center);
}

void DragAnyPiece(Playtest& game, Choices& choices) {
    const GameView view = game.Look();
    std::vector<Vector2> pieces;
    for (const TankView& tank : view.Tanks) pieces.push_back(tank.Position);
    for (const WeaponView& weapon : view.Weapons) pieces.push_back(weapon.Position);
    // Heights count from the middle of the stage, so this drops pieces above or below the visible
    // part.
    std::erase_if(pieces, [](Vector2 position) { return std::abs(position.y) > StageSize.y / 2; });
    if (!pieces.empty())
        game.Drag(choices.Among(pieces), choices.Among(pieces) - Vector2{0, choices.Among({0.f, 88.f})});
}

void MergeAnyWeapons(Playtest& game, Choices& choices) {
    const GameView view = game.Look();
    if (view.Screen != "GameRamvelGarageState" || view.Weapons.empty()) return;
    // Both tiles are drawn from the same list, so a weapon may be moved onto itself.
    CastleSteps::MovePiece(game, choices.Among(view.Weapons).Tile, choices.Among(view.Weapons).Tile);
    // The question may not appear, for instance when the two weapons do not match, so the answer
    // is given only if it is on offer.
    if (game.Look().Shows(I18N::Translate("Yes"))) CastleSteps::TapText(game, "Yes");
}

void SitOutBattle(Playtest& game, Choices&) {
    for (int seconds = 0; seconds < MaxBattleSeconds; ++seconds) {
        const GameView view = game.Look();
        // On any other screen this returns at once, so the move costs no frames outside a battle.
        // Otherwise it waits for at most 40 rounds, or 2400 frames.
        if (view.Screen != "GameRamvelPlayState" || view.HasPopup("MissionEndPopup")) return;
        Play(game, 60);
    }
}

void ReachCastle(Playtest& game) {
    const auto isOnCover = [&] { return game.Look().State == "GameCoverState"; };
    // Allows 12 rounds of 60 frames, and declines any question that comes up on the way.
    for (int tries = 0; tries < 12 && !isOnCover(); ++tries) {
        Play(game, 60);
        if (game.Look().Shows(I18N::Translate("No"))) CastleSteps::TapText(game, "No");
    }
    Require(isOnCover(), "the cover comes");
    // Popups over the cover are removed before the mode is tapped.
    for (const auto& news : PopupManager::Instance().Popups()) news->Dispose();
    Play(game, 50);
    CastleSteps::TapText(game, "RamvelMode");
    Play(game, 120);
    Require(!game.Look().Screen.empty(), "the castle opens");
}

}  // namespace

std::vector<std::string> Seeds() { return Noise(48, 400); }

// Forging and playing share one series of choices, so the bytes that the save uses up are gone
// when the moves begin. An input that ends early still gets its castle, but no moves.
void Run(std::string_view input) {
    Choices choices(input);
    const auto forge = [&](HeadlessPlatform& device) {
        Forger forger(choices, device);
        forger.PublishGameInfo();
        forger.WriteSave();
    };
    WithGame({.Prepare = forge}, [&](Playtest& game) {
        ReachCastle(game);
        game.Swipe(choices.Among({SwipeDirection::Down, SwipeDirection::Up, SwipeDirection::Left}));
        for (int moves = 0; moves < MaxMoves && choices.HasMore(); ++moves) {
            Play(game, choices.Among({45, 45, 240}));
            // The moves share one signature so that they can stand in this list, which is why
            // SitOutBattle takes choices that it does not use.
            choices.Among({TapAnyLabel, DragAnyPiece, MergeAnyWeapons, SitOutBattle})(game, choices);
        }
    });
}

}  // namespace Fuzz
