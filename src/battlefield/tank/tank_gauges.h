#pragma once

#include "data/game_namespace.h"
#include "framework/eight_way.h"
#include "framework/qor_nodes.h"

namespace Game {

class Tank;

/// The bars and markers that follow a tank. They lie on the map's interface layer, so that nothing covers them and the
/// tank's size does not scale them. Every tank has a bar for hit points; the rest is for the player's own.
class TankGauges {
public:
    explicit TankGauges(const Tank& tank);

    /// With what is left, from 0 to 1. The bar then asks to be shown for a while.
    void ShowHit(float hpShare);
    bool WasHitLately() const { return _frameCountOfDisplayingHpBar > 0; }
    void SetEnShare(float share);

    // Each shows its piece at the tank's place, or takes it off the map.
    void UpdateHpBarPos(bool isShow);
    void UpdateEnBarPos(bool isShow);
    void UpdateDirCirclePos(bool isShow, EightWay dir = EightWay::Center);
    void UpdateAimingGuideLineRotation(bool isShow);
    void HideAll();

private:
    class Bar final : public QorContainer {
    public:
        explicit Bar(const std::string& fillName);

        void SetShare(float share);

    private:
        Ref<QorSprite> _fill;
    };

    /// `index` is where it joins the layer; negative for the top. False when it is not shown.
    bool Place(Node* piece, bool isShow, float above = 0, int index = -1) const;

    const Tank& _tank;
    int _frameCountOfDisplayingHpBar = 0;
    Ref<Bar> _hpBar;
    Ref<Bar> _enBar;
    Ref<QorContainer> _dirCircle;
    Ref<QorSprite> _dirCirclePointer;
    Ref<QorSprite> _aimingGuideLine;
};

}  // namespace Game
