#pragma once

#include <array>
#include <string>

#include "data/game_namespace.h"
#include "data/weapon_kinds.h"
#include "framework/qor_nodes.h"

namespace Game {

/// A frame of any size, centred on its origin: the corners keep their size while the edges and the centre stretch.
class NineGridContainer : public QorContainer {
public:
    static constexpr const char* BlueFrame = "ngd_frameBlue";
    static constexpr const char* GrayFrame = "ngd_frameGray";
    static constexpr const char* BrownFrame = "ngd_frameBrown";
    static constexpr const char* GreenFrame = "ngd_frameGreen";
    static constexpr const char* RedFrame = "ngd_frameRed";
    static constexpr const char* PureBlackFrame = "ngd_framePureBlack";

    /// Loads the six frames, at start-up.
    static void Init();

    static Ref<NineGridContainer> CreateDefault(float width, float height);
    /// In the colour of that kind of weapon, and as small as a frame can be.
    static Ref<NineGridContainer> CreateByWepCategory(RamvelWeaponCategory category);

    explicit NineGridContainer(const std::string& imageName, float preferredWidth = 0, float preferredHeight = 0);

    /// Never less than the corners need. The node's scale is not counted.
    float Width() const;
    float Height() const;
    void SetWidth(float width);
    void SetHeight(float height);
    void SetWidthHeight(float width, float height);

protected:
    void Draw(DrawList& list, const Transform& toStage, float alpha) override;

private:
    std::array<Element, 9> _slices;  ///< Row by row from the top-left corner.
    Vector2 _centerSize;
};

}  // namespace Game
