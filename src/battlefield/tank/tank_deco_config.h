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

enum class TankColor { Red, Yellow, Green, Blue, Pink, Brown, Black, Gray, DarkGreen };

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
    std::string_view Helmet = {};

    TankDecoModel Model() const;
    operator TankDecoModel() const;
};

namespace TankDecoConfig {

inline constexpr std::string_view ShurikenBarrel = "tank_barrel_shuriken0000";
inline constexpr std::string_view KnifeBarrel = "tank_barrel_knife0000";
inline constexpr std::string_view NinjaHelmet = "tank_helmet_ninja0000";
inline constexpr std::string_view SamuraiHelmet = "tank_helmet_samurai0000";
inline constexpr std::string_view BlueHornHelmet = "tank_helmet_blueHorn0000";

inline constexpr TankLook YellowAngry{TankColor::Yellow, TankEye::Angry};
inline constexpr TankLook YellowSquint{TankColor::Yellow, TankEye::Squint};
inline constexpr TankLook GreenNormal{TankColor::Green, TankEye::Normal};
inline constexpr TankLook GreenAngry{TankColor::Green, TankEye::Angry};
inline constexpr TankLook GreenAngryWhiteEye{TankColor::Green, TankEye::AngryWhiteEye};
inline constexpr TankLook GreenThunder{TankColor::Green, TankEye::Thunder};
inline constexpr TankLook GreenGoldGlasses{TankColor::Green, TankEye::GoldGlasses};
inline constexpr TankLook BlueAngry{TankColor::Blue, TankEye::Angry};
inline constexpr TankLook BlueGreenLine{TankColor::Blue, TankEye::GreenLine};
inline constexpr TankLook BrownAngry{TankColor::Brown, TankEye::Angry};
inline constexpr TankLook BrownEvil{TankColor::Brown, TankEye::Evil};
inline constexpr TankLook BlackAngry{TankColor::Black, TankEye::Angry};
inline constexpr TankLook BlackOrangeGlasses{TankColor::Black, TankEye::OrangeGlasses};
inline constexpr TankLook GrayAngry{TankColor::Gray, TankEye::Angry};
inline constexpr TankLook DarkGreenNormal{TankColor::DarkGreen, TankEye::Normal};
inline constexpr TankLook DarkGreenAngry{TankColor::DarkGreen, TankEye::Angry};
inline constexpr TankLook DarkGreenAngryWhiteEye{TankColor::DarkGreen, TankEye::AngryWhiteEye};
inline constexpr TankLook DarkGreenBlind{TankColor::DarkGreen, TankEye::Blind};
inline constexpr TankLook DarkGreenSpawn{TankColor::DarkGreen, TankEye::Spawn};
inline constexpr TankLook DarkGreenSquint{TankColor::DarkGreen, TankEye::Squint};

inline constexpr TankLook Default = DarkGreenNormal;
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
