#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/singleton.h"

namespace QorLib {

/// Running numbers, from 1 and separately for each type, from which local ids are made.
class CounterMap final : public Singleton<CounterMap> {
public:
    template <class T>
    int Next() {
        return ++_counts[typeid(T)];
    }

    template <class T>
    int CurrentSum() const {
        const auto found = _counts.find(typeid(T));
        return found == _counts.end() ? 0 : found->second;
    }

    void Reset() { _counts.clear(); }

private:
    std::unordered_map<std::type_index, int> _counts;
};

}  // namespace QorLib
