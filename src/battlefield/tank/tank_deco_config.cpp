/*
 * Turns a tank's look, a colour and an eye with an optional barrel and helmet, into the sprite
 * names its parts are built from. The two name arrays are indexed by the header's enumerations,
 * and TankLook::Model() formats their entries into a TankDecoModel. All() and StoreSells() rest on
 * that conversion, the first for one colour with the eyes in turn, the second for the priced rows
 * of Products. CreateMainWeaponBarrel() works apart from it and picks a barrel by weapon id.
 */
#include "battlefield/tank/tank_deco_config.h"

#include <array>

#include <fmt/core.h>

#include "data/tank_models.h"
#include "framework/qor_nodes.h"

namespace Game {
namespace {

// As the atlas spells them, in the order of their enumerations.
constexpr std::array ColorNames{"red", "yellow", "green", "blue", "pink", "brown", "black", "gray", "darkGreen"};
// Some spellings differ from the enumerators, so position alone binds them: AngryWhiteEye is 2 and
// gives "angryEmpty", Evil is 5 and gives "evilRed".
constexpr std::array EyeNames{"normal",  "angry",     "angryEmpty",  "thunder",      "blind",
                              "evilRed", "spawn",     "blueGlasses", "goldGlasses",  "orangeGlasses",
                              "spooky",  "greenLine", "squint",      "angryEyebrows"};

// Compares sizes only: DarkGreen is 8, so nine names are needed. Two names in swapped places would
// still compile.
static_assert(ColorNames.size() == static_cast<size_t>(TankColor::DarkGreen) + 1);
static_assert(EyeNames.size() == static_cast<size_t>(TankEye::AngryEyeBrows) + 1);

struct Product {
    TankLook Look;
    const char* NameId;
    int GoldCoinPrice;
    int TStonePrice;
};

constexpr Product Products[] = {
    {TankDecoConfig::DarkGreenNormal, "DarkGreenNormal", 2000, 2200},
    {TankDecoConfig::DarkGreenAngry, "DarkGreenAngry", 2000, 2200},
    {TankDecoConfig::DarkGreenAngryWhiteEye, "DarkGreenAngryWhiteEye", 2000, 2200},
    {TankDecoConfig::DarkGreenSquint, "DarkGreenSquint", 2000, 2200},
    {TankDecoConfig::DarkGreenBlind, "DarkGreenBlind", 2000, 2200},
    {TankDecoConfig::DarkGreenSpawn, "DarkGreenSpawn", 2000, 2200},
    {TankDecoConfig::DefaultNinja, "DefaultNinja", 3180, 4120},
    {TankDecoConfig::DefaultSamurai, "DefaultSamurai", 2820, 4120},
};

constexpr std::pair<std::string_view, std::string_view> WeaponBarrels[] = {
    {"Shuriken", TankDecoConfig::ShurikenBarrel},
    {"ShurikenWithFumaSkill", TankDecoConfig::ShurikenBarrel},
    {"RamvelEnemyKingShuriken", TankDecoConfig::ShurikenBarrel},
    {"Knife", TankDecoConfig::KnifeBarrel},
    {"RamvelEnemyKingKnife", TankDecoConfig::KnifeBarrel},
};

}  // namespace

// An empty Barrel falls back to the colour's own, while an empty Helmet stays empty. Black with
// Glasses and ShurikenBarrel gives tank_eye_blueGlasses0000, tank_barrel_shuriken0000,
// tank_head_black0000 and tank_body_black, the body having no 0000 at its end. A value past the
// names makes at() throw.
TankDecoModel TankLook::Model() const {
    const char* color = ColorNames.at(static_cast<size_t>(Color));
    return {.eye = fmt::format("tank_eye_{}0000", EyeNames.at(static_cast<size_t>(Eye))),
            .barrel = Barrel.empty() ? fmt::format("tank_barrel_{}0000", color) : std::string(Barrel),
            .head = fmt::format("tank_head_{}0000", color),
            .body = fmt::format("tank_body_{}", color),
            .helmet = std::string(Helmet)};
}

TankLook::operator TankDecoModel() const { return Model(); }

namespace TankDecoConfig {

std::vector<TankDecoModel> All(TankColor color) {
    std::vector<TankDecoModel> looks;
    for (size_t eye = 0; eye < EyeNames.size(); ++eye) looks.push_back(TankLook{color, static_cast<TankEye>(eye)});
    return looks;
}

std::vector<SecureString> StoreSells() {
    std::vector<SecureString> sells;
    for (const Product& product : Products) {
        const StoreTankProductModel model{.TankDeco = product.Look,
                                          .NameId = product.NameId,
                                          .GoldCoinPrice = product.GoldCoinPrice,
                                          .TStonePrice = product.TStonePrice};
        sells.push_back(model.ToSecureString());
    }
    return sells;
}

TankDecoModel Create(std::string eye, std::string barrel, std::string head, std::string body, std::string helmet) {
    // The leading braces default the record's first element, so that the five strings land after
    // it.
    return {{}, std::move(eye), std::move(barrel), std::move(head), std::move(body), std::move(helmet)};
}

// The id must match a table entry exactly. "Knife" gives the knife barrel; an empty or unlisted id
// gives originalBarrelName.
Ref<QorSprite> CreateMainWeaponBarrel(std::string_view mainWeaponId, const std::string& originalBarrelName) {
    for (const auto& [weaponId, barrel] : WeaponBarrels) {
        if (weaponId == mainWeaponId) return Make<QorSprite>(std::string(barrel));
    }
    return Make<QorSprite>(originalBarrelName);
}

}  // namespace TankDecoConfig

}  // namespace Game
