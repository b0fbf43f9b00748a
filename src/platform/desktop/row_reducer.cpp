/*
 * Shrinks a picture by averaging areas while its rows stream through. Each old row is added to
 * _wide by its vertical share; after the last one that starts in the current new row, FinishRow
 * squeezes _wide into _narrow, rounds it and hands it on. Rows must come in order, and one too
 * many makes at() throw.
 */
#include "platform/desktop/row_reducer.h"

#include <algorithm>

namespace QorLib {
namespace {

void AddWeighted(std::array<float, 4>& sum, const std::array<float, 4> pixel, float weight) {
    sum = {sum[0] + pixel[0] * weight, sum[1] + pixel[1] * weight, sum[2] + pixel[2] * weight,
           sum[3] + pixel[3] * weight};
}

}  // namespace

RowReducer::RowReducer(Vector2Int from, Vector2Int to, RowSink output)
    : _columns(Divide(from.x, to.x)),
      _rows(Divide(from.y, to.y)),
      _wide(from.x),
      _narrow(to.x),
      _finished(to.x * size_t{4}),
      _output(std::move(output)) {}

void RowReducer::operator()(PixelRow row) {
    const Share share = _rows.at(_rowsTaken++);
    AddRow(row, share.Here);
    if (_rowsTaken == _rows.size() || _rows[_rowsTaken].Index != share.Index) FinishRow();
    // Only after FinishRow, which empties _wide: this part belongs to the next new row.
    if (share.Next > 0) AddRow(row, share.Next);
}

std::vector<RowReducer::Share> RowReducer::Divide(int from, int to) {
    // Measured so that an old pixel is `to` long and a new one `from`.
    const auto weight = [&](int length) { return static_cast<float>(length) / static_cast<float>(from); };
    std::vector<Share> shares;
    for (int start = 0; start < from * to; start += to) {
        // From 3 to 2, the old pixels start at 0, 2 and 4 and new ones are 3 long. The shares are
        // (0, 2/3, 0), (0, 1/3, 1/3) and (1, 2/3, 0), so each new pixel's weights add up to 1.
        const int here = std::min(to, from - start % from);
        shares.push_back({static_cast<size_t>(start / from), weight(here), weight(to - here)});
    }
    return shares;
}

void RowReducer::AddRow(PixelRow row, float weight) {
    const auto channel = [&](size_t index) { return static_cast<float>(row[index]); };
    size_t first = 0;
    for (Sum& sum : _wide) {
        AddWeighted(sum, {channel(first), channel(first + 1), channel(first + 2), channel(first + 3)}, weight);
        first += 4;
    }
}

void RowReducer::FinishRow() {
    std::ranges::fill(_narrow, Sum{0.5f, 0.5f, 0.5f, 0.5f});  // So that cutting off the fraction rounds.
    for (size_t x = 0; x < _columns.size(); ++x) {
        const Share share = _columns[x];
        AddWeighted(_narrow[share.Index], _wide[x], share.Here);
        // The last column ends exactly with the last new pixel, so its Next is 0 and this test
        // keeps the index in range.
        if (share.Next > 0) AddWeighted(_narrow[share.Index + 1], _wide[x], share.Next);
    }
    std::ranges::fill(_wide, Sum{});

    auto next = _finished.begin();
    for (const Sum& sum : _narrow) {
        for (const float channel : sum) *next++ = static_cast<uint8_t>(channel);
    }
    _output(_finished);
}

}  // namespace QorLib
