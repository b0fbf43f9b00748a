/*
 * Describes tank looks as compile-time constants and declares the functions that make records,
 * store goods and barrel sprites from them. A look holds two enumerators and two string views, and
 * sprite names are formatted only when it is converted to a TankDecoModel. The macro writes out a
 * colour with the fourteen eyes, and the ninja and samurai looks add a barrel and a helmet.
 * TankDecoModel is only declared here, so code that converts a look needs its full definition.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "data/game_namespace.h"

namespace QorLib {
class QorSprite;
class SecureString;
}  // namespace QorLib

namespace Game {

struct TankDecoModel;

// The values index ColorNames in the .cpp, so a new colour needs its name at the same place there,
// and a RAMVEL_TANK_LOOKS line for its constants.
enum class TankColor { Red, Yellow, Green, Blue, Pink, Brown, Black, Gray, DarkGreen };

// The values index EyeNames, and All() casts 0 to 13 back to this type, so the numbering must stay
// without gaps.
enum class TankEye {
    Normal,
    Angry,
    AngryWhiteEye,
    Thunder,
    Blind,
    Evil,
    Spawn,
    Glasses,
    GoldGlasses,
    OrangeGlasses,
    Spooky,
    GreenLine,
    Squint,
    AngryEyeBrows
};

/// One of the game's looks. Every colour goes with every eye. It converts to the record that tanks and saves use.
struct TankLook {
    TankColor Color;
    TankEye Eye;
    /// Empty for the colour's own.
    std::string_view Barrel = {};
    // Empty for none: the turret then adds no helmet sprite.
    std::string_view Helmet = {};

    TankDecoModel Model() const;
    // Implicit, so that a look can stand where a TankDecoModel is taken, as in StoreSells().
    operator TankDecoModel() const;
};

namespace TankDecoConfig {

// These view string literals, which last as long as the program. A look keeps only the view, so
// other text put into one must outlive it.
inline constexpr std::string_view ShurikenBarrel = "tank_barrel_shuriken0000";
inline constexpr std::string_view KnifeBarrel = "tank_barrel_knife0000";
inline constexpr std::string_view NinjaHelmet = "tank_helmet_ninja0000";
inline constexpr std::string_view SamuraiHelmet = "tank_helmet_samurai0000";
inline constexpr std::string_view BlueHornHelmet = "tank_helmet_blueHorn0000";

// Each look is named by its colour and then its eye: `GreenNormal`, `BlackOrangeGlasses`.
#define RAMVEL_TANK_LOOKS(Color)                                                              \
    inline constexpr TankLook Color##Normal{TankColor::Color, TankEye::Normal};               \
    inline constexpr TankLook Color##Angry{TankColor::Color, TankEye::Angry};                 \
    inline constexpr TankLook Color##AngryWhiteEye{TankColor::Color, TankEye::AngryWhiteEye}; \
    inline constexpr TankLook Color##Thunder{TankColor::Color, TankEye::Thunder};             \
    inline constexpr TankLook Color##Blind{TankColor::Color, TankEye::Blind};                 \
    inline constexpr TankLook Color##Evil{TankColor::Color, TankEye::Evil};                   \
    inline constexpr TankLook Color##Spawn{TankColor::Color, TankEye::Spawn};                 \
    inline constexpr TankLook Color##Glasses{TankColor::Color, TankEye::Glasses};             \
    inline constexpr TankLook Color##GoldGlasses{TankColor::Color, TankEye::GoldGlasses};     \
    inline constexpr TankLook Color##OrangeGlasses{TankColor::Color, TankEye::OrangeGlasses}; \
    inline constexpr TankLook Color##Spooky{TankColor::Color, TankEye::Spooky};               \
    inline constexpr TankLook Color##GreenLine{TankColor::Color, TankEye::GreenLine};         \
    inline constexpr TankLook Color##Squint{TankColor::Color, TankEye::Squint};               \
    inline constexpr TankLook Color##AngryEyeBrows { TankColor::Color, TankEye::AngryEyeBrows }

// The argument must be the enumerator's exact name, since it is pasted into the constants: Red
// gives RedNormal to RedAngryEyeBrows.
RAMVEL_TANK_LOOKS(Red);
RAMVEL_TANK_LOOKS(Yellow);
RAMVEL_TANK_LOOKS(Green);
RAMVEL_TANK_LOOKS(Blue);
RAMVEL_TANK_LOOKS(Pink);
RAMVEL_TANK_LOOKS(Brown);
RAMVEL_TANK_LOOKS(Black);
RAMVEL_TANK_LOOKS(Gray);
RAMVEL_TANK_LOOKS(DarkGreen);

#undef RAMVEL_TANK_LOOKS

inline constexpr TankLook RedAngryEyebrows = RedAngryEyeBrows;
inline constexpr TankLook Default = DarkGreenNormal;
// Written out in full, because the macro's looks leave Barrel and Helmet empty.
inline constexpr TankLook DefaultNinja{TankColor::Black, TankEye::Glasses, ShurikenBarrel, NinjaHelmet};
inline constexpr TankLook EnemyKingNinja{TankColor::Black, TankEye::OrangeGlasses, ShurikenBarrel, BlueHornHelmet};
inline constexpr TankLook DefaultSamurai{TankColor::Gray, TankEye::AngryEyeBrows, KnifeBarrel, SamuraiHelmet};
inline constexpr TankLook EnemyKingSamurai{TankColor::Gray, TankEye::AngryWhiteEye, KnifeBarrel, SamuraiHelmet};

/// The colour with each of the eyes.
std::vector<TankDecoModel> All(TankColor color);

/// The store's tanks, each a serialized `StoreTankProductModel`.
std::vector<SecureString> StoreSells();

TankDecoModel Create(std::string eye, std::string barrel, std::string head, std::string body, std::string helmet);

/// Knives and shurikens have a barrel of their own, whatever the look says.
Ref<QorSprite> CreateMainWeaponBarrel(std::string_view mainWeaponId, const std::string& originalBarrelName);

}  // namespace TankDecoConfig

}  // namespace Game
