/*
 * Loads atlases, each a JSON description beside a PNG, and finds their pictures by name. Loaded
 * atlases and images made at run time both end in `Register`, which keeps one index by atlas, for
 * unloading, and one by element, for lookup. Clips are built from numbered elements on first
 * request and cached until the set of elements changes. Pixels are not decoded during loading:
 * each texture carries a function that feeds its rows to a sink when called.
 */
#include "scene/atlas.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "platform/resource_store.h"

namespace QorLib {
namespace {

constexpr int MaxClipFrames = 1000;

ResourceError Damaged(const std::string& path) { return ResourceError("damaged resource: " + path); }

std::shared_ptr<Texture> OpenTexture(const std::string& path) {
    const std::string file = Platform::Instance().Resources().Read(path);
    const auto size = MeasureImage(file);
    // A PNG ends with its IEND chunk, so a file that was cut short is refused here and not only
    // when its rows are decoded.
    const bool isWhole = file.ends_with("IEND\xAE\x42\x60\x82");
    if (!size || !isWhole) throw Damaged(path);
    // Captures the path and the size, not the file's bytes: the file is read again whenever the
    // rows are wanted. An error can therefore surface long after `LoadAtlas` has returned.
    auto load = [path, size = *size](const RowSink& sink) {
        if (!DecodeRows(Platform::Instance().Resources().Read(path), size, sink)) throw Damaged(path);
    };
    return std::make_shared<Texture>(Texture{.Size = *size, .Load = std::move(load)});
}

Element ReadElement(const std::string& name, const nlohmann::json& entry, const std::shared_ptr<Texture>& texture) {
    const auto [width, height] = entry.at("size").get<std::array<float, 2>>();
    // `top` counts down from the upper edge, while `Drawn` counts up from the lower one: with a
    // height of 100, a top of 10 and a drawn height of 60, the drawn part starts at 30.
    const auto [left, top, drawnWidth, drawnHeight] = entry.at("trim").get<std::array<float, 4>>();
    const auto [x, y, columns, rows] = entry.at("pixels").get<std::array<float, 4>>();
    // Turns pixels into fractions of the texture: 128 columns from x = 256 in a texture 1024 wide
    // run from 0.25 to 0.375.
    const Vector2 texels = texture->Size.ToVector2();
    return std::make_shared<AtlasElement>(AtlasElement{
        .Name = name,
        .Source = texture,
        .Size = {width, height},
        .Drawn = {left, height - top - drawnHeight, drawnWidth, drawnHeight},
        .UvTopLeft = {x / texels.x, y / texels.y},
        .UvBottomRight = {(x + columns) / texels.x, (y + rows) / texels.y},
    });
}

}  // namespace

Quad AtlasElement::ToQuad(Vector2 corner, const Transform& toStage, Color tint) const {
    // `corner` belongs to the untrimmed picture. Adding the offset of the drawn part keeps frames
    // with different margins in register.
    const Rect box{corner.x + Drawn.x, corner.y + Drawn.y, Drawn.width, Drawn.height};
    return {{{toStage.Apply({box.x, box.Top()}), UvTopLeft, tint},
             {toStage.Apply({box.x, box.y}), {UvTopLeft.x, UvBottomRight.y}, tint},
             {toStage.Apply({box.Right(), box.y}), UvBottomRight, tint},
             {toStage.Apply({box.Right(), box.Top()}), {UvBottomRight.x, UvTopLeft.y}, tint}}};
}

void AtlasManager::LoadAtlas(const std::string& name) {
    if (_atlases.contains(name)) return;
    const std::string path = "Atlases/" + name + ".json";
    const std::string text = Platform::Instance().Resources().Read(path);
    const auto texture = OpenTexture("Atlases/" + name + ".png");
    // Gathered apart from the indexes, so an error halfway through the description leaves nothing
    // registered.
    std::vector<Element> elements;
    try {
        const auto description = nlohmann::json::parse(text);
        // Optional: a description without a density leaves 0.
        texture->Density = description.value("density", 0.0f);
        for (const auto& entry : description.at("elements").items()) {
            elements.push_back(ReadElement(entry.key(), entry.value(), texture));
        }
    } catch (const nlohmann::json::exception&) {
        throw Damaged(path);
    }
    Register(name, elements);
}

void AtlasManager::UnloadAtlas(const std::string& name) {
    // Takes the entry out whole, so the names in it can still be read while they are erased from
    // the other index.
    const auto atlas = _atlases.extract(name);
    if (!atlas) return;
    // Erases by name alone, so it relies on names being unique across atlases: a shared name would
    // take the other atlas's entry with it.
    for (const Element& element : atlas.mapped()) _elements.erase(element->Name);
    _clips.clear();
}

Element AtlasManager::AddImage(const std::string& name, Image image) {
    // The size has to be taken before the image is moved into the function below.
    const Vector2Int pixels{image.Width, image.Height};
    const Vector2 size = pixels.ToVector2();
    auto load = [image = std::move(image)](const RowSink& sink) { ReadRows(image, sink); };
    auto texture = std::make_shared<Texture>(Texture{pixels, std::move(load)});
    Element element = std::make_shared<AtlasElement>(AtlasElement{name, texture, size, {0, 0, size.x, size.y}});
    // An earlier atlas of this name may hold several elements. `Register` would replace its list
    // and leave the other names behind in the element index.
    UnloadAtlas(name);
    Register(name, {element});
    return element;
}

// The reference points into the index and ends when the element is unloaded, so copy the pointer
// to keep the element.
const Element& AtlasManager::GetElement(const std::string& name) const {
    const auto found = _elements.find(name);
    if (found == _elements.end()) throw std::runtime_error(">>[AtlasManager] no element named " + name);
    return found->second;
}

Element AtlasManager::FindElement(const std::string& name) const {
    const auto found = _elements.find(name);
    return found == _elements.end() ? nullptr : found->second;
}

std::shared_ptr<const std::vector<Element>> AtlasManager::GetFrames(const std::string& clipName) {
    // A null slot means not built yet. A clip without frames is stored as an empty list, so it is
    // not searched for again until the cache is cleared.
    auto& clip = _clips[clipName];
    if (clip) return clip;
    std::vector<Element> frames;
    for (int index = 0; index < MaxClipFrames; ++index) {
        // Frame 7 of "run" is "run0007". With 0000, 0001 and 0003 loaded, the clip has two frames.
        Element frame = FindElement(fmt::format("{}{:04}", clipName, index));
        if (!frame) break;
        frames.push_back(std::move(frame));
    }
    return clip = std::make_shared<const std::vector<Element>>(std::move(frames));
}

// Made on first use and found by its name from then on. If "white" is unloaded, the next call
// makes it anew.
Element AtlasManager::White() {
    const std::string name = "white";
    if (Element white = FindElement(name)) return white;
    return AddImage(name, {.Width = 1, .Height = 1, .Pixels = {255, 255, 255, 255}});
}

void AtlasManager::CollectTextures(std::vector<std::shared_ptr<Texture>>& found) const {
    for (const auto& [name, elements] : _atlases) {
        // The elements of an atlas share one texture, so the first speaks for all.
        if (!elements.empty()) found.push_back(elements.front()->Source);
    }
}

void AtlasManager::Register(const std::string& atlasName, const std::vector<Element>& elements) {
    for (const Element& element : elements) _elements[element->Name] = element;
    _atlases[atlasName] = elements;
    _clips.clear();
}

}  // namespace QorLib
