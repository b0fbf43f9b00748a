#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/random_utils.h"

namespace QorLib::ListUtils {

template <class List, class Element>
bool Contains(const List& list, const Element& element) {
    return std::find(std::begin(list), std::end(list), element) != std::end(list);
}

/// False when the element is there already.
template <class T, class Element>
bool AddUnique(std::vector<T>& list, const Element& element) {
    if (Contains(list, element)) return false;
    list.emplace_back(element);
    return true;
}

/// Removes the first occurrence; false when there is none.
template <class T, class Element>
bool Remove(std::vector<T>& list, const Element& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Nothing from an empty list.
template <class T>
std::optional<T> GetRandomOne(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[RandomUtils::Next(static_cast<int>(list.size()))];
}

/// Like `GetRandomOne`, and removes what it drew.
template <class T>
std::optional<T> TakeRandomOne(std::vector<T>& list) {
    std::optional<T> drawn = GetRandomOne(list);
    if (drawn) Remove(list, *drawn);
    return drawn;
}

template <class T>
void Randomize(std::vector<T>& list) {
    for (T& element : list) std::swap(element, list[RandomUtils::Next(static_cast<int>(list.size()))]);
}

}  // namespace QorLib::ListUtils
