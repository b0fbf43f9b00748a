/*
 * Finds resources in a folder and hands out their bytes, either read into a string or mapped into
 * memory. Both ways first go through SizeOf, which turns away unusable paths and gives the length
 * to read or map.
 */
#include "platform/folder_resources.h"

#include <algorithm>
#include <fstream>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace QorLib {
namespace {

namespace fs = std::filesystem;

// Goes by the text alone: `a/../b` is refused although it would end up inside.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

}  // namespace

fs::path FolderResources::BesideProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::optional<size_t> FolderResources::SizeOf(const std::string& path) const {
    if (path.find('\0') != std::string::npos || !StaysInside(path)) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(_folder / path, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<std::string> FolderResources::TryRead(const std::string& path) {
    const auto size = SizeOf(path);
    if (!size) return std::nullopt;
    std::string bytes(*size, '\0');
    std::ifstream file(_folder / path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

MappedFile FolderResources::TryMap(const std::string& path) {
    const auto size = SizeOf(path);
    if (!size) return nullptr;
    const int file = open((_folder / path).c_str(), O_RDONLY | O_CLOEXEC);
    // The mapping outlasts the descriptor. A failed open gives -1 and an empty file a length of 0;
    // mmap refuses both, and the base class takes over.
    void* start = mmap(nullptr, *size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (start == MAP_FAILED) return IResourceStore::TryMap(path);
    // The deleter needs the view's length to unmap the pages, so the view is freed last.
    return {new std::string_view(static_cast<const char*>(start), *size), [start](const std::string_view* bytes) {
                munmap(start, bytes->size());
                delete bytes;
            }};
}

}  // namespace QorLib
