/*
 * Keeps changes by path in a map and asks the store below only for paths without an entry. Bytes
 * in an entry replace a file; an empty optional hides it.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/resource_store.h"

namespace QorLib {

/// Another store's files, with some added, replaced or taken away.
class OverlayResources final : public IResourceStore {
public:
    explicit OverlayResources(std::unique_ptr<IResourceStore> below) : _below(std::move(below)) {}

    void Put(const std::string& path, std::string bytes) { _overlay[path] = std::move(bytes); }
    // Erasing the entry instead would bring the file below back into view.
    void Hide(const std::string& path) { _overlay[path] = std::nullopt; }

    std::optional<std::string> TryRead(const std::string& path) override {
        const auto found = _overlay.find(path);
        return found == _overlay.end() ? _below->TryRead(path) : found->second;
    }

private:
    std::unique_ptr<IResourceStore> _below;
    std::map<std::string, std::optional<std::string>> _overlay;
};

}  // namespace QorLib
