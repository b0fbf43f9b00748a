/*
 * Walks the visible part of the node tree from the stage down and gathers the text and stage box
 * of each label in view.
 */
#include "display/shown_labels.h"

#include "display/qor_font_label.h"
#include "scene/stage.h"

namespace Game {

Rect StageBounds(const Node& node, Rect local) {
    const Transform toStage = node.GlobalTransform();
    const Vector2 across = toStage.XAxis * local.width;
    const Vector2 up = toStage.YAxis * local.height;
    // A box of 40 by 20 turned by 90 degrees has sides (0, 40) and (-20, 0), so it becomes 20 by
    // 40.
    const Vector2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vector2 corner = toStage.Apply(local.Center()) - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

namespace {

bool IsInView(Rect bounds) {
    return bounds.width > 0 && bounds.height > 0 && bounds.x < Stage::HalfWidth && bounds.Right() > -Stage::HalfWidth &&
           bounds.y < Stage::HalfHeight && bounds.Top() > -Stage::HalfHeight;
}

void Collect(const Node& node, std::vector<ShownLabel>& shown) {
    // A hidden parent ends the walk for its whole subtree, so each node need only test itself.
    if (!node.IsVisible() || node.Alpha() <= 0) return;
    if (const auto* label = dynamic_cast<const QorFontLabel*>(&node)) {
        if (const Rect bounds = StageBounds(*label, label->TextRect()); IsInView(bounds))
            shown.push_back({label->Text(), bounds});
    }
    for (const Ref<Node>& child : node.Children()) Collect(*child, shown);
}

}  // namespace

std::vector<ShownLabel> ShownLabels() {
    std::vector<ShownLabel> shown;
    Collect(Stage::Instance(), shown);
    return shown;
}

}  // namespace Game
