#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace QorLib {

/// The baked resources, by path within the resource folder: "Locales/en-US.json".
class IResourceStore {
public:
    virtual ~IResourceStore() = default;

    /// Nothing for a missing file, and for a path that leads out of the folder.
    virtual std::optional<std::string> TryRead(const std::string& path) = 0;

    std::string Read(const std::string& path) {
        if (auto bytes = TryRead(path)) return std::move(*bytes);
        throw std::runtime_error("missing resource: " + path);
    }
};

}  // namespace QorLib
