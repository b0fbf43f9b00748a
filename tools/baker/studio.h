#pragma once

#include <filesystem>
#include <map>

#include <pugixml.hpp>

#include "value.h"

namespace Baker {

/// The art folder: its palette, and the SVG files that have been read from it.
class Studio {
public:
    explicit Studio(std::filesystem::path folder);

    const Scope& Palette() const { return _palette; }
    std::filesystem::path SnippetFile(const std::string& name) const { return _folder / "snippets" / (name + ".svg"); }
    /// The file's `<svg>` element, valid as long as the studio.
    pugi::xml_node Open(const std::filesystem::path& file);
    /// A rule in Make's syntax that says that `target` depends on the palette and every file opened so far.
    std::string DependencyRule(const std::filesystem::path& target) const;

private:
    std::filesystem::path PaletteFile() const { return _folder / "palette.ini"; }

    std::filesystem::path _folder;
    Scope _palette;
    std::map<std::filesystem::path, pugi::xml_document> _documents;
};

}  // namespace Baker
