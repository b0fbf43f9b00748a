#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Baker {

std::string ReadFile(const std::filesystem::path& file);
/// Makes the folder if need be. A reader never sees half a file.
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// Runs `work`, putting the file's name before the message of any error.
template <class Work>
auto Blaming(const std::filesystem::path& file, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace Baker
