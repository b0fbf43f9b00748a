#include "data/serializable.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "data/account_model.h"
#include "data/drama_model.h"
#include "data/game_info_model.h"
#include "data/player_prefs_model.h"
#include "framework/qor_log.h"

namespace Game {
namespace {

using Json = nlohmann::ordered_json;

/// Shows each field of a record to `visit`, with its name, in the order of the JSON form.
template <class Record, class Self, class Visitor>
void VisitFields(Self& record, Visitor visit) {
#define FIELD(name) visit(#name, record.name)
    using std::is_same_v;
    if constexpr (is_same_v<Record, Vector2Int>) {
        FIELD(x), FIELD(y);
    } else if constexpr (is_same_v<Record, AccountModel>) {
        FIELD(userId), FIELD(nickname);
    } else if constexpr (is_same_v<Record, GameInfoModel>) {
        FIELD(publishedVer), FIELD(news);
    } else if constexpr (is_same_v<Record, TankDecoModel>) {
        FIELD(eye), FIELD(barrel), FIELD(head), FIELD(body), FIELD(helmet);
    } else if constexpr (is_same_v<Record, WeaponSetModel>) {
        FIELD(weapons);
    } else if constexpr (is_same_v<Record, StoreTankProductModel>) {
        FIELD(TankDeco), FIELD(NameId), FIELD(GoldCoinPrice), FIELD(TStonePrice);
    } else if constexpr (is_same_v<Record, DramaModel>) {
        FIELD(map), FIELD(actors), FIELD(storyboards);
    } else if constexpr (is_same_v<Record, ActorModel>) {
        FIELD(id), FIELD(teamId), FIELD(isMain), FIELD(nickname), FIELD(weapons), FIELD(decos);
    } else if constexpr (is_same_v<Record, StoryboardModel>) {
        FIELD(roleId), FIELD(act), FIELD(lookAtRoleId), FIELD(killRoleId), FIELD(type), FIELD(lines), FIELD(locs);
        FIELD(otherMoveRoles), FIELD(immediate), FIELD(extraDuration), FIELD(delay);
    } else if constexpr (is_same_v<Record, RamvelOwnedWeaponModelParams>) {
        FIELD(WeaponId), FIELD(CanFillEnCount), FIELD(IsFirstLoginAward);
    } else if constexpr (is_same_v<Record, RamvelOwnedWeaponModel>) {
        FIELD(id), FIELD(weaponId), FIELD(createTime), FIELD(canFillEnCount), FIELD(isFirstLoginAward);
    } else if constexpr (is_same_v<Record, RamvelOwnedVehicleModel>) {
        FIELD(id), FIELD(tankDecoModel), FIELD(createTime), FIELD(isFirstLoginAward);
    } else if constexpr (is_same_v<Record, RamvelLocModel>) {
        FIELD(loc);
    } else if constexpr (is_same_v<Record, RamvelTutorialModel>) {
        FIELD(PlayGame), FIELD(ScrollStore), FIELD(GarageEdit), FIELD(FinishedNotify);
    } else if constexpr (is_same_v<Record, SaveEnvelope>) {
        FIELD(p07);
    } else {
        static_assert(is_same_v<Record, SaveGameModel>, "list the record's fields here");
        FIELD(ownerId), FIELD(goldCoins), FIELD(tStones), FIELD(totalScore), FIELD(createTime), FIELD(ramvelExp);
        FIELD(ramvelOwnedWeaponModelIdList), FIELD(ramvelOwnedVehicleModelIdList);
        FIELD(ramvelFinishedEpisodeMissionIndexes), FIELD(ramvelCurrentEpisode), FIELD(ramvelCastleLevelIndex);
    }
#undef FIELD
}

template <class T>
concept Plain = std::is_scalar_v<T> || std::is_same_v<T, std::string>;

template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

template <class T>
Json Write(const T& value) {
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else {
        Json object = Json::object();
        VisitFields<T>(value, [&](const char* name, const auto& field) { object[name] = Write(field); });
        return object;
    }
}

void Expect(bool holds, const char* name) {
    if (!holds) throw QorLog::Error("QorAbstractSerializable", std::string("unexpected value for ") + name);
}

/// Strict, because the library's own conversions would cut a number down to fit. Null counts as missing.
template <class T>
void Read(const nlohmann::json& json, const char* name, T& value) {
    if (json.is_null()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        Expect(json.is_string(), name);
        json.get_to(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        Expect(json.is_boolean(), name);
        json.get_to(value);
    } else if constexpr (Plain<T>) {
        Expect(json.is_number_integer(), name);
        json.get_to(value);
        Expect(json.get<double>() == static_cast<double>(value), name);
    } else if constexpr (List<T>) {
        Expect(json.is_array(), name);
        for (const auto& element : json) Read(element, name, value.emplace_back());
    } else {
        Expect(json.is_object(), name);
        VisitFields<T>(value, [&](const char* fieldName, auto& field) {
            if (const auto member = json.find(fieldName); member != json.end()) Read(*member, fieldName, field);
        });
    }
}

}  // namespace

template <class Record>
std::string QorAbstractSerializable<Record>::ToJsonString() const {
    // A nickname may come from anywhere, so bytes that are not UTF-8 are replaced, not refused.
    return Write(static_cast<const Record&>(*this)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
Record QorAbstractSerializable<Record>::Deserialize(std::string_view json) {
    // Not the ordered kind, which copies members recursively as it grows: deep nesting would overflow the stack.
    const auto root = nlohmann::json::parse(json);
    Expect(root.is_object(), "a record");
    Record record;
    Read(root, "a record", record);
    return record;
}

template struct QorAbstractSerializable<AccountModel>;
template struct QorAbstractSerializable<GameInfoModel>;
template struct QorAbstractSerializable<TankDecoModel>;
template struct QorAbstractSerializable<WeaponSetModel>;
template struct QorAbstractSerializable<StoreTankProductModel>;
template struct QorAbstractSerializable<DramaModel>;
template struct QorAbstractSerializable<ActorModel>;
template struct QorAbstractSerializable<StoryboardModel>;
template struct QorAbstractSerializable<RamvelOwnedWeaponModelParams>;
template struct QorAbstractSerializable<RamvelOwnedWeaponModel>;
template struct QorAbstractSerializable<RamvelOwnedVehicleModel>;
template struct QorAbstractSerializable<RamvelLocModel>;
template struct QorAbstractSerializable<RamvelTutorialModel>;
template struct QorAbstractSerializable<SaveEnvelope>;
template struct QorAbstractSerializable<SaveGameModel>;

}  // namespace Game
