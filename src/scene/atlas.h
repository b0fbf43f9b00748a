#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"

namespace QorLib {

/// One picture within a texture.
struct AtlasElement {
    std::string Name;
    std::shared_ptr<Texture> Source;
    Vector2 Size;  ///< In points, with the empty margins that the atlas leaves out.
    Rect Drawn;    ///< The part of that which is in the texture, from the bottom-left corner.
    Vector2 UvTopLeft;
    Vector2 UvBottomRight{1, 1};

    /// The quad that shows the picture with its bottom-left corner at `corner`.
    Quad ToQuad(Vector2 corner, const Transform& toStage, Color tint) const;
};

/// Whoever shows an element shares it, so unloading an atlas never leaves a sprite dangling.
using Element = std::shared_ptr<const AtlasElement>;

/// The loaded pictures. Element names are unique across atlases.
class AtlasManager {
public:
    /// Does nothing when it is loaded. A missing or damaged atlas raises an error that names the file.
    void LoadAtlas(const std::string& name);
    void UnloadAtlas(const std::string& name);

    /// A single image is an atlas with one element of its own name.
    void LoadImage(const std::string& name) { LoadAtlas(name); }
    void UnloadImage(const std::string& name) { UnloadAtlas(name); }
    /// Registers a picture made at run time as a single image, at one point a pixel, in place of one of that name.
    Element AddImage(const std::string& name, Image image);

    /// Raises an error for an unknown name.
    const Element& GetElement(const std::string& name) const;
    /// Null for an unknown name.
    Element FindElement(const std::string& name) const;
    /// The elements `clipName` + "0000", "0001" ... up to the first gap.
    std::shared_ptr<const std::vector<Element>> GetFrames(const std::string& clipName);
    /// Plain white, for drawing in flat colours.
    Element White();

    /// Appends the texture of each atlas.
    void CollectTextures(std::vector<std::shared_ptr<Texture>>& found) const;

private:
    void Register(const std::string& atlasName, const std::vector<Element>& elements);

    std::map<std::string, std::vector<Element>> _atlases;
    std::unordered_map<std::string, Element> _elements;
    std::unordered_map<std::string, std::shared_ptr<const std::vector<Element>>> _clips;
};

}  // namespace QorLib
