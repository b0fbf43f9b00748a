#pragma once

#include <array>
#include <vector>

#include "platform/image.h"

namespace QorLib {

/// Scales a picture down as its rows pass through. Each new pixel is the average of the area that it covers.
class RowReducer {
public:
    /// `to` is nowhere larger than `from`.
    RowReducer(Vector2Int from, Vector2Int to, RowSink output);

    void operator()(PixelRow row);

private:
    using Sum = std::array<float, 4>;

    /// What an old row or column gives to the new one in which it starts, and to the one after that.
    struct Share {
        size_t Index = 0;
        float Here = 0;
        float Next = 0;
    };

    static std::vector<Share> Divide(int from, int to);
    void AddRow(PixelRow row, float weight);
    void FinishRow();

    std::vector<Share> _columns;
    std::vector<Share> _rows;
    size_t _rowsTaken = 0;
    /// The row in the making: at the old width, at the new one, and rounded.
    std::vector<Sum> _wide;
    std::vector<Sum> _narrow;
    std::vector<uint8_t> _finished;
    RowSink _output;
};

}  // namespace QorLib
