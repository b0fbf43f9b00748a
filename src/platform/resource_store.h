#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace QorLib {

/// A resource is missing or damaged. Unlike other errors, it ends the program even after start-up.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes of a file, good for as long as the pointer is held.
using MappedFile = std::shared_ptr<const std::string_view>;

/// The baked resources, by path within the resource folder: "Locales/en-US.json".
class IResourceStore {
public:
    virtual ~IResourceStore() = default;

    /// Nothing for a missing file, and for a path that leads out of the folder.
    virtual std::optional<std::string> TryRead(const std::string& path) = 0;

    /// For a large file that is kept and read in places: the store may leave the rest on disk. Null when it is missing.
    virtual MappedFile TryMap(const std::string& path) {
        auto bytes = TryRead(path);
        if (!bytes) return nullptr;
        const auto copy = std::make_shared<std::pair<std::string, std::string_view>>(std::move(*bytes), "");
        copy->second = copy->first;
        return {copy, &copy->second};
    }

    std::string Read(const std::string& path) {
        if (auto bytes = TryRead(path)) return std::move(*bytes);
        throw ResourceError("missing resource: " + path);
    }
};

}  // namespace QorLib
