/*
 * Reads SVG files once each, keeps the parsed documents, and lists them as dependencies for Make.
 * Open fills the map that DependencyRule reads, so the rule is complete only after the rendering
 * is done.
 */
#include "studio.h"

#include <algorithm>

#include <fmt/format.h>

#include "files.h"

namespace Baker {
namespace {

std::string EscapedForMake(const std::filesystem::path& file) {
    std::string escaped;
    for (const char c : file.string()) {
        // Make would otherwise end the file name at a space and start a comment at a hash sign.
        if (c == ' ' || c == '#') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

Studio::Studio(std::filesystem::path folder) : _folder(std::move(folder)) { _palette.Load(PaletteFile()); }

pugi::xml_node Studio::Open(const std::filesystem::path& file) {
    // Nodes of a map stay where they are when others are added, so elements handed out earlier
    // remain valid.
    const auto [entry, isNew] = _documents.try_emplace(file);
    if (isNew) {
        const std::string text = ReadFile(file);
        if (const auto parsed = entry->second.load_string(text.c_str()); !parsed) {
            // Pugixml reports an offset in bytes. Counting the line breaks before it gives the
            // line, starting from 1.
            const auto line = 1 + std::ranges::count(text.substr(0, parsed.offset), '\n');
            throw std::runtime_error(fmt::format("line {}: {}", line, parsed.description()));
        }
    }
    const pugi::xml_node svg = entry->second.child("svg");
    if (!svg) throw std::runtime_error("has no <svg> element");
    return svg;
}

std::string Studio::DependencyRule(const std::filesystem::path& target) const {
    std::string rule = EscapedForMake(target) + ": " + EscapedForMake(PaletteFile());
    for (const auto& [file, document] : _documents) rule += " " + EscapedForMake(file);
    return rule + "\n";
}

}  // namespace Baker
