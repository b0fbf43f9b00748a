/*
 * Checks a message against a table of the shapes that its kind may have. IsWellFormed first looks
 * through the entries for oversized texts and floats that are not finite, then seeks a form of the
 * same kind whose fields are all there with the right types. A kind without a row in the table
 * fails, so a new kind or a changed field has to be entered here too.
 */
#include "shell/remote_message_forms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game {
namespace {

struct Field {
    std::string_view Key;
    bool (*Accepts)(const MapData::Value&) = nullptr;
};

template <class T>
constexpr Field Typed(std::string_view key) {
    // The type must match exactly: an int32_t where a Float is listed is refused, not converted.
    // The lambda captures nothing, which lets it become a plain function pointer.
    return {key, [](const MapData::Value& value) { return std::holds_alternative<T>(value); }};
}

constexpr auto Bool = Typed<bool>;
constexpr auto Int = Typed<int32_t>;
constexpr auto Long = Typed<int64_t>;
constexpr auto Float = Typed<float>;
constexpr auto Text = Typed<std::string>;

/// A flag that marks the short form of a message.
constexpr Field True(std::string_view key) {
    // Type and value both count: false is refused, and so is the integer 1.
    return {key, [](const MapData::Value& value) { return value == MapData::Value(true); }};
}

struct Form {
    RemoteMessageType Kind;
    // A shorter list leaves the remaining slots with empty keys. TankHeadFire fills all five, so a
    // longer form needs a larger array.
    std::array<Field, 5> Fields;
};

using enum RemoteMessageType;

/// A kind that is listed twice may come in either form.
constexpr Form Forms[] = {
    {TankMainOperating, {Float("syHp")}},
    {TankMainExplode, {}},
    {OperatingLock, {Float("tx"), Float("ty")}},
    {OperatingMove, {Int("dx"), Int("dy"), Float("x"), Float("y")}},
    {OperatingStatic, {Float("x"), Float("y")}},
    {TankHeadReady, {Float("rot")}},
    {TankHeadAimingCross, {Int("eqi"), Float("rot")}},
    {TankHeadAimingRadius, {Int("eqi"), Float("rot")}},
    {TankHeadAimingDirection, {Int("eqi"), Float("rot")}},
    {TankHeadAimingTile, {Int("eqi"), Float("rot")}},
    {TankHeadFire, {Int("eqi"), Float("rot"), Int("slc"), Float("tx"), Float("ty")}},
    {GameRoom, {Text("mrn"), Text("po")}},
    {GamePlay, {Text("aamjs"), Int("aix"), Int("aiy"), Int("tid")}},
    {GamePlay, {True("aac")}},
    {MissileFly, {Float("px"), Float("py"), Bool("ist"), Int("tlx"), Int("tly")}},
    {MissileFly, {Float("px"), Float("py"), True("ist")}},
    {MissileExplode, {Float("px"), Float("py")}},
    {LandmineIdle, {Float("_x"), Float("_y")}},
    {LandmineWarning, {}},
    {LandmineExplode, {}},
    {BuildingIdle, {Float("rh"), Bool("ie")}},
    {LaserExecuting, {Float("w"), Float("h")}},
    {LaserReducing, {}},
    {GameDurationSyncRequest, {Long("reqCd"), Text("by")}},
    {GameDurationSyncReturn, {Long("diff"), Text("from"), Text("to")}},
    {ChainBolaFlyOut, {Float("x"), Float("y")}},
    {ChainBolaStopFlying, {Float("x"), Float("y")}},
    {ChainBolaPullback, {Float("x"), Float("y")}},
    {ChainBolaUnloading, {Float("x"), Float("y")}},
    {FumaShurikenExplode, {Float("x"), Float("y"), Text("ctid")}},
    {FireBallExplode, {Float("x"), Float("y"), Text("ctid")}},
};

/// Many times an id or a topic. Texts come back in this device's own messages, and the server drops it for a huge one.
constexpr size_t MaxTextBytes = 512;

// A text of 512 bytes passes and one of 513 does not. Values that are neither text nor float pass
// as they are.
bool IsReasonable(const MapData::Entry& entry) {
    if (const auto* text = std::get_if<std::string>(&entry.second)) return text->size() <= MaxTextBytes;
    const auto* number = std::get_if<float>(&entry.second);
    return !number || std::isfinite(*number);
}

// Entries that the form does not name are ignored here, though IsReasonable has looked at them.
bool Fits(const MapData& payload, const Form& form) {
    return std::ranges::all_of(form.Fields, [&](const Field& field) {
        // This must come before the call below, because an unused slot has a null Accepts.
        if (field.Key.empty()) return true;
        const MapData::Value* value = payload.GetValue(field.Key);
        return value && field.Accepts(*value);
    });
}

}  // namespace

bool IsWellFormed(const RemoteMessage& message) {
    // With no entries the first test passes, so an empty TankMainExplode is well formed.
    return std::ranges::all_of(message.Data.Entries(), IsReasonable) &&
           std::ranges::any_of(Forms,
                               [&](const Form& form) { return form.Kind == message.Type && Fits(message.Data, form); });
}

}  // namespace Game
