#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace QorLib {

/// A resource is missing or damaged. Unlike other errors, it ends the program even after start-up.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The baked resources, by path within the resource folder: "Locales/en-US.json".
class IResourceStore {
public:
    virtual ~IResourceStore() = default;

    /// Nothing for a missing file, and for a path that leads out of the folder.
    virtual std::optional<std::string> TryRead(const std::string& path) = 0;

    std::string Read(const std::string& path) {
        if (auto bytes = TryRead(path)) return std::move(*bytes);
        throw ResourceError("missing resource: " + path);
    }
};

}  // namespace QorLib
