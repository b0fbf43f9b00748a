/*
 * Builds the dialog that ends a mission as a stack of text sections in a frame, and handles the
 * offer to pay the same loot again. The constructor fills `_sections` from the top down and puts
 * the offer's extra reward at the end; AdjustContent then sizes the frame around the sections that
 * show. Taking the offer fires the trigger, sends the panel away and, once the dialog has glided
 * back, reveals that last section. The OK button takes the same way back through WithdrawOffer,
 * but closes the dialog on arrival.
 */
#include "defence/mission_end_popup.h"

#include "defence/currency_row.h"
#include "display/easing.h"
#include "display/font_label_factory.h"
#include "display/icon_text_button.h"
#include "framework/i18n.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr float FrameWidth = 640;
constexpr float WideGap = 32;
// When the offer panel climbs by 10, the dialog gives way by 4.
constexpr float FollowShare = 0.4f;
constexpr size_t SeparatorLength = 38;
/// From the end of an amount to the start of its "+" label, which sits a little below the line.
constexpr Vector2 PlusLabelOffset{12, -18};

/// All loot is paid out twice, which these icons say with a mark.
constexpr CurrencyIcons DoubledIcons{"img_goldCoinx20000", "img_tStonex20000", 0.5f};

Ref<QorFontLabel> MakeLine(const std::string& text, Color color, int fontSize = Constants::FontSize28) {
    return FontLabelFactory::CreateFixedWidth(text, fontSize, color);
}

std::string Plus(int amount) { return "+" + std::to_string(amount); }

/// Repeats an amount beside it: the second half of the payout. Answers how much room it takes after the amount.
float AddPlusLabel(Node& parent, const IconText& amount, Color color) {
    const auto label = parent.AddChild(
        FontLabelFactory::CreateDefaultGlow("+" + amount.Text(), Constants::FontSize28, color, GameColors::White));
    label->SetAnchor(0, 0.5f);
    // The left anchor makes this the label's left edge. An amount at x 0 that is 50 wide gets its
    // label at x 62, and the returned room is 12 plus the label's width.
    label->SetPosition(amount.GetPosition() + Vector2{amount.Width(), 0} + PlusLabelOffset);
    return PlusLabelOffset.x + label->Width();
}

class VideoRewardsMissionEndPopup final : public OfferPanel {
public:
    VideoRewardsMissionEndPopup(Loot extra, const std::string& frameName, Color color)
        : OfferPanel(frameName, FrameWidth, I18N::Translate("EarnTwiceMissionRewardWithoutWatchVideo"), color) {
        // The figures have to be in place before FinishLayout, which measures the content to size
        // the panel and to set where it starts and rests.
        const auto row = Content().Append(Make<CurrencyRow>(color), GapV);
        row->SetTexts(Plus(extra.GoldCoins), Plus(extra.TStones));
        row->CenterOn(0);
        FinishLayout(I18N::Translate("GetImmediately"), GapV / 2);
    }
};

}  // namespace

MissionEndPopup::MissionEndPopup(Loot earned, std::optional<Loot> completionBonus, bool showVideoRewardsPopup)
    : DialogWithOffer(ExtendType::CenterVertical, FollowShare),
      _color(completionBonus ? GameColors::BlueText : GameColors::GrayText) {
    const char* frameName = completionBonus ? NineGridContainer::BlueFrame : NineGridContainer::GrayFrame;
    _frame = AddChild(Make<NineGridContainer>(frameName));

    AddEarnedSection(earned, completionBonus ? "MissionComplete" : "MissionFailed");
    if (completionBonus) AddBonusSection("MissionCompleteRewards", *completionBonus, _color);
    // The video pays `earned` once more, so the same figures go in. This section has to be added
    // last, because ShowExtraReward finds it with `_sections.back()`.
    AddBonusSection("RewardsForWatchingVideo", earned, GameColors::DarkBrown)->SetVisible(false);

    _okBtn = AddChild(IconTextButton::CreateText(I18N::Translate("OK"), frameName, _color));
    // No press counts until AfterPopup turns the button on.
    SwitchBtnsTouchable(false);
    Hold(_okBtn->SignalRelease.Connect([this] { OnOk(); }));
    // Comes after the button and all the sections, since their heights decide the frame's.
    AdjustContent();

    if (!showVideoRewardsPopup) return;
    const auto offer = Make<VideoRewardsMissionEndPopup>(earned, frameName, _color);
    offer->OnVideoFinished(Guard([this] {
        // Goes out before the glide, so the payout does not depend on the animation. If OK is
        // pressed during the glide, its callback replaces this one and the dialog closes without
        // revealing the section.
        Triggers::Instance().TriggerWatchedVideo();
        WithdrawOffer([this] { ShowExtraReward(); });
    }));
    SetOffer(offer);
}

