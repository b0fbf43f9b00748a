#include "platform/folder_resources.h"

#include <algorithm>
#include <fstream>

namespace QorLib {
namespace {

namespace fs = std::filesystem;

bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

}  // namespace

fs::path FolderResources::BesideProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::optional<std::string> FolderResources::TryRead(const std::string& path) {
    if (path.find('\0') != std::string::npos || !StaysInside(path)) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(_folder / path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(_folder / path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace QorLib
