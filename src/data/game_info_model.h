#pragma once

#include <string>
#include <vector>

#include "data/serializable.h"
#include "framework/i18n.h"

namespace Game {

/// What the publisher has to tell the players.
struct GameInfoModel : QorAbstractSerializable<GameInfoModel> {
    /// Numbers joined by dots; may be empty.
    std::string publishedVer;
    /// By language number.
    std::vector<std::string> news;

    /// Empty when there is none in that language.
    std::string GetLocalNews(AvailableLanguage language) const {
        const auto index = static_cast<size_t>(language);
        return index < news.size() ? news[index] : "";
    }

    bool operator==(const GameInfoModel&) const = default;
};

}  // namespace Game