void MissionEndPopup::AddEarnedSection(Loot earned, const char* titleKey) {
    Column& section = *_sections.emplace_back(AddChild(Make<Column>()));
    section.Append(MakeLine(I18N::Translate(titleKey), _color, Constants::FontSize56), 0);
    section.Append(MakeLine(I18N::Translate("MissionReward"), _color), WideGap);

    const auto addAmount = [&](const char* captionKey, const char* iconName, int value, Color plusColor) {
        const auto amount =
            section.Append(MakeAmountText(iconName, std::to_string(value), _color, DoubledIcons.Scale), GapV);
        // AddChild instead of Append: the caption shares the amount's row, so it must not take up
        // one of its own. Its right edge ends GapH left of the section's middle.
        const auto caption = section.AddChild(MakeLine(I18N::Translate(captionKey), _color));
        caption->SetAnchor(1, 0.5f);
        caption->SetPosition(-GapH, amount->Y());
        AddPlusLabel(section, *amount, plusColor);
    };
    addAmount("EarnedGoldCoin", DoubledIcons.GoldCoin, earned.GoldCoins, GameColors::Yellow);
    addAmount("EarnedTStone", DoubledIcons.TStone, earned.TStones, GameColors::Green);
}

Ref<Column> MissionEndPopup::AddBonusSection(const char* titleKey, Loot bonus, Color textColor) {
    auto section = _sections.emplace_back(AddChild(Make<Column>()));
    section->Append(MakeLine(std::string(SeparatorLength, '-'), _color), GapV);
    section->Append(MakeLine(I18N::Translate(titleKey), textColor), GapV);

    const auto row = section->Append(Make<CurrencyRow>(textColor, DoubledIcons), GapV);
    row->SetAmounts(bonus.GoldCoins, bonus.TStones);
    // The T-Stones make way for the gold's label before they get their own.
    const float afterGoldCoins = AddPlusLabel(*row, row->GoldCoins(), GameColors::Yellow);
    row->SetRoomAfter(afterGoldCoins, 0);
    // The argument is worked out first, so the T-Stones' label is placed where the call above has
    // moved them. The gold's room is passed again because each call sets both.
    row->SetRoomAfter(afterGoldCoins, AddPlusLabel(*row, row->TStones(), GameColors::Green));
    // Waits until both labels have their room, as that changes the row's width.
    row->CenterOn(0);
    return section;
}

void MissionEndPopup::AdjustContent() {
    const auto shownHeight = [](const Column& section) { return section.IsVisible() ? section.Height() : 0; };
    // Leaving Padding aside, sections of 300 and 200 and a button of 60 give 500 + 32 + 60 = 592.
    // The sections then start at 296 and -4, and the button's centre lies at -204 - 32 - 30 =
    // -266. A hidden section adds nothing.
    float height = Padding + WideGap + _okBtn->Height() + Padding;
    for (const auto& section : _sections) height += shownHeight(*section);
    _frame->SetWidthHeight(FrameWidth, height);

    float top = height / 2 - Padding;
    for (const auto& section : _sections) {
        section->SetY(top);
        top -= shownHeight(*section);
    }
    _okBtn->SetY(top - WideGap - _okBtn->Height() / 2);
}

void MissionEndPopup::SwitchBtnsTouchable(bool yesOrNo) { _okBtn->SetEnabled(yesOrNo); }

void MissionEndPopup::AfterPopup() {
    SwitchBtnsTouchable(true);
    DialogWithOffer::AfterPopup();
}

void MissionEndPopup::OnOk() {
    // A second press during the glide would start the withdrawal over again.
    SwitchBtnsTouchable(false);
    WithdrawOffer([this] { Close(); });
}

void MissionEndPopup::ShowExtraReward() {
    // Must precede AdjustContent, which counts a hidden section as 0 high. The frame grows at
    // once, while the text starts at alpha 0 and fades in.
    _sections.back()->SetVisible(true);
    _sections.back()->SetAlpha(0);
    AdjustContent();
    Repeat(&MissionEndPopup::FadeInExtraReward);
}

void MissionEndPopup::FadeInExtraReward() {
    if (Easing::Fade(*_sections.back(), 1, 0.1f, 0.05f)) CancelRepeat(&MissionEndPopup::FadeInExtraReward);
}

}  // namespace Game
