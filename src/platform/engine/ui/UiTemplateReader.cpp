// Reading and checking a template's JSON.
#include "platform/engine/ui/UiTemplateReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/JsonNesting.h"
#include "platform/engine/JsonSyntaxError.h"
#include "platform/engine/NearestName.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/FieldJson.h"
#include "platform/engine/ui/FieldRegistry.h"
namespace vantrel::engine::ui::detail {

using json = nlohmann::json;

namespace {

using Node = UiTemplate::Node;

/// The parts joined into one string.
template <class... S>
std::string Cat(const S&... parts) {
    // Takes whatever std::string::append accepts as a single argument; numbers must go through
    // std::to_string first.
    std::string out;
    (out.append(parts), ...);
    return out;
}

/// Reads one template; every failure throws with the file and the object's path.
class Reader {
  public:
    Reader(std::string file, std::shared_ptr<UiAssets> assets)
        : source_{std::move(file), std::move(assets)} {}

    // Checks go from cheap to costly: size, nesting, syntax, top-level keys, then the tree. The
    // nodes are moved out at the end, so a Reader serves one call.
    std::vector<Node> Read(std::string_view text) {
        // Text of exactly kMaxBytes, 4194304 bytes, still passes.
        if (text.size() > UiTemplate::kMaxBytes) {
            Fail("", "larger than " + std::to_string(UiTemplate::kMaxBytes) + " bytes");
        }
        // Bounded before parsing, so that no input nests without end.
        if (!engine::JsonNestsWithin(text, 4 * UiTemplate::kMaxDepth)) {
            Fail("", "nested too deeply");
        }
        json doc;
        try {
            doc = json::parse(text);
        } catch (const json::parse_error& e) {
            // The parser reports a byte offset; it is turned into a line and column of the text
            // for the error.
            const engine::JsonSyntaxError where =
                engine::DescribeJsonSyntaxError(text, e.byte, e.what());
            throw TemplateError(source_.file, where.line, where.column,
                                "not valid JSON: " + where.reason);
        }
        if (!doc.is_object() || !doc.contains("root")) {
            Fail("", "expected an object with \"version\" and \"root\"");
        }
        // The comparison is with a JSON number, so the string "1" is refused.
        if (!doc.contains("version") || doc["version"] != 1) {
            Fail("", "unsupported \"version\" (expected 1)");
        }
        // Unknown keys are refused instead of ignored, so that a misspelt one is noticed.
        for (const auto& [key, value] : doc.items()) {
            if (key != "version" && key != "root") {
                Fail("", UnknownKey(key, {"version", "root"}));
            }
        }
        ReadNode(doc["root"], std::nullopt, "", 1);
        // Paths are resolved only now because a reference may name an object that comes later in
        // the file.
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            ResolveRefs(i);
        }
        return std::move(nodes_);
    }

  private:
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw TemplateError(source_.file, path, what);
    }

    static std::string UnknownKey(const std::string& key,
                                  const std::vector<std::string_view>& known) {
        return "unknown key \"" + key + "\"" + engine::DidYouMean(key, known);
    }

