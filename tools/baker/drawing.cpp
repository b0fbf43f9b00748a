/*
 * Turns a drawing, which is SVG with a few elements of its own, into plain SVG. DeclaredPictures
 * makes one scope for each picture the drawing declares, and Expand then copies the drawing with
 * such a scope. Expander walks the tree: CopyChildren decides what each child means, and Repeat,
 * Paste and CopyElement call back into it for what is nested. Scopes are chained to the ones
 * around them, so inner variables stay inside their element.
 */
#include "drawing.h"

#include <sstream>

#include "expression.h"
#include "files.h"

namespace Baker {
namespace {

constexpr int MaxPasteDepth = 16;

constexpr std::pair<const char*, const char*> RootDefaults[] = {
    {"xmlns", "http://www.w3.org/2000/svg"},
    {"stroke-width", "2.5"},
    {"stroke-linecap", "round"},
    {"stroke-linejoin", "round"},
};

Value ValueOf(pugi::xml_attribute attribute, const Scope& scope) { return Value(Substitute(attribute.value(), scope)); }

// Splits at white space after the expressions are replaced, so one expression can yield several
// values. A missing attribute gives an empty list.
std::vector<Value> ListOf(pugi::xml_attribute attribute, const Scope& scope) {
    std::vector<Value> values;
    std::istringstream words(Substitute(attribute.value(), scope));
    for (std::string word; words >> word;) values.emplace_back(word);
    return values;
}

class Expander {
public:
    explicit Expander(Studio& studio) : _studio(studio) {}

    pugi::xml_node CopyElement(pugi::xml_node from, pugi::xml_node parent, const Scope& scope) {
        pugi::xml_node copy = parent.append_child(from.name());
        for (const pugi::xml_attribute attribute : from.attributes()) {
            copy.append_attribute(attribute.name()) = Substitute(attribute.value(), scope).c_str();
        }
        // CopyChildren has already tested the condition, and it means nothing in plain SVG.
        copy.remove_attribute("if");
        CopyChildren(from, copy, scope);
        return copy;
    }

private:
    void CopyChildren(pugi::xml_node from, pugi::xml_node to, const Scope& outer) {
        // One scope for all the children: a `let` is seen by the siblings after it and by what
        // they contain, but not outside the parent.
        Scope scope(&outer);
        for (const pugi::xml_node child : from.children()) {
            const std::string_view tag = child.name();
            const pugi::xml_attribute condition = child.attribute("if");
            // Declarations of pictures are read by DeclaredPictures and draw nothing. The
            // condition comes before the kind of element, so it also works on `let`, `repeat` and
            // `paste`; for a `repeat` it is tested once, before the loop variable exists.
            if (tag == "picture" || (condition && !ValueOf(condition, scope).IsTrue())) continue;
            if (child.type() != pugi::node_element) {
                to.append_child(pugi::node_pcdata).set_value(Substitute(child.value(), scope).c_str());
            } else if (tag == "let") {
                // Variables are set one by one, so a later one may use an earlier one, as in
                // `a="2" b="{{a * 3}}"`.
                for (const auto variable : child.attributes()) scope.Set(variable.name(), ValueOf(variable, scope));
            } else if (tag == "repeat") {
                Repeat(child, to, scope);
            } else if (tag == "paste") {
                Paste(child, to, scope);
            } else {
                CopyElement(child, to, scope);
            }
        }
    }

    void Repeat(pugi::xml_node repeat, pugi::xml_node to, const Scope& outer) {
        std::vector<Value> turns = ListOf(repeat.attribute("each"), outer);
        // `count` matters only without `each`; an empty `each` means no turns at all. A count of 3
        // gives the turns 0, 1 and 2.
        if (!repeat.attribute("each")) {
            const int count = ValueOf(repeat.attribute("count"), outer).Integer();
            for (int i = 0; i < count; ++i) turns.emplace_back(i);
        }
        Scope scope(&outer);
        for (const Value& turn : turns) {
            scope.Set(repeat.attribute("as").as_string("i"), turn);
            // Makes a fresh scope inside for every turn, so a `let` in the body does not carry
            // over to the next one.
            CopyChildren(repeat, to, scope);
        }
    }

