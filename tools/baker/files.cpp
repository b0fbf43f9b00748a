/*
 * Reads and writes whole files as bytes, and throws on failure.
 */
#include "files.h"

#include <fstream>
#include <iterator>

namespace Baker {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot be read");
    // An empty file gives an empty string.
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::string unfinished = file.string() + ".part";
    std::ofstream stream(unfinished, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, so a late write error shows up in the check before the rename
    // replaces the old file.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    std::filesystem::rename(unfinished, file);
}

}  // namespace Baker
