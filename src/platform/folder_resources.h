#pragma once

#include <filesystem>

#include "platform/resource_store.h"

namespace QorLib {

/// The resources as files below one folder.
class FolderResources : public IResourceStore {
public:
    explicit FolderResources(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Where the build puts them: `resources`, next to the folder that holds the running program.
    static std::filesystem::path BesideProgram();

    std::optional<std::string> TryRead(const std::string& path) override;
    MappedFile TryMap(const std::string& path) override;

private:
    /// Nothing where there is no such file within the folder.
    std::optional<size_t> SizeOf(const std::string& path) const;

    std::filesystem::path _folder;
};

}  // namespace QorLib
