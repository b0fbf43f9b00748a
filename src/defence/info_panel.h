#pragma once

#include "display/nine_grid_container.h"

namespace Game {

class CurrencyRow;
class QorFontLabel;

/// The dashboard's panel with what the player owns: the currencies and the rank in its first row, the score in its
/// second. The counters roll toward the saved figures.
class InfoPanel final : public NineGridContainer {
public:
    explicit InfoPanel(float width);

    void TickGoldCoins(bool updateImmediately);
    void TickTStones(bool updateImmediately);
    void TickScore(bool updateImmediately);
    /// The rank on display only ever rises. True when it has.
    bool DisplayRank(int rank);
    /// For a new language.
    void RefreshLabels();

    /// One frame of rolling. Rising gold clinks on the frames that allow it.
    void UpdateGoldCoinTStoneAndScore(bool mayClink);

private:
    struct Counter {
        int Shown = 0;
        int Target = 0;

        void Aim(int target, bool jump);
        /// False at rest.
        bool Roll(float rate);
    };

    Ref<QorFontLabel> AddLabel(const std::string& text, float anchorX, Vector2 position);
    void ShowCounters();

    Counter _goldCoins;
    Counter _tStones;
    Counter _score;
    int _rank = -1;
    Ref<QorFontLabel> _myOwnTitleLabel;
    Ref<QorFontLabel> _myScoreTitleLabel;
    Ref<CurrencyRow> _currencies;
    Ref<QorFontLabel> _rankLabel;
    Ref<QorFontLabel> _scoreLabel;
};

}  // namespace Game
