#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

namespace Fuzz {

// Every target defines these two.
std::vector<std::string> Seeds();
void Run(std::string_view input);

/// Ends the run as a finding unless it holds.
void Require(bool holds, const char* what);

/// Seeds for a target that reads its input as choices, where any bytes make sense.
std::vector<std::string> Noise(int count, size_t length);

/// An input, read as a series of decisions. Once it is used up, each takes its first answer.
class Choices {
public:
    explicit Choices(std::string_view input) : _data(reinterpret_cast<const uint8_t*>(input.data()), input.size()) {}

    bool HasMore() { return _data.remaining_bytes() > 0; }
    int Between(int least, int most) { return _data.ConsumeIntegralInRange(least, most); }
    bool OneIn(int count) { return Between(1, count) == count; }

    template <class List>
    auto Among(const List& list) {
        return list.begin()[Between(0, static_cast<int>(list.size()) - 1)];
    }
    template <class T>
    T Among(std::initializer_list<T> list) {
        return Among<std::initializer_list<T>>(list);
    }

    // Mostly within the range, and now and then extreme or anything at all.
    int Int(int least, int most);
    float Float(float least, float most);
    /// Mostly `usual`.
    std::string Text(std::string usual);
    std::string Bytes() { return _data.ConsumeRandomLengthString(64); }

private:
    FuzzedDataProvider _data;
};

}  // namespace Fuzz