    void Paste(pugi::xml_node paste, pugi::xml_node to, const Scope& outer) {
        pugi::xml_node group = to.append_child("g");
        Scope scope(&outer);
        for (const pugi::xml_attribute attribute : paste.attributes()) {
            const std::string name = attribute.name();
            // Arguments are computed in the scope of the caller, so they cannot refer to each
            // other.
            const Value value = ValueOf(attribute, outer);
            if (name == "transform" || name == "opacity") {
                group.append_attribute(attribute.name()) = value.Text().c_str();
            } else {
                scope.Set(name, value);
            }
        }
        const auto file = _studio.SnippetFile(Substitute(paste.attribute("snippet").value(), outer));
        // Counts the pastes that are open at the moment, not all of them: 16 may be nested, and
        // the next one throws. Without this, a snippet that pastes itself would recurse until the
        // stack is full.
        if (++_pasteDepth > MaxPasteDepth) throw std::runtime_error("snippets paste each other without end");
        // Nested pastes each add their file, so a message names the snippets from the outermost to
        // the innermost.
        Blaming(file, [&] {
            const pugi::xml_node snippet = _studio.Open(file);
            for (const pugi::xml_attribute fallback : snippet.attributes()) {
                // Defaults are computed in the snippet's scope, so they may use the arguments and
                // the defaults before them.
                if (!scope.Find(fallback.name())) scope.Set(fallback.name(), ValueOf(fallback, scope));
            }
            CopyChildren(snippet, group, scope);
        });
        --_pasteDepth;
    }

    Studio& _studio;
    int _pasteDepth = 0;
};

/// Every combination of the declaration's variables.
std::vector<Scope> Variants(pugi::xml_node declaration, const Scope& outer) {
    // Starts with one variant without variables, and each attribute multiplies the list. With
    // `size="1 2" tone="a b c"` there are six, and the first attribute changes slowest. An
    // attribute with no values leaves no variants.
    std::vector<Scope> variants{Scope(&outer)};
    for (const pugi::xml_attribute variable : declaration.attributes()) {
        if (variable == declaration.attribute("name")) continue;
        std::vector<Scope> combined;
        for (const Scope& variant : variants) {
            // The list is read in the variant's scope, so it may depend on the variables before
            // it.
            for (const Value& value : ListOf(variable, variant))
                combined.emplace_back(variant).Set(variable.name(), value);
        }
        variants = std::move(combined);
    }
    return variants;
}

}  // namespace

std::vector<Scope> DeclaredPictures(pugi::xml_node drawing, const Scope& outer) {
    std::vector<Scope> pictures;
    for (const pugi::xml_node declaration : drawing.children("picture")) {
        if (!declaration.attribute("name")) throw std::runtime_error("a <picture> has no name");
        for (Scope& variant : Variants(declaration, outer)) {
            // Comes after the variables, because the name may be built from them.
            variant.Set("name", ValueOf(declaration.attribute("name"), variant));
            pictures.push_back(std::move(variant));
        }
    }
    if (pictures.empty()) throw std::runtime_error("declares no <picture>");
    return pictures;
}

std::string Expand(pugi::xml_node drawing, const Scope& scope, Studio& studio) {
    pugi::xml_document plain;
    pugi::xml_node svg = Expander(studio).CopyElement(drawing, plain, scope);
    for (const auto& [name, value] : RootDefaults) {
        // Defaults only fill in what the drawing's root leaves out.
        if (!svg.attribute(name)) svg.append_attribute(name) = value;
    }
    std::ostringstream text;
    plain.save(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace Baker
