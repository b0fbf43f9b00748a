#pragma once

#include <optional>
#include <string>

namespace QorLib {

/// Values that outlast the program. A write can be read back at once and is on disk after the next `Commit`.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    /// Nothing when the key is missing or holds the other type.
    virtual std::optional<std::string> GetString(const std::string& key) = 0;
    virtual std::optional<int> GetInt(const std::string& key) = 0;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void Delete(const std::string& key) = 0;

    /// Stores all writes since the last call, or none of them. The frame loop calls it after every step; writes that
    /// could not be stored are reported and stay pending.
    virtual void Commit() = 0;
};

}  // namespace QorLib
