/*
 * Plays the castle defence by rule: it takes a snapshot of the game, picks one action from it,
 * carries that out by touch and looks again. Prepare alternates between buying and placing until
 * no purchase is left to make, Fight repeats TakeTurn until the result popup appears, and
 * CollectReward goes on from that popup. The choosing functions change nothing in the game;
 * besides the snapshot they read the global player preferences, tile map and weapon chart, so
 * those must belong to the same running game.
 */
#include "playtest/castle_robot.h"

#include <algorithm>
#include <cmath>

#include "battlefield/map/tile_map_manager.h"
#include "data/player_prefs_manager.h"
#include "data/progress_formulas.h"
#include "defence/ramvel_team_id.h"
#include "defence_screens/store/prices.h"
#include "framework/i18n.h"
#include "playtest/castle_steps.h"
#include "weapons/weapon_data_chart.h"

namespace Game::CastleRobot {
namespace {

using namespace CastleSteps;

constexpr const char* ResultPopup = "MissionEndPopup";
constexpr int GlanceMs = 200;
constexpr int LongestBattleFrames = 60 * 60 * 60;

/// Enemies are worth a launch once they are this near a tank's line of fire, and this far down the field.
constexpr Vector2 Reach{100, 640};

constexpr std::string_view Castle = "UpgradeCastle";
constexpr std::string_view Mercenary = "DarkGreenSpawn";
// Gold, then T-Stones. Unlike the other prices this one is written down here, so it has to follow
// the store by hand: if it is too low, Shop tries a purchase that the store refuses, and throws.
constexpr Price MercenaryPrice{2000, 2200};

/// To have this many charges of a weapon, levels of the castle, or tanks.
struct Wish {
    std::string_view Product;
    // A total to reach, not a number to buy: whoever owns 4 Mortar charges has met the first
    // Mortar wish and lacks 3 for the second.
    int Count;
};

// Seven full buttons in the end, one for each weapon tile.
constexpr Wish ShoppingList[] = {
    {Castle, 3},    {"Mortar", 4}, {Castle, 5},      {"Missile", 7},
    {"Mortar", 7},  {Castle, 7},   {Mercenary, 7},   {"Laser", 2},
    {"Mortar", 14}, {Castle, 9},   {"Laser", 7},     {"HardMissile", 7},
    {Castle, 11},   {"Laser", 14}, {"ChainBola", 7}, {Castle, RamvelCastleLevelManager::MaxLevelIndex},
};

bool IsMine(const TankView& tank) { return tank.Team == static_cast<int>(RamvelTeamId::Mine); }

bool IsAmong(const std::vector<Vector2Int>& tiles, Vector2Int tile) { return std::ranges::count(tiles, tile) > 0; }

// Counts in the unit that the wishes use. Any tank of the player's counts as a mercenary, and a
// weapon's charges are summed over all its buttons, full or not: Mortar buttons with 3 and 4 slots
// make 7.
int Owned(const GameView& view, std::string_view product) {
    if (product == Mercenary) return static_cast<int>(std::ranges::count_if(view.Tanks, IsMine));
    if (product == Castle) return PlayerPrefsManager::CastleLevelIndex();
    int charges = 0;
    for (const WeaponView& weapon : view.Weapons) charges += weapon.Id == product ? weapon.Slots : 0;
    return charges;
}

Price PriceOf(std::string_view product, int owned) {
    using namespace RamvelCastleLevelManager;
    if (product == Mercenary) return MercenaryPrice;
    // The price of the next level. NextPurchase asks only while the level is below a wish, and the
    // highest wish is MaxLevelIndex, so owned + 1 stays within the levels.
    if (product == Castle) return {CalcLevelGoldCoinPrice(owned + 1), CalcLevelTStonePrice(owned + 1)};
    const EquipmentData& weapon = WeaponDataChart::Get(product);
    return {weapon.RamvelStorePrice, weapon.RamvelStoreTStone};
}

/// Gold is saved up for the first open wish. T-Stones come so slowly that a wish which lacks them lets others pass.
std::optional<std::string_view> NextPurchase(const GameView& view) {
    // This holds for castle levels too, although they put no piece in the garage.
    if (PlayerPrefsManager::GetAvailableGarageLocs().empty()) return std::nullopt;
    for (const auto& [product, count] : ShoppingList) {
        const int owned = Owned(view, product);
        if (owned >= count) continue;
        const Price price = PriceOf(product, owned);
        // With 1500 gold, an open mercenary wish is passed over at 2000 T-Stones, but at 2500 it
        // ends the search with nothing, even if a later wish is affordable.
        if (price.TStones > view.TStones) continue;
        return price.GoldCoins <= view.Gold ? std::optional(product) : std::nullopt;
    }
    return std::nullopt;
}

void Shop(Playtest& game) {
    OpenStore(game);
    while (const auto product = NextPurchase(game.Look())) {
        const StoreTab tab = product == Castle      ? StoreTab::Defense
                             : product == Mercenary ? StoreTab::Mercenaries
                                                    : StoreTab::Weapons;
        // Without the throw the next look would choose the same product again, and the loop would
        // not end.
        if (!Buy(game, tab, std::string(*product))) throw std::runtime_error("the store refuses a fair price");
    }
    LeaveStore(game);
}

/// The one nearest the middle of the wall.
std::optional<Vector2Int> FreeTile(std::vector<Vector2Int> tiles, const auto& pieces) {
    // Taken before the occupied tiles are erased, so that the middle stays that of the whole wall.
    // The list must not be empty. With the middle at x 5 and tiles free at x 3 and 6, the one at 6
    // wins.
    const Vector2Int middle = tiles[tiles.size() / 2];
    for (const auto& piece : pieces) std::erase(tiles, piece.Tile);
    if (tiles.empty()) return std::nullopt;
    return std::ranges::min(tiles, {}, [&](Vector2Int tile) { return std::abs(tile.x - middle.x); });
}

struct Placement {
    Vector2Int From;
    Vector2Int To;
    // Tells Deploy that To already holds a weapon of the same kind, so that it also answers the
    // question about merging.
    bool IsMerge = false;
};

std::optional<Placement> NextPlacement(const GameView& view) {
    const TileMapManager& map = TileMapManager::Current();
    for (const TankView& tank : view.Tanks) {
        if (!IsAmong(map.GarageLocations(), tank.Tile)) continue;
        if (const auto tile = FreeTile(map.DefenseLocations(), view.Tanks)) return Placement{tank.Tile, *tile};
    }
    for (const WeaponView& weapon : view.Weapons) {
        if (!IsAmong(map.GarageLocations(), weapon.Tile)) continue;
        const int room = WeaponDataChart::Get(weapon.Id).RamvelWeaponBtnMaxMergedCount - weapon.Slots;
        for (const WeaponView& kept : view.Weapons) {
            // Merging comes before a free tile, and only when both charges fit on one button. If
            // the limit were 7, a weapon with 3 slots would join one with 4 but not one with 5.
            if (kept.Id == weapon.Id && kept.Slots <= room && IsAmong(map.WeaponLocations(), kept.Tile)) {
                return Placement{weapon.Tile, kept.Tile, true};
            }
        }
        if (const auto tile = FreeTile(map.WeaponLocations(), view.Weapons)) return Placement{weapon.Tile, *tile};
    }
    return std::nullopt;
}

/// How much there is to hit in front of a tank.
float Prey(const GameView& view, const TankView& gunner) {
    float hp = 0;
    for (const TankView& tank : view.Tanks) {
        const Vector2 offset = tank.Position - gunner.Position;
        // Both limits are exclusive: an enemy 90 to the side and 600 ahead adds its Hp, one 100 to
        // the side adds nothing.
        if (!IsMine(tank) && std::abs(offset.x) < Reach.x && offset.y < Reach.y) hp += tank.Hp;
    }
    return hp;
}

const TankView* BestGunner(const GameView& view) {
    const TankView* best = nullptr;
    float mostPrey = 0;
    for (const TankView& tank : view.Tanks) {
        if (!tank.IsReady || !IsAmong(TileMapManager::Current().DefenseLocations(), tank.Tile)) continue;
        // Starting from zero with a strict comparison means that a tank with nothing to hit is
        // never chosen, and that the first of equals stays.
        if (const float prey = Prey(view, tank); prey > mostPrey) {
            best = &tank;
            mostPrey = prey;
        }
    }
    return best;
}

/// The one that hits hardest among those that are charged.
const WeaponView* BestWeapon(const GameView& view) {
    const auto damage = [](const WeaponView& weapon) { return WeaponDataChart::Get(weapon.Id).Damage; };
    const WeaponView* best = nullptr;
    for (const WeaponView& weapon : view.Weapons) {
        if (weapon.FullSlots > 0 && (!best || damage(weapon) > damage(*best))) best = &weapon;
    }
    return best;
}

}  // namespace

void Prepare(Playtest& game) {
    // A full garage may cut the shopping short.
    do {
        if (NextPurchase(game.Look())) Shop(game);
        // Runs even when nothing was bought, to place what already lay in the garage. Emptying the
        // garage is also what lets the next round of shopping start; if it stays full,
        // NextPurchase gives nothing and the loop ends.
        Deploy(game);
    } while (NextPurchase(game.Look()));
}

void Deploy(Playtest& game) {
    if (!NextPlacement(game.Look())) return;
    OpenGarage(game);
    // Each move that works empties one garage tile, so more moves than tiles means that some piece
    // keeps staying behind.
    size_t movesLeft = TileMapManager::Current().GarageLocations().size();
    while (const std::optional<Placement> next = NextPlacement(game.Look())) {
        if (movesLeft-- == 0) throw std::runtime_error("a piece does not go where it is put");
        (next->IsMerge ? MergeWeapons : MovePiece)(game, next->From, next->To);
    }
    LeaveGarage(game);
}

void TakeTurn(Playtest& game) {
    // Kept in a variable because weapon and gunner point into it.
    const GameView view = game.Look();
    const WeaponView* weapon = BestWeapon(view);
    const TankView* gunner = BestGunner(view);
    if (!weapon || !gunner) return game.Wait(GlanceMs);
    game.Drag(weapon->Position, gunner->Position);
}

bool Fight(Playtest& game, bool launches) {
    game.Swipe(SwipeDirection::Down);
    const int64_t deadline = game.Look().Frame + LongestBattleFrames;
    for (GameView view; !view.HasPopup(ResultPopup); view = game.Look()) {
        if (view.Frame > deadline) throw std::runtime_error("the battle does not end");
        launches ? TakeTurn(game) : game.Wait(GlanceMs);
    }
    // The loop stops as soon as the popup is listed; this also waits for it to open, so that its
    // text can be read and tapped.
    AwaitPopup(game, ResultPopup);
    return game.Look().Shows(I18N::Translate("MissionComplete"));
}

void CollectReward(Playtest& game, bool takesOffer) {
    if (takesOffer) {
        TapText(game, "GetImmediately");
        // The result is awaited again after the offer, since its OK is tapped next.
        AwaitPopup(game, ResultPopup);
    }
    TapText(game, "OK");
    AwaitScreen(game, "GameRamvelMainState");
}

}  // namespace Game::CastleRobot