    // Adds the node before its children, which gives the depth-first order that FindPath and
    // Instantiate rely on: a parent's index is lower than its children's. Until the object's name
    // is known, errors carry the parent's path; for the root that is empty and the message names
    // just the file.
    void ReadNode(const json& j, std::optional<std::size_t> parent, const std::string& parentPath,
                  int depth) {
        if (!j.is_object()) {
            Fail(parentPath, "an object must be a JSON object");
        }
        // The root has depth 1, so 64 levels are accepted and the 65th is refused.
        if (depth > UiTemplate::kMaxDepth) {
            Fail(parentPath, "objects nested deeper than " + std::to_string(UiTemplate::kMaxDepth));
        }
        // Tested before the node is added, so the 20000th object is accepted and the next one
        // fails.
        if (nodes_.size() >= UiTemplate::kMaxObjects) {
            Fail(parentPath, "more than " + std::to_string(UiTemplate::kMaxObjects) + " objects");
        }
        const auto name = j.find("name");
        // '/' separates the parts of a reference path, so a name holding one could not be found by
        // FindPath.
        if (name == j.end() || !name->is_string() || name->get<std::string>().empty() ||
            name->get<std::string>().find('/') != std::string::npos) {
            Fail(parentPath, "an object needs a \"name\" (a non-empty string without '/')");
        }
        Node node;
        node.name = name->get<std::string>();
        // Written as references are: from the root, without its name; "." is the root.
        node.path = parentPath.empty()  ? "."
                    : parentPath == "." ? node.name
                                        : parentPath + "/" + node.name;
        node.parent = parent;
        const std::string& path = node.path;
        for (const auto& [key, value] : j.items()) {
            // The name was read above; components and children wait until the node is in nodes_,
            // because they refer to it by index.
            if (key == "name" || key == "components" || key == "children") {
                continue;
            }
            if (key == "active") {
                node.active = Key<FieldKind::Bool>(value, path, "\"active\"");
            } else if (key == "rect") {
                ReadRect(value, node);
            } else if (key == "scale") {
                node.scale = Key<FieldKind::Vector3>(value, path, "\"scale\"");
            } else if (key == "rotation") {
                node.rotation = Key<FieldKind::Vector3>(value, path, "\"rotation\"");
            } else if (key == "layer") {
                node.layer = Key<FieldKind::Int>(value, path, "\"layer\"");
                if (node.layer < 0 || node.layer > 31) {
                    Fail(path, "\"layer\": expected a layer number 0..31");
                }
            } else {
                Fail(path, UnknownKey(key, {"name", "active", "rect", "scale", "rotation",
                                            "components", "children"}));
            }
        }
        // An index is kept, not a reference, because adding children may move the elements of
        // nodes_.
        const std::size_t index = nodes_.size();
        nodes_.push_back(std::move(node));
        if (const auto comps = j.find("components"); comps != j.end()) {
            if (!comps->is_array()) {
                Fail(path, "\"components\" must be an array");
            }
            for (std::size_t k = 0; k < comps->size(); ++k) {
                ReadComponent((*comps)[k], index, k);
            }
        }
        if (const auto children = j.find("children"); children != j.end()) {
            if (!children->is_array()) {
                Fail(nodes_[index].path, "\"children\" must be an array");
            }
            for (const auto& child : *children) {
                // The path is fetched again for each child, as reading the one before may have
                // moved nodes_. The callee gets a reference into nodes_, so it must not use
                // parentPath once it has added its own node.
                ReadNode(child, index, nodes_[index].path, depth + 1);
            }
        }
    }

    // Keys that are absent leave the defaults of Node, such as a size of 100 by 100 around a
    // centred pivot.
    void ReadRect(const json& j, Node& node) const {
        if (!j.is_object()) {
            Fail(node.path, "\"rect\" must be an object");
        }
        for (const auto& [key, value] : j.items()) {
            // Names the value in errors, for example "rect".pivot.
            const std::string what = "\"rect\"." + key;
            if (key == "anchorMin") {
                node.anchorMin = Key<FieldKind::Vector2>(value, node.path, what);
            } else if (key == "anchorMax") {
                node.anchorMax = Key<FieldKind::Vector2>(value, node.path, what);
            } else if (key == "pivot") {
                node.pivot = Key<FieldKind::Vector2>(value, node.path, what);
            } else if (key == "anchoredPosition") {
                node.anchoredPosition = Key<FieldKind::Vector2>(value, node.path, what);
            } else if (key == "sizeDelta") {
                node.sizeDelta = Key<FieldKind::Vector2>(value, node.path, what);
            } else {
                Fail(node.path, "unknown key " + what +
                                    engine::DidYouMean(key, {"anchorMin", "anchorMax", "pivot",
                                                             "anchoredPosition", "sizeDelta"}));
            }
        }
    }

