#pragma once

#include <map>
#include <string>

namespace Game {

/// Named factors on a tank's speed.
class TankSpeedRateHandler {
public:
    /// Replaces a factor of the same name.
    void Add(const std::string& rateId, float rate) { _speedRates[rateId] = rate; }
    void Remove(const std::string& rateId) { _speedRates.erase(rateId); }
    void Reset() { _speedRates.clear(); }

    float CurrentRate() const {
        float product = 1;
        for (const auto& [id, rate] : _speedRates) product *= rate;
        return product;
    }

private:
    std::map<std::string, float> _speedRates;
};

}  // namespace Game
