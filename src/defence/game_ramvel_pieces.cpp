// The host's care for the player's tanks and weapons: what the save owns stands on the map, and what is moved, bought
// or merged there reaches the save.

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_deco_config.h"
#include "data/player_prefs_manager.h"
#include "defence/game_ramvel_state.h"
#include "defence/tank_factories.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "framework/i18n.h"
#include "framework/list_utils.h"
#include "scene/atlas.h"
#include "scene/stage.h"
#include "shell/popups/notify_popup.h"
#include "weapons/weapon_data_chart.h"

namespace Game {
namespace {

using Prefs = PlayerPrefsManager;

// The lessons count on one weapon and one tank standing at the wall; the others wait in the garage.
constexpr std::pair<const char*, Vector2Int> DefaultSubWeapons[] = {
    {"Mortar", {5, 13}}, {"Missile", {6, 16}}, {"Missile", {7, 13}}, {"Missile", {8, 13}}, {"Mortar", {9, 13}},
};
// Each look is paired with the tile on which its tank first stands.
constexpr std::pair<TankLook, Vector2Int> DefaultTankDecorations[] = {
    {TankDecoConfig::DarkGreenBlind, {4, 14}},  {TankDecoConfig::DarkGreenAngry, {5, 14}},
    {TankDecoConfig::DarkGreenNormal, {6, 18}}, {TankDecoConfig::DarkGreenAngryWhiteEye, {7, 14}},
    {TankDecoConfig::DarkGreenSquint, {8, 14}},
};

constexpr float PartnerEn = 100;
constexpr float PartnerScale = 0.95f;
constexpr float FacingUp = 270;

// A record that reads well may still name what this version does not have. Its item stays owned, and off the map.

bool IsUsable(const RamvelOwnedWeaponModel& weapon) {
    // The weapon must be known, be for sale, and have a merge count from 0 up to and including its
    // kind's maximum.
    return std::ranges::any_of(WeaponDataChart::All(), [&](const EquipmentData& kind) {
        return kind.WeaponId == weapon.weaponId && kind.RamvelStorePrice != EquipmentData::NotForSale &&
               weapon.canFillEnCount >= 0 && weapon.canFillEnCount <= kind.RamvelWeaponBtnMaxMergedCount;
    });
}

bool IsUsable(const TankDecoModel& look) {
    const auto isDrawn = [](const std::string& name) { return Stage::Atlases().FindElement(name) != nullptr; };
    // A body is stored without its frame number, so the lookup adds that of the first frame. The
    // helmet is the one piece whose empty name skips the lookup.
    return isDrawn(look.eye) && isDrawn(look.barrel) && isDrawn(look.head) && isDrawn(look.body + "0000") &&
           (look.helmet.empty() || isDrawn(look.helmet));
}

/// The item's saved tile. One that has none is parked in the garage, if there is room.
std::optional<Vector2Int> FindOrAssignLoc(const std::string& id, bool (*storeLoc)(const std::string&, Vector2Int)) {
    // A saved tile is returned as it is, and only an item without one takes the first free garage
    // tile. With the garage full or the tile refused, the caller gets nothing and makes no piece.
    // The item stays owned, and the next setup tries again.
    if (const auto saved = Prefs::GetRamvelLocModel(id)) return saved->loc;
    const auto freeLocs = Prefs::GetAvailableGarageLocs();
    if (freeLocs.empty() || !storeLoc(id, freeLocs.front())) return std::nullopt;
    return freeLocs.front();
}

}  // namespace

// Weapons and tanks are tested separately, so a player who owns only one sort still gets the
// defaults of the other. Tiles are stored just for the ids that the save hands back.
void GameRamvelState::SetDefaultTanksAndWeapons() {
    if (Prefs::RamvelOwnedWeaponModelIdList().empty()) {
        for (const auto& [weaponId, loc] : DefaultSubWeapons) {
            const SecureString params = RamvelOwnedWeaponModelParams::CreateSecStr(weaponId, 1, true);
            for (const auto& id : Prefs::AddRamvelOwnedWeapons({params})) Prefs::SetRamvelOwnedWeaponLoc(id, loc);
        }
    }
    if (Prefs::RamvelOwnedVehicleModelIdList().empty()) {
        for (const auto& [look, loc] : DefaultTankDecorations) {
            const SecureString params = look.Model().ToSecureString();
            for (const auto& id : Prefs::AddRamvelOwnedVehicles({params})) Prefs::SetRamvelOwnedVehicleLoc(id, loc);
        }
    }
}

// Adds what is missing and leaves existing buttons alone, so it can run again after each purchase
// or merge.
void GameRamvelState::SetupWeaponButtons() {
    std::vector<std::string> stale;
    for (const std::string& id : Prefs::RamvelOwnedWeaponModelIdList()) {
        if (std::ranges::any_of(_weaponButtons, [&](const auto& button) { return button->TopicId() == id; })) continue;
        if (const auto weapon = Prefs::GetRamvelOwnedWeaponModel(id); !weapon) {
            // Ids without a record are gathered here and removed after the loop, so the list is
            // not cut down while it is being walked.
            stale.push_back(id);
        } else if (!IsUsable(*weapon)) {
            continue;
        } else if (const auto loc = FindOrAssignLoc(id, Prefs::SetRamvelOwnedWeaponLoc)) {
            _weaponButtons.push_back(Make<RamvelWeaponButton>(id, weapon->weaponId, weapon->canFillEnCount));
            PlaceWeaponButton(*_weaponButtons.back(), *loc);
        }
    }
    // Equipped buttons come first, by slot. The others are given SubMax, which is above every
    // slot, and the stable sort keeps their order: Sub02, unequipped, Sub01 becomes Sub01, Sub02,
    // unequipped.
    std::ranges::stable_sort(_weaponButtons, {}, [](const auto& button) {
        return button->IsEquipped() ? button->EquipIndex() : WeaponEquipIndex::SubMax;
    });
    if (!stale.empty()) Prefs::RemoveRamvelOwnedWeapons(stale);
}

void GameRamvelState::PlaceWeaponButton(RamvelWeaponButton& button, Vector2Int loc) {
    const TileMapManager& map = TileMapManager::Current();
    button.SetPosition(map.CalcCenterPosOfTileLoc(loc));

    // The weapon tiles stand for the sub-weapon slots, in order.
    const auto& tiles = map.WeaponLocations();
    const auto tile = std::ranges::find(tiles, loc);
    // Slot 0 is the main weapon, hence the + 1: the first weapon tile is Sub01 and the seventh
    // Sub07. An eighth would come to SubMax and, like a tile outside the list, gives Dummy.
    const auto slot = static_cast<WeaponEquipIndex>(tile - tiles.begin() + 1);
    button.SetWeaponEquipIndex(tile != tiles.end() && slot < WeaponEquipIndex::SubMax ? slot : WeaponEquipIndex::Dummy);
}

// Works like `SetupWeaponButtons`, with the pilot's topic id telling which vehicles already have a
// tank. New tanks are armed from the buttons present at that moment, so the buttons should be set
// up first.
void GameRamvelState::SetupPartnerAiVehicles() {
    std::vector<std::string> stale;
    for (const std::string& id : Prefs::RamvelOwnedVehicleModelIdList()) {
        if (std::ranges::any_of(_partnerTanks, [&](const auto& tank) { return tank->Owner()->TopicId() == id; })) {
            continue;
        }
        if (const auto vehicle = Prefs::GetRamvelOwnedVehicleModel(id); !vehicle) {
            stale.push_back(id);
        } else if (!IsUsable(vehicle->tankDecoModel)) {
            continue;
        } else if (const auto loc = FindOrAssignLoc(id, Prefs::SetRamvelOwnedVehicleLoc)) {
            CreatePartnerAi(id, vehicle->tankDecoModel, *loc);
        }
    }
    if (!stale.empty()) Prefs::RemoveRamvelOwnedVehicles(stale);
}

void GameRamvelState::CreatePartnerAi(const std::string& vehicleId, const TankDecoModel& look, Vector2Int loc) {
    TileMapManager& map = TileMapManager::Current();
    const auto pilot = Make<AiPilot>(vehicleId, static_cast<int>(RamvelTeamId::Mine));
    // The main weapon follows from the look and is not stored with the vehicle.
    const WeaponSetModel weapons = CreateWeaponSet(RamvelWeaponSetModelFactory::CalcEquipmentIdByDeco(look));
    const auto tank =
        Make<Tank>(*pilot, map.CalcCenterPosOfTileLoc(loc), weapons, look, RamvelTankFactory::Endless, PartnerEn);
    tank->Face(FacingUp);
    tank->SetScale(PartnerScale);
    // The list serves the later searches and re-arming, the tank layer puts the tank on the map. A
    // new partner needs both.
    _partnerTanks.push_back(tank);
    map.AddToTankLayer(tank);
}

/// Every partner carries all the weapons that stand on weapon tiles.
WeaponSetModel GameRamvelState::CreateWeaponSet(const std::string& mainWeaponId) const {
    WeaponSetModel set = RamvelWeaponSetModelFactory::CreateWithEmptySlots(mainWeaponId);
    for (const auto& button : _weaponButtons) {
        // The slot number is used directly as the index. This counts on `IsEquipped` being false
        // for Dummy, whose -1 would turn into a huge index.
        if (button->IsEquipped()) set.weapons[static_cast<size_t>(button->EquipIndex())] = button->WeaponId();
    }
    return set;
}

void GameRamvelState::ReSetupAllOtherPartnerTankEquipments() {
    for (const auto& tank : _partnerTanks) {
        // Each tank's present main weapon is read back and kept. The rest is rebuilt from empty
        // slots, so a sub-weapon that is no longer on a weapon tile drops out.
        tank->Head().SetEquipments(CreateWeaponSet(tank->Head().Equipment(WeaponEquipIndex::Main)->WeaponId()));
    }
}

// `exclude` is for the piece being moved, which would otherwise find itself. Tanks are searched
// before weapons, and null means that no other piece is on the tile.
IDraggable* GameRamvelState::FindMyStuffOnLoc(const IDraggable* exclude, Vector2Int loc) {
    const auto isThere = [&](const IDraggable* piece) { return piece != exclude && piece->CurrentLocation() == loc; };
    for (const auto& tank : _partnerTanks) {
        if (isThere(tank.Get())) return tank.Get();
    }
    for (const auto& button : _weaponButtons) {
        if (isThere(button.Get())) return button.Get();
    }
    return nullptr;
}

void GameRamvelState::StoreDroppedPiece(IDraggable& piece) {
    const Vector2Int loc = piece.CurrentLocation();
    if (const auto* tank = dynamic_cast<Tank*>(&piece)) {
        Prefs::SetRamvelOwnedVehicleLoc(tank->Owner()->TopicId(), loc);
    } else if (auto* button = dynamic_cast<RamvelWeaponButton*>(&piece)) {
        // If the save refuses the tile, the button keeps its former slot. Otherwise it is centred
        // on the tile and its slot worked out anew.
        if (!Prefs::SetRamvelOwnedWeaponLoc(button->TopicId(), loc)) return;
        PlaceWeaponButton(*button, loc);
        if (button->IsEquipped()) ReSetupAllOtherPartnerTankEquipments();
    }
}

/// The store has checked the player's funds. Room in the garage is checked here as well, whatever road the order
/// came by: nothing is paid for that could not be put down.
void GameRamvelState::Purchase(const RamvelCommand& order) {
    // A positive count makes this an order for items, even if the castle flag is set too. An order
    // with neither ends below without payment.
    const int count = order.BuyCountSecInt ? order.BuyCountSecInt->Value() : 0;
    if (count > 0) {
        if (!order.BoughtWeaponIdSecStr && !order.BoughtTankDecoModelSecStr) return;
        if (Prefs::GetAvailableGarageLocs().size() < static_cast<size_t>(count)) {
            Make<NotifyPopup>(I18N::Translate("NotGarageSpace"))->Show();
            return;
        }
        // Delivery comes before payment, so an order that adds nothing to the save costs nothing.
        if (!DeliverItems(order, count)) return;
    } else if (order.UpgradeCastle) {
        Prefs::SetCastleLevelIndex(Prefs::CastleLevelIndex() + 1);
    } else {
        return;
    }
    // Both prices are read for every order that gets this far, so an order must carry each of
    // them, even when it is zero.
    Prefs::AddGoldCoins(-order.GoldCoinPriceSecInt->Value());
    Prefs::AddTStones(-order.TStonePriceSecInt->Value());
    Prefs::Save();
    Make<NotifyPopup>(I18N::Translate(count > 0 ? "PurchaseSuccess" : "UpgradeCastleSuccess"))->Show();
}

bool GameRamvelState::DeliverItems(const RamvelCommand& order, int count) {
    if (const SecureString* weaponId = order.BoughtWeaponIdSecStr) {
        // A count of 3 makes three equal records, which the save turns into separately owned
        // weapons. If an order names both a weapon and a look, only the weapon is delivered.
        const std::vector params(count, RamvelOwnedWeaponModelParams::CreateSecStr(weaponId->Value(), 1, false));
        if (Prefs::AddRamvelOwnedWeapons(params).empty()) return false;
        SetupWeaponButtons();
        return true;
    }
    if (const SecureString* look = order.BoughtTankDecoModelSecStr) {
        if (Prefs::AddRamvelOwnedVehicles(std::vector(count, *look)).empty()) return false;
        // The new vehicles have no tank yet, so this pass creates theirs and skips the rest.
        SetupPartnerAiVehicles();
        return true;
    }
    return false;
}

void GameRamvelState::MergeWeapons(RamvelWeaponButton& merged, RamvelWeaponButton& kept) {
    // The save decides first. If it refuses the merge, both buttons stay untouched.
    const auto weapon = Prefs::MergeOwnedWeapons(kept.TopicId(), merged.TopicId());
    if (!weapon) return;
    // The new limit is taken from the merged record, which keeps the button equal to the save.
    kept.SetMaxFillAbleCount(weapon->canFillEnCount);
    ListUtils::Remove(_weaponButtons, &merged);
    merged.Dispose();
    // The freed tile may be what a weapon bought into a full garage has been waiting for.
    SetupWeaponButtons();
    // Comes after the button list has settled, because the partners' weapons are read from it. A
    // merge between two garage weapons changes no slot and skips this.
    if (merged.IsEquipped() || kept.IsEquipped()) ReSetupAllOtherPartnerTankEquipments();
    Prefs::Save();
}

}  // namespace Game
