#pragma once

#include "data/game_namespace.h"
#include "display/qor_font_label.h"

namespace Game {

/// Stacks a dialog's contents downward from its origin. Only a child's y is set, which is taken for its middle.
class Column final : public QorContainer {
public:
    /// From the origin to the lower edge of the last child.
    float Height() const { return _height; }

    template <class T>
    Ref<T> Append(Ref<T> child, float gapAbove) {
        const float height = HeightOf(*child);
        _height += gapAbove + height;
        child->SetY(height / 2 - _height);
        return AddChild(child);
    }

private:
    template <class T>
    static float HeightOf(const T& child) {
        if constexpr (requires { child.Height(); }) {
            return child.Height();
        } else {
            return child.TextRect().height;
        }
    }

    float _height = 0;
};

}  // namespace Game
