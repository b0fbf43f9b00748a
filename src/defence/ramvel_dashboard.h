#pragma once

#include "display/stateful_nodes.h"

namespace Game {

class GlowLabel;
class InfoPanel;
class ValueDisplayBar;
struct RamvelCommand;

/// The castle defence's head-up display: the wall's hit points and the mission's number at the top, the player's
/// belongings at the bottom. It shows what the triggers tell it, and eases every change.
class RamvelDashboard final : public StatefulContainer {
public:
    RamvelDashboard();

private:
    class ActivateState;

    void Apply(const RamvelCommand& command);
    void DisplayHpBar(float hp, float maxHp);
    void DisplayRank(bool updateImmediately);
    /// One frame of each part's way to where it was last sent.
    void Ease();

    Ref<ValueDisplayBar> _hpBar;
    Ref<GlowLabel> _missionLabel;
    Ref<InfoPanel> _infoPanel;
    float _targetHpBarWidth = 0;
    bool _isMissionLabelIn = false;
    bool _isInfoPanelRisen = false;
};

}  // namespace Game
