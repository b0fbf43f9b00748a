/*
 * Splits the display into targets and motion. Commands from the subscribed topic reach Apply
 * through ActivateState, and set the bar's target width, the two slide flags, the texts and the
 * panel's counters. On each frame the same state calls Ease, which moves the bar, the label and
 * the panel a step nearer, and then rolls the counters. A command can therefore arrive in
 * mid-motion and simply redirect it.
 */
#include "defence/ramvel_dashboard.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/commands.h"
#include "data/progress_formulas.h"
#include "defence/info_panel.h"
#include "display/color_squares.h"
#include "display/display_bar.h"
#include "display/easing.h"
#include "display/floating_display.h"
#include "display/font_label_factory.h"
#include "framework/game_camera.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr float Margin = 5;
constexpr float HpBarHeight = 32;
constexpr float HpBarBackgroundAlpha = 0.15f;
constexpr float SlowRate = 0.1f;
constexpr float SlideMinDis = 1;
constexpr int FramesPerClink = 4;

float MissionLabelX(bool isIn) {
    const GameCamera& camera = GameCamera::Default();
    // On a screen 1000 wide, the label's left edge is at -490 when in and at -1000 when out, half
    // a screen beyond the rim.
    return isIn ? 2 * Margin - camera.HalfWidth() : -camera.Width();
}

/// Pulled down, the panel shows only its first row.
float InfoPanelY(bool isRisen) { return (isRisen ? 16.0f : -32.0f) - GameCamera::Default().HalfHeight(); }

}  // namespace

class RamvelDashboard::ActivateState final : public QorState {
public:
    explicit ActivateState(RamvelDashboard& dashboard) : _dashboard(dashboard) {
        Bind(&ActivateState::ProcessRamvelCommand);
    }

private:
    Ref<IState> ProcessRamvelCommand(const RamvelCommand& command) {
        _dashboard.Apply(command);
        return Retain;
    }

    Ref<IState> OnEnterTime() override {
        _dashboard.Ease();
        // The flag comes up on one frame in four, which keeps rising gold from clinking on every
        // frame.
        _dashboard._infoPanel->UpdateGoldCoinTStoneAndScore(EveryNthFrame(FramesPerClink));
        return Retain;
    }

    RamvelDashboard& _dashboard;
};

RamvelDashboard::RamvelDashboard() : StatefulContainer(std::string(Triggers::RamvelDashboardTopicId)) {
    const GameCamera& camera = GameCamera::Default();
    const float width = camera.Width() - 2 * Margin;

    _hpBar = AddChild(Make<ValueDisplayBar>(width, HpBarHeight, ColorSquares::Green(), ColorSquares::Red(),
                                            ColorSquares::Black(), GameColors::White, GameColors::Black));
    _hpBar->Background().SetAlpha(HpBarBackgroundAlpha);
    _hpBar->SetTitleText("HP");
    _hpBar->SetPosition(Margin - camera.HalfWidth(), camera.HalfHeight() - Margin - HpBarHeight / 2);
    // Starts full: with the member's default of 0, Ease would drain the bar before the first
    // command.
    _targetHpBarWidth = _hpBar->MaxBarWidth();

    _missionLabel =
        AddChild(FontLabelFactory::CreateDefaultGlow("", Constants::FontSize28, GameColors::White, GameColors::Black));
    _missionLabel->SetAnchor(0, 0.5f);
    // Starts out of view, to match `_isMissionLabelIn`. A label 28 high has its centre (32 + 28) /
    // 2 + 5 = 35 below the bar's.
    _missionLabel->SetPosition(MissionLabelX(false),
                               _hpBar->Y() - (HpBarHeight + _missionLabel->Height()) / 2 - Margin);

    _infoPanel = AddChild(Make<InfoPanel>(width));
    _infoPanel->SetY(InfoPanelY(false));

    StatefulObj().Subscribe(Constants::QorGameTopicId);
    // Comes last, because the state works on the bar, the label and the panel made above.
    Activate(Make<ActivateState>(*this));
}

void RamvelDashboard::Apply(const RamvelCommand& command) {
    // The bar needs both figures; a command with just one leaves it alone.
    if (command.CastleWallHp && command.CastleWallMaxHp) DisplayHpBar(*command.CastleWallHp, *command.CastleWallMaxHp);
    // A negative number means that the command does not concern the mission.
    if (command.CurrentMissionNo >= 0) _missionLabel->SetText(fmt::format("MISSION {}", command.CurrentMissionNo));
    if (command.UpdateRankDisplaying) DisplayRank(command.UpdateImmediately);
    if (command.UpdateGoldCoinDisplaying) _infoPanel->TickGoldCoins(command.UpdateImmediately);
    if (command.UpdateTStoneDisplaying) _infoPanel->TickTStones(command.UpdateImmediately);
    if (command.UpdateScoreDisplaying) _infoPanel->TickScore(command.UpdateImmediately);
    // A command that says nothing about the panel or the label keeps their last direction.
    _isInfoPanelRisen = command.RiseOrPullDownMyInfoPanel.value_or(_isInfoPanelRisen);
    _isMissionLabelIn = command.MoveInOrOutMissionLabel.value_or(_isMissionLabelIn);
    if (command.RefreshLanguage) _infoPanel->RefreshLabels();
}

void RamvelDashboard::DisplayHpBar(float hp, float maxHp) {
    // `maxHp` must be above 0. With 30.2 of 120 the bar aims at about a quarter and the text reads
    // "31 / 120"; rounding up keeps a wall with 0.4 left from showing 0. The clamp holds for the
    // bar, not for the text.
    _targetHpBarWidth = std::clamp(hp / maxHp, 0.0f, 1.0f) * _hpBar->MaxBarWidth();
    _hpBar->SetValueText(fmt::format("{} / {}", static_cast<int>(std::ceil(hp)), static_cast<int>(maxHp)));
}

void RamvelDashboard::DisplayRank(bool updateImmediately) {
    // The panel is asked first, so the rank is updated in either case. The cheer is left out if
    // the rank has not risen or the command wants no animation.
    if (!_infoPanel->DisplayRank(RamvelPlayerRankManager::CurrentRank()) || updateImmediately) return;
    const GameCamera& camera = GameCamera::Default();
    const auto cheer =
        FontLabelFactory::CreateDefaultGlow("LEVEL UP", Constants::FontSize32, GameColors::Red, GameColors::White);
    Make<FloatingDisplay>(cheer, *this)->At({camera.HalfWidth() - 100, -camera.HalfHeight()}).Up();
}

void RamvelDashboard::Ease() {
    // Step changes a float in place, so the width is taken out of the bar and put back.
    float barWidth = _hpBar->BarWidth();
    Easing::Step(barWidth, _targetHpBarWidth);
    _hpBar->SetBarWidth(barWidth);

    Easing::GlideX(*_missionLabel, MissionLabelX(_isMissionLabelIn), SlowRate, SlideMinDis);
    const float panelRate = _isInfoPanelRisen ? SlowRate : Constants::DefaultRate;
    Easing::GlideY(*_infoPanel, InfoPanelY(_isInfoPanelRisen), panelRate, SlideMinDis);
}

}  // namespace Game
