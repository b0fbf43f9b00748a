#pragma once

#include <optional>

#include "defence/battle_rewards.h"
#include "defence/offer_popups.h"

namespace Game {

/// The result of a mission with what it has earned, and under it the offer to earn that a second time. It only shows
/// the figures: the battle hears through the triggers when the offer is taken.
class MissionEndPopup final : public DialogWithOffer {
public:
    /// A lost mission has no completion bonus.
    MissionEndPopup(Loot earned, std::optional<Loot> completionBonus, bool showVideoRewardsPopup);

    void SwitchBtnsTouchable(bool yesOrNo);

private:
    void AfterPopup() override;

    void AddEarnedSection(Loot earned, const char* titleKey);
    Ref<Column> AddBonusSection(const char* titleKey, Loot bonus, Color textColor);
    void AdjustContent();
    void OnOk();
    void ShowExtraReward();
    void FadeInExtraReward();

    const Color _color;
    Ref<NineGridContainer> _frame;
    /// From the top. The last is the offer's extra reward, hidden until that is taken.
    std::vector<Ref<Column>> _sections;
    Ref<IconTextButton> _okBtn;
};

}  // namespace Game
