#pragma once

#include <limits>
#include <string_view>

#include "core/color.h"
#include "core/geometry.h"
#include "data/game_namespace.h"

namespace Game {

namespace Constants {

/// No tile. It is next to the lowest int, so test for it before any arithmetic.
inline constexpr Vector2Int Vector2IntDummy{-2147483647, -2147483647};
/// No position.
inline constexpr Vector2 Vector2Dummy{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};

/// What is posted here goes to the other players.
inline constexpr std::string_view ToAllTopicId = "_2oTPC_";
/// The root's topic, for commands to the game as a whole.
inline constexpr std::string_view QorGameTopicId = "_qor_game_topic_id_";

inline constexpr int FPS = 60;
inline constexpr float MSPF = 16.6666f;
inline constexpr float Proportion = 0.562f;

inline constexpr int FontSize20 = 20, FontSize24 = 24, FontSize28 = 28, FontSize32 = 32, FontSize36 = 36,
                     FontSize40 = 40, FontSize44 = 44, FontSize48 = 48, FontSize52 = 52, FontSize56 = 56,
                     FontSize60 = 60;

/// Points a millisecond. Every speed is a multiple of it.
inline constexpr float UnitSpeed = 0.1535f;

// Energy gained in a frame by a standing tank, a moving tank and a weapon button.
inline constexpr float EnIdleIncreasePerFrame = 0.1111f;
inline constexpr float EnMoveIncreasePerFrame = 0.0277f;
inline constexpr float EnRamvelIncreasePerFrame = 0.0555f;

// Easing rates, and the distances at which an easing snaps.
inline constexpr float ActorDialogRate = 0.7f;
inline constexpr float DramaCameraRate = 0.25f;
inline constexpr float DefaultRate = 0.2f;
inline constexpr float DefaultMinDis = 0.1f;
inline constexpr float DefaultAlphaMinDis = 0.005f;

inline bool IsTheSame(float a, float b, float tolerance) { return std::abs(a - b) < tolerance; }
inline bool IsTheSame(Vector2 a, Vector2 b, float tolerance) { return Distance(a, b) <= tolerance; }

}  // namespace Constants

namespace GameColors {

inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Transparent{0, 0, 0, 0};
inline constexpr Color DarkBrown = Color::FromHex(0x4E3434);
inline constexpr Color LightBrown = Color::FromHex(0xDBBE9B);
inline constexpr Color Green = Color::FromHex(0x66CC33);
inline constexpr Color Blue = Color::FromHex(0x64B7FF);
inline constexpr Color Yellow = Color::FromHex(0xFFCC00);
inline constexpr Color Orange = Color::FromHex(0xFF9900);
inline constexpr Color CoverBg = Color::FromHex(0xF1ECE8);

// For text on the frame of the same hue.
inline constexpr Color GreenText = Color::FromHex(0x8D8868);
inline constexpr Color BlueText = Color::FromHex(0x5B7799);
inline constexpr Color BrownText = Color::FromHex(0x675347);
inline constexpr Color GrayText = Color::FromHex(0x666666);
inline constexpr Color RedText = Color::FromHex(0xB3473C);

}  // namespace GameColors

}  // namespace Game