    void ReadComponent(const json& j, std::size_t index, std::size_t k) {
        const std::string path = nodes_[index].path;
        // Counted from one in messages: k = 0 is "component 1".
        const std::string where = "component " + std::to_string(k + 1);
        if (!j.is_object() || !j.contains("component") || !j["component"].is_string()) {
            Fail(path, where + ": expected an object with a \"component\" type name");
        }
        const std::string typeName = j["component"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (type == nullptr) {
            std::vector<std::string_view> known;
            // Only types that can be created are suggested, since another would be refused just
            // below.
            for (const ComponentType& t : ComponentRegistry::Instance().types()) {
                if (t.create) {
                    known.push_back(t.name);
                }
            }
            Fail(path, where + ": unknown component type \"" + typeName + "\"" +
                           engine::DidYouMean(typeName, known));
        }
        // Instantiate calls create without testing it, so a type lacking it has to be stopped
        // here.
        if (!type->create) {
            Fail(path, where + ": \"" + typeName + "\" cannot be added to an object");
        }
        Node::Component comp;
        comp.type = type;
        // The reference holds for the rest of the method, which adds components to this node but
        // no nodes.
        Node& node = nodes_[index];
        // Fields apply in the registry's order, whatever the order in the file.
        for (const FieldInfo* f : ComponentRegistry::Instance().FieldsOf(*type)) {
            const auto it = j.find(f->name);
            // A field not in the file is not stored, so the copy's component keeps the value it
            // was created with.
            if (it == j.end()) {
                continue;
            }
            const std::string what = Cat(where, " (", typeName, "), field \"", f->name, "\"");
            // Sorts the field into one path, a list of paths, or a plain value. Paths are only
            // noted here, to be resolved by ResolveRefs.
            const FieldReference reference = ReferenceOf(f->kind);
            if (reference == FieldReference::One) {
                if (!it->is_null() && !it->is_string()) {
                    Fail(path, what + ": expected a path to an object of the template, or null");
                }
                if (it->is_string()) {
                    // Both sizes are the indices that the component and field are about to get, so
                    // this must run before they are appended. For the second component's third
                    // field given, that is component 1, field 2.
                    node.refs.push_back(
                        {node.components.size(), comp.fields.size(), it->get<std::string>()});
                }
                // Stays empty for a null; for a path, ResolveRefs puts the target in.
                comp.fields.emplace_back(f, Ref{});
            } else if (reference == FieldReference::List) {
                if (!it->is_array()) {
                    Fail(path, what + ": expected an array of paths to objects of the template");
                }
                Ref list;
                for (std::size_t e = 0; e < it->size(); ++e) {
                    const json& item = (*it)[e];
                    if (!item.is_null() && !item.is_string()) {
                        Fail(path, Cat(what, ", element ", std::to_string(e),
                                       ": expected a path to an object of the template, or null"));
                    }
                    if (item.is_string()) {
                        node.refs.push_back({node.components.size(), comp.fields.size(),
                                             item.get<std::string>(), e});
                    }
                    // Every element gets a slot, null or not, so that e is its index. ["a", null,
                    // "b"] notes paths for elements 0 and 2 and makes three slots, the middle one
                    // staying empty.
                    list.nodes.emplace_back();
                }
                comp.fields.emplace_back(f, std::move(list));
            } else {
                // Plain values are converted once, at loading, so a bad one is reported now and
                // not when a copy is built.
                comp.fields.emplace_back(
                    f, ReadField(f->kind, FieldJsonIn(*it, path, what, source_, f)));
            }
        }
        // The loop above asks only for the fields it knows, so this second pass over the file's
        // own keys is what finds the unknown ones.
        for (const auto& [key, value] : j.items()) {
            if (key != "component" &&
                ComponentRegistry::Instance().FindField(*type, key) == nullptr) {
                std::vector<std::string_view> known;
                for (const FieldInfo* f : ComponentRegistry::Instance().FieldsOf(*type)) {
                    known.push_back(f->name);
                }
                Fail(path, Cat(where, " (", typeName, "): unknown field \"", key, "\"",
                               engine::DidYouMean(key, known)));
            }
        }
        node.components.push_back(std::move(comp));
    }

    // Walks down from the root, one name per step, and takes the first of several siblings with
    // the same name. For "panel/title", start is 0 with end 5, then 6 with end 11; start becomes
    // 12, past the size of 11, and the walk ends.
    std::optional<std::size_t> FindPath(const std::string& target) const {
        if (target == ".") {
            return 0;
        }
        std::size_t at = 0;
        std::size_t start = 0;
        // With <=, an empty path or one ending in '/' yields an empty last part. No object has an
        // empty name, so such a path is not found.
        while (start <= target.size()) {
            const std::size_t end = std::min(target.find('/', start), target.size());
            const std::string part = target.substr(start, end - start);
            std::optional<std::size_t> next;
            // Children come after their parent, so the search can start behind it. The root's
            // parent is empty and equals no index.
            for (std::size_t i = at + 1; i < nodes_.size() && !next; ++i) {
                if (nodes_[i].parent == at && nodes_[i].name == part) {
                    next = i;
                }
            }
            if (!next) {
                return std::nullopt;
            }
            at = *next;
            start = end + 1;
        }
        return at;
    }

    void ResolveRefs(std::size_t index) {
        Node& node = nodes_[index];
        for (const auto& ref : node.refs) {
            // Found by the indices that ReadComponent noted, in the value slot it left for this
            // path.
            auto& [field, value] = node.components[ref.component].fields[ref.field];
            const std::string what = "field \"" + field->name + "\": ";
            const auto target = FindPath(ref.targetPath);
            if (!target) {
                Fail(node.path, what + "no object \"" + ref.targetPath + "\" in the template");
            }
            // A component type of void marks a field that refers to the object itself, so the
            // object needs no particular component.
            const bool toComponent = field->componentType != typeid(void);
            if (toComponent && !Carries(nodes_[*target], *field)) {
                Fail(node.path,
                     Cat(what, "no ", ComponentRegistry::Instance().NameOf(field->componentType),
                         " on \"", ref.targetPath, "\""));
            }
            // A list has one noted path per element, so only that slot is filled and the others
            // are kept; a single reference is replaced whole.
            if (ref.element) {
                std::get<Ref>(value).nodes[*ref.element] = target;
            } else {
                value = Ref{target, {}};
            }
        }
    }

    // Compares registered types, since no component instance exists while reading; a derived type
    // satisfies a field of its base type.
    static bool Carries(const Node& node, const FieldInfo& field) {
        if (field.componentType == typeid(engine::RectTransform)) {
            return true;  // every template object has one
        }
        for (const auto& c : node.components) {
            if (ComponentRegistry::Instance().Derives(*c.type, field.componentType)) {
                return true;
            }
        }
        return false;
    }

    template <FieldKind K>
    typename FieldKindTraits<K>::Value Key(const json& v, const std::string& path,
                                           const std::string& what) const {
        return ReadAs<K>(FieldJsonIn(v, path, what, source_));
    }

    TemplateSource source_;
    // Only appended to while reading, so an index stays valid though a reference may not; index 0
    // is the root.
    std::vector<Node> nodes_;
};

}  // namespace

std::vector<UiTemplate::Node> ReadTemplateNodes(std::string_view text, const std::string& file,
                                                std::shared_ptr<UiAssets> assets) {
    // A new Reader for each call, so nothing carries over from one template to the next, even
    // after a failure.
    return Reader(file, std::move(assets)).Read(text);
}

}  // namespace vantrel::engine::ui::detail
