/*
 * Shows the player's rank, currencies and score, and lets changed amounts roll to their new
 * values. The Tick methods copy the saved amounts into the counters' targets, and
 * UpdateGoldCoinTStoneAndScore moves the shown values one step towards them. It has to be called
 * again and again, since nothing rolls between the calls.
 */
#include "defence/info_panel.h"

#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "defence/currency_row.h"
#include "display/font_label_factory.h"
#include "display/qor_sound_effect_manager.h"
#include "framework/i18n.h"

namespace Game {
namespace {

constexpr float PanelHeight = 160;
constexpr float PaddingH = 24;
constexpr float TitleGap = 8;
constexpr float FirstRowY = 48;
// With a font size of 28 the step is 14 + 10 = 24, so the rows and the separator lie at 48, 24 and
// 0.
constexpr float RowStep = Constants::FontSize28 / 2.0f + 10;
constexpr float SeparatorY = FirstRowY - RowStep;
constexpr float SecondRowY = SeparatorY - RowStep;
constexpr size_t SeparatorLength = 61;

constexpr float RollRate = 0.2f;
/// A fortune is counted out more slowly.
constexpr int Fortune = 500;
constexpr float FortuneRollRate = 0.08f;

float AfterTitle(const QorFontLabel& title) { return title.X() + title.TextRect().width + TitleGap; }

}  // namespace

void InfoPanel::Counter::Aim(int target, bool jump) {
    Target = target;
    // Without a jump the shown value stays behind, and Roll brings it to the target step by step.
    if (jump) Shown = target;
}

// False means that the counter was already at rest, which spares the caller from writing the
// labels again.
bool InfoPanel::Counter::Roll(float rate) {
    if (Shown == Target) return false;
    Shown = MathUtils::SrcFollowTarget(Shown, Target, rate);
    return true;
}

InfoPanel::InfoPanel(float width) : NineGridContainer(BrownFrame, width, PanelHeight) {
    _currencies = AddChild(Make<CurrencyRow>(GameColors::BrownText, CurrencyIcons{.Scale = 0.275f}));
    _currencies->SetY(FirstRowY);
    _rankLabel = AddLabel(" ", 1, {width / 2 - PaddingH, FirstRowY});
    // The shift is worked out once, from the blank's width. Later rank texts keep this right edge
    // and grow to the left.
    _rankLabel->SetX(_rankLabel->X() - _rankLabel->TextRect().width / 2);
    AddLabel(std::string(SeparatorLength, '-'), 0.5f, {0, SeparatorY});
    _scoreLabel = AddLabel("0", 0, {0, SecondRowY});
    // Comes last, because it also places the currencies and the score, which must exist by then.
    RefreshLabels();
}

Ref<QorFontLabel> InfoPanel::AddLabel(const std::string& text, float anchorX, Vector2 position) {
    auto label = AddChild(FontLabelFactory::Default(text, Constants::FontSize28, GameColors::BrownText));
    label->SetAnchor(anchorX, 0.5f);
    label->SetPosition(position);
    return label;
}

void InfoPanel::RefreshLabels() {
    // New labels, because each keeps the font of the language that it was made in.
    _myOwnTitleLabel.DisposeAndReset();
    _myScoreTitleLabel.DisposeAndReset();
    // Positions count from the panel's centre: a width of 600 gives 24 - 300 = -276.
    const float left = PaddingH - Width() / 2;
    _myOwnTitleLabel = AddLabel(I18N::Translate("MyOwn"), 0, {left, FirstRowY});
    _myScoreTitleLabel = AddLabel(I18N::Translate("MyScore"), 0, {left, SecondRowY});
    // A title's width depends on the language, so the amounts behind the titles are placed anew.
    _currencies->SetX(AfterTitle(*_myOwnTitleLabel));
    _scoreLabel->SetX(AfterTitle(*_myScoreTitleLabel));
}

bool InfoPanel::DisplayRank(int rank) {
    // The shown rank only rises. An equal or lower one changes nothing and returns false.
    if (rank <= _rank) return false;
    _rank = rank;
    _rankLabel->SetText("Lv." + std::to_string(rank));
    return true;
}

void InfoPanel::TickGoldCoins(bool updateImmediately) {
    _goldCoins.Aim(PlayerPrefsManager::GoldCoins(), updateImmediately);
    ShowCounters();
}

void InfoPanel::TickTStones(bool updateImmediately) {
    _tStones.Aim(PlayerPrefsManager::TStones(), updateImmediately);
    ShowCounters();
}

void InfoPanel::TickScore(bool updateImmediately) {
    _score.Aim(PlayerPrefsManager::TotalScore(), updateImmediately);
    ShowCounters();
}

void InfoPanel::UpdateGoldCoinTStoneAndScore(bool mayClink) {
    // Tested before the roll, so coins clink while they are being gained and stay silent when
    // spent.
    if (mayClink && _goldCoins.Shown < _goldCoins.Target) QorSoundEffectManager::Instance().PlaySound("snd_coin");
    // The target decides, not the distance to it: 500 coins still roll at 0.2, and 501 at 0.08.
    bool hasRolled = _goldCoins.Roll(_goldCoins.Target > Fortune ? FortuneRollRate : RollRate);
    // With |= each counter takes its step, where || would skip the rest once one had rolled.
    hasRolled |= _tStones.Roll(RollRate);
    hasRolled |= _score.Roll(RollRate);
    if (hasRolled) ShowCounters();
}

void InfoPanel::ShowCounters() {
    _currencies->SetAmounts(_goldCoins.Shown, _tStones.Shown);
    _scoreLabel->SetText(std::to_string(_score.Shown));
}

}  // namespace Game
