/*
 * Gives each outcome of a save a shared constant, which callers compare by its text.
 */
#pragma once

#include <string_view>

namespace Game {

/// The answer to a request to save.
struct GameResult {
    // Only declared here, because the struct is still incomplete inside its own body; the
    // definitions follow below it.
    static const GameResult Success, SaveGameModelError, SaveGameError, SaveGameNotAuthenticatedError,
        SaveGameNoDataChangedError;

    // Does not own its text; the constants view literals, which last as long as the program.
    std::string_view Msg;

    bool operator==(const GameResult&) const = default;
};

inline constexpr GameResult GameResult::Success{""};
inline constexpr GameResult GameResult::SaveGameModelError{"save game model is NotNull!"};
inline constexpr GameResult GameResult::SaveGameError{"save game error"};
inline constexpr GameResult GameResult::SaveGameNotAuthenticatedError{" player is not authenticated"};
inline constexpr GameResult GameResult::SaveGameNoDataChangedError{" no data changed, saving is not needed!"};

}  // namespace Game
