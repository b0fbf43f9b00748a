/*
 * Moves a player's progress, items, places and settings between memory and the preference store.
 * `Reset` fills the one model that the progress methods share; their changes set `_isDataDirty`,
 * and `Save` writes the model only while that flag is set. Item records and tiles bypass the model
 * under keys made of a prefix and the item's id. Progress, settings and lessons have keys that end
 * in the save id, so the account must be in place before `Reset` runs.
 */
#include "data/player_prefs_manager.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "data/account_manager.h"
#include "data/placement_tiles.h"
#include "data/progress_formulas.h"
#include "framework/list_utils.h"
#include "framework/qor_log.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

namespace Game {
namespace {

// Followed by the save id.
constexpr const char* PlayerPrefsModelPrefix = "_ppmp_";
constexpr const char* TutorialPrefix = "_tp_";
constexpr const char* LanguagePrefix = "_lp_";
constexpr const char* SpeakerPrefix = "_sp_";
constexpr const char* KeyboardPrefix = "_kp_";
// Followed by an item's id.
constexpr const char* RamvelWeaponPrefix = "_rwp_";
constexpr const char* RamvelVehiclePrefix = "_rvp_";
constexpr const char* RamvelLocModelPrefix = "_ralmp_";

IPreferenceStore& Store() { return Platform::Instance().Preferences(); }

// Asks for the save id on each call, so the same prefix leads to another key as soon as the login
// changes.
std::string MyKey(const char* prefix) { return prefix + PlayerPrefsManager::SaveId(); }

/// Moves a damaged value to a key of its own, where it may still be rescued by hand.
void SetAside(const std::string& key, const std::string& text) {
    std::string asideKey;
    // The empty key forces the first round; then the number rises until a key is free, so no
    // earlier copy is overwritten. For the key `_rwp_x` it tries `_damaged1_rwp_x`, then
    // `_damaged2_rwp_x`.
    for (int copy = 1; asideKey.empty() || Store().GetString(asideKey); ++copy)
        asideKey = fmt::format("_damaged{}{}", copy, key);
    Store().SetString(asideKey, text);
    Store().Delete(key);
    std::fprintf(stderr, "ramvel: the saved value %s is damaged; it is kept as %s\n", key.c_str(), asideKey.c_str());
}

// `decode(key)` in the return type is never run; it only yields the type that `decode` gives for a
// string.
template <class Decode>
auto Load(const std::string& key, Decode decode) -> std::optional<decltype(decode(key))> {
    const auto number = Store().GetInt(key);  // Where a text belongs, that is damage too.
    const std::string text = number ? std::to_string(*number) : Store().GetString(key).value_or("");
    // An absent or empty value is merely missing, so it is not set aside.
    if (text.empty()) return std::nullopt;
    try {
        return decode(text);
    } catch (const std::exception&) {
        SetAside(key, text);
        return std::nullopt;
    }
}

/// A record that was copied under another item's key is not that item.
template <class Item>
std::optional<Item> LoadItem(const char* prefix, const std::string& id) {
    auto item = Load(prefix + id, Item::FromSecuredDataString);
    // Unlike a damaged value, a record with the wrong id stays in the store untouched.
    if (item && item->id != id) return std::nullopt;
    return item;
}

// Writes the records at once and answers their ids in the same order. The list of owned ids
// belongs to the model and still waits for `Save`.
template <class Item>
std::vector<std::string> StoreItems(const char* prefix, const std::vector<Item>& items) {
    std::vector<std::string> ids;
    for (const Item& item : items) {
        Store().SetString(prefix + item.id, item.ToSecuredDataString());
        ids.push_back(item.id);
    }
    return ids;
}

template <class Record>
std::vector<Record> Reveal(const std::vector<SecureString>& secured) {
    std::vector<Record> records;
    records.reserve(secured.size());
    for (const SecureString& record : secured) records.push_back(Record::FromSecureString(record));
    return records;
}

// Needs no item kind, because it tries the id under all three prefixes.
void DeleteDataOf(const std::string& id) {
    for (const char* prefix : {RamvelLocModelPrefix, RamvelWeaponPrefix, RamvelVehiclePrefix})
        Store().Delete(prefix + id);
}

// The caller's two lists decide the kind: `battleTiles` are the weapon or the defense tiles, while
// garage tiles suit both. Ownership is tested before the tile, so an unowned id loses its records
// whatever the tile. An owned item that is refused keeps its former place.
bool Place(const std::string& id, Vector2Int tile, const std::vector<std::string>& ownedIds,
           const std::vector<Vector2Int>& battleTiles) {
    if (!ListUtils::Contains(ownedIds, id)) {
        DeleteDataOf(id);
        return false;
    }
    if (!ListUtils::Contains(battleTiles, tile) &&
        !ListUtils::Contains(PlacementTiles::Instance().GarageLocations(), tile))
        return false;
    Store().SetString(RamvelLocModelPrefix + id, RamvelLocModel{.loc = tile}.ToSecuredDataString());
    return true;
}

}  // namespace

std::string PlayerPrefsManager::SaveId() {
    // `HasMine` has to come first, since `Mine` raises an error before a login.
    const bool isSignedIn = AccountManager::HasMine() && !AccountManager::Mine().IsGuest();
    return isSignedIn ? AccountManager::Mine().userId : StringUtils::DeviceSaveId();
}

void PlayerPrefsManager::Reset() {
    const auto stored = Load(MyKey(PlayerPrefsModelPrefix), PlayerPrefsModel::FromSecuredDataString);
    // A signed-in player without a save would have to register, and there is no way to.
    if (!stored && !AccountManager::Mine().IsGuest()) throw std::runtime_error("目前尚無至註冊機制");

    // A save that belongs to somebody else is replaced by a new model, which starts out dirty so
    // that the next `Save` writes it.
    const bool isNew = !stored || !stored->IsBelongToMe();
    _model = isNew ? PlayerPrefsModel::Create(SaveId()) : *stored;
    _isDataDirty = isNew;
    RamvelPlayerRankManager::UpdateCurrentRank();
    // Stores the language that `Language` has worked out, so a device language that stood in for a
    // missing choice becomes this player's stored one.
    SetLanguage(Language());
}

bool PlayerPrefsManager::Save(const std::function<void(GameResult)>& onRefused) {
    // Clears the flag but keeps its old value, which below tells the two refusals apart.
    const bool wasDirty = std::exchange(Instance()._isDataDirty, false);
    if (wasDirty && Model().IsBelongToMe()) {
        Store().SetString(MyKey(PlayerPrefsModelPrefix), Model().ToSecuredDataString());
        return true;
    }
    if (onRefused)
        onRefused(wasDirty ? GameResult::SaveGameNotAuthenticatedError : GameResult::SaveGameNoDataChangedError);
    return false;
}

void PlayerPrefsManager::SaveAhead(const std::function<void(PlayerPrefsModel&)>& change) {
    // The change works on a copy and leaves the dirty flag alone. With 100 coins and 20 promised,
    // the store holds 120 while `GoldCoins` still answers 100. `change` must touch only the model
    // it is given, and other unsaved progress is written along with it.
    PlayerPrefsModel promised = Model();
    change(promised);
    if (promised.IsBelongToMe()) Store().SetString(MyKey(PlayerPrefsModelPrefix), promised.ToSecuredDataString());
}

PlayerPrefsModel& PlayerPrefsManager::Model() {
    if (!Exists() || !Instance()._model) throw QorLog::Error("PlayerPrefsManager", "nobody has logged in");
    return *Instance()._model;
}

// The "or" keeps an earlier unsaved change dirty when a later call changes nothing. Handing the
// argument back lets callers use it as a condition.
bool PlayerPrefsManager::MarkDirtyIf(bool hasChanged) {
    Instance()._isDataDirty |= hasChanged;
    return hasChanged;
}

FinishedMissions PlayerPrefsManager::RamvelFinishedEpisodeMissionIndexes() {
    return Model().RamvelFinishedEpisodeMissionIndexes();
}

bool PlayerPrefsManager::AddFinishedEpisodeMissionIndexes(RamvelEpisode episode, int missionIndex) {
    return MarkDirtyIf(Model().AddFinishedEpisodeMissionIndex(episode, missionIndex));
}

std::vector<std::string> PlayerPrefsManager::RamvelOwnedWeaponModelIdList() {
    return Model().RamvelOwnedWeaponModelIdList();
}

std::vector<std::string> PlayerPrefsManager::AddRamvelOwnedWeapons(const std::vector<SecureString>& params) {
    // The secured records are all unwrapped before the model is changed, so an exception while
    // unwrapping leaves it as it was.
    const auto weapons = Model().AddRamvelOwnedWeapons(Reveal<RamvelOwnedWeaponModelParams>(params));
    MarkDirtyIf(!weapons.empty());
    return StoreItems(RamvelWeaponPrefix, weapons);
}

void PlayerPrefsManager::RemoveRamvelOwnedWeapons(const std::vector<std::string>& ids) {
    // The records go at once, even for an id that is not owned, whereas the list changes in memory
    // and waits for `Save`.
    std::ranges::for_each(ids, DeleteDataOf);
    MarkDirtyIf(Model().RemoveRamvelOwnedWeapons(ids));
}

std::vector<std::string> PlayerPrefsManager::RamvelOwnedVehicleModelIdList() {
    return Model().RamvelOwnedVehicleModelIdList();
}

std::vector<std::string> PlayerPrefsManager::AddRamvelOwnedVehicles(const std::vector<SecureString>& looks) {
    const auto tanks = Model().AddRamvelOwnedVehicles(Reveal<TankDecoModel>(looks));
    MarkDirtyIf(!tanks.empty());
    return StoreItems(RamvelVehiclePrefix, tanks);
}

void PlayerPrefsManager::RemoveRamvelOwnedVehicles(const std::vector<std::string>& ids) {
    std::ranges::for_each(ids, DeleteDataOf);
    MarkDirtyIf(Model().RemoveRamvelOwnedVehicles(ids));
}

std::optional<RamvelOwnedWeaponModel> PlayerPrefsManager::MergeOwnedWeapons(const std::string& keptId,
                                                                            const std::string& mergedId) {
    auto kept = GetRamvelOwnedWeaponModel(keptId);
    const auto merged = GetRamvelOwnedWeaponModel(mergedId);
    // The order matters: the model is asked only once both records are loaded, and a refusal
    // returns before anything in the store is touched.
    if (!kept || !merged || !MarkDirtyIf(Model().MergeOwnedWeapons(*kept, *merged))) return std::nullopt;
    // Both writes are committed with the frame, together or not at all, so no charge can get lost between them.
    DeleteDataOf(mergedId);
    Store().SetString(RamvelWeaponPrefix + keptId, kept->ToSecuredDataString());
    return kept;
}

std::optional<RamvelOwnedWeaponModel> PlayerPrefsManager::GetRamvelOwnedWeaponModel(const std::string& id) {
    return LoadItem<RamvelOwnedWeaponModel>(RamvelWeaponPrefix, id);
}

std::optional<RamvelOwnedVehicleModel> PlayerPrefsManager::GetRamvelOwnedVehicleModel(const std::string& id) {
    return LoadItem<RamvelOwnedVehicleModel>(RamvelVehiclePrefix, id);
}

std::optional<RamvelLocModel> PlayerPrefsManager::GetRamvelLocModel(const std::string& id) {
    return Load(RamvelLocModelPrefix + id, RamvelLocModel::FromSecuredDataString);
}

bool PlayerPrefsManager::SetRamvelOwnedWeaponLoc(const std::string& id, Vector2Int tile) {
    return Place(id, tile, RamvelOwnedWeaponModelIdList(), PlacementTiles::Instance().WeaponLocations());
}

bool PlayerPrefsManager::SetRamvelOwnedVehicleLoc(const std::string& id, Vector2Int tile) {
    return Place(id, tile, RamvelOwnedVehicleModelIdList(), PlacementTiles::Instance().DefenseLocations());
}

// Starts from a copy of the map's garage tiles and strikes out each one that an owned item
// occupies. With tiles A, B and C and a tank on B, A and C remain. Items on battle tiles or
// without a place strike out nothing.
std::vector<Vector2Int> PlayerPrefsManager::GetAvailableGarageLocs() {
    std::vector<Vector2Int> tiles = PlacementTiles::Instance().GarageLocations();
    for (const auto& ids : {RamvelOwnedVehicleModelIdList(), RamvelOwnedWeaponModelIdList()})
        for (const std::string& id : ids)
            if (const auto place = GetRamvelLocModel(id)) std::erase(tiles, place->loc);
    return tiles;
}

AvailableLanguage PlayerPrefsManager::Language() {
    using enum AvailableLanguage;
    const auto stored = static_cast<AvailableLanguage>(Store().GetInt(MyKey(LanguagePrefix)).value_or(-1));
    // Either bound stands for "no choice" and follows the device; any other number that is not one
    // of the two Chinese variants falls to English.
    if (stored == UnKnownMin || stored == UnKnownMax) return I18N::AvailableSystemLanguage();
    return stored == ZhTw || stored == ZhCn ? stored : EnUs;
}

void PlayerPrefsManager::SetLanguage(AvailableLanguage language) {
    language = std::clamp(language, AvailableLanguage::UnKnownMin, AvailableLanguage::UnKnownMax);
    Store().SetInt(MyKey(LanguagePrefix), static_cast<int>(language));
    I18N::Instance().SetLanguage(language);
}

// Sound is on until it is switched off, while the keyboard setting below starts off; any number
// above 0 reads as on.
bool PlayerPrefsManager::IsSpeakerOn() { return Store().GetInt(MyKey(SpeakerPrefix)).value_or(1) > 0; }

void PlayerPrefsManager::SetSpeakerOn(bool isOn) { Store().SetInt(MyKey(SpeakerPrefix), isOn); }

bool PlayerPrefsManager::IsKeyboardOn() { return Store().GetInt(MyKey(KeyboardPrefix)).value_or(0) > 0; }

void PlayerPrefsManager::SetKeyboardOn(bool isOn) { Store().SetInt(MyKey(KeyboardPrefix), isOn); }

RamvelTutorialModel PlayerPrefsManager::Tutorial() {
    // Lessons are plain JSON, not secured text. A missing or damaged record means that no lesson
    // is finished.
    return Load(MyKey(TutorialPrefix), RamvelTutorialModel::Deserialize).value_or(RamvelTutorialModel{});
}

void PlayerPrefsManager::SetTutorialFlag(bool RamvelTutorialModel::*flag) {
    RamvelTutorialModel tutorial = Tutorial();
    // `exchange` sets the flag and answers its old value, so a lesson that was already finished
    // causes no write. The other flags survive because the whole record was read first.
    if (!std::exchange(tutorial.*flag, true)) Store().SetString(MyKey(TutorialPrefix), tutorial.ToJsonString());
}

}  // namespace Game
