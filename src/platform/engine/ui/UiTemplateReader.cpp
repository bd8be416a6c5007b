// Reading and checking a template's JSON.
#include "platform/engine/ui/UiTemplateReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/UiAssets.h"
namespace vantrel::ui::detail {

using json = nlohmann::json;
using engine::Vector2;

namespace {

using Node = UiTemplate::Node;

/// The parts joined into one string.
template <class... S>
std::string Cat(const S&... parts) {
    std::string out;
    (out.append(parts), ...);
    return out;
}

/// Reads one template; every failure throws with the file and the object's path.
class Reader {
  public:
    Reader(std::string file, std::shared_ptr<UiAssets> assets)
        : file_(std::move(file)), assets_(std::move(assets)) {}

    std::vector<Node> Read(std::string_view text) {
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
            const engine::JsonSyntaxError where =
                engine::DescribeJsonSyntaxError(text, e.byte, e.what());
            throw TemplateError(file_, where.line, where.column, "not valid JSON: " + where.reason);
        }
        if (!doc.is_object() || !doc.contains("root")) {
            Fail("", "expected an object with \"version\" and \"root\"");
        }
        if (!doc.contains("version") || doc["version"] != 1) {
            Fail("", "unsupported \"version\" (expected 1)");
        }
        for (const auto& [key, value] : doc.items()) {
            if (key != "version" && key != "root") {
                Fail("", UnknownKey(key, {"version", "root"}));
            }
        }
        ReadNode(doc["root"], std::nullopt, "", 1);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            ResolveRefs(i);
        }
        return std::move(nodes_);
    }

  private:
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw TemplateError(file_, path, what);
    }

    static std::string UnknownKey(const std::string& key,
                                  const std::vector<std::string_view>& known) {
        return "unknown key \"" + key + "\"" + engine::DidYouMean(key, known);
    }

    void ReadNode(const json& j, std::optional<std::size_t> parent, const std::string& parentPath,
                  int depth) {
        if (!j.is_object()) {
            Fail(parentPath, "an object must be a JSON object");
        }
        if (depth > UiTemplate::kMaxDepth) {
            Fail(parentPath, "objects nested deeper than " + std::to_string(UiTemplate::kMaxDepth));
        }
        if (nodes_.size() >= UiTemplate::kMaxObjects) {
            Fail(parentPath, "more than " + std::to_string(UiTemplate::kMaxObjects) + " objects");
        }
        const auto name = j.find("name");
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
            if (key == "name" || key == "components" || key == "children") {
                continue;
            }
            if (key == "active") {
                node.active = As<bool>(value, path, "\"active\"");
            } else if (key == "rect") {
                ReadRect(value, node);
            } else if (key == "scale") {
                node.scale = Vector3Of(value, path, "\"scale\"");
            } else if (key == "rotation") {
                node.rotation = Vector3Of(value, path, "\"rotation\"");
            } else if (key == "layer") {
                node.layer = As<int>(value, path, "\"layer\"");
                if (node.layer < 0 || node.layer > 31) {
                    Fail(path, "\"layer\": expected a layer number 0..31");
                }
            } else {
                Fail(path, UnknownKey(key, {"name", "active", "rect", "scale", "rotation",
                                            "components", "children"}));
            }
        }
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
                ReadNode(child, index, nodes_[index].path, depth + 1);
            }
        }
    }

    void ReadRect(const json& j, Node& node) const {
        if (!j.is_object()) {
            Fail(node.path, "\"rect\" must be an object");
        }
        for (const auto& [key, value] : j.items()) {
            const std::string what = "\"rect\"." + key;
            if (key == "anchorMin") {
                node.anchorMin = Vector2Of(value, node.path, what);
            } else if (key == "anchorMax") {
                node.anchorMax = Vector2Of(value, node.path, what);
            } else if (key == "pivot") {
                node.pivot = Vector2Of(value, node.path, what);
            } else if (key == "anchoredPosition") {
                node.anchoredPosition = Vector2Of(value, node.path, what);
            } else if (key == "sizeDelta") {
                node.sizeDelta = Vector2Of(value, node.path, what);
            } else {
                Fail(node.path, "unknown key " + what +
                                    engine::DidYouMean(key, {"anchorMin", "anchorMax", "pivot",
                                                             "anchoredPosition", "sizeDelta"}));
            }
        }
    }

    void ReadComponent(const json& j, std::size_t index, std::size_t k) {
        const std::string path = nodes_[index].path;
        const std::string where = "component " + std::to_string(k + 1);
        if (!j.is_object() || !j.contains("component") || !j["component"].is_string()) {
            Fail(path, where + ": expected an object with a \"component\" type name");
        }
        const std::string typeName = j["component"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (type == nullptr) {
            std::vector<std::string_view> known;
            for (const ComponentType& t : ComponentRegistry::Instance().types()) {
                if (t.create) {
                    known.push_back(t.name);
                }
            }
            Fail(path, where + ": unknown component type \"" + typeName + "\"" +
                           engine::DidYouMean(typeName, known));
        }
        if (!type->create) {
            Fail(path, where + ": \"" + typeName + "\" cannot be added to an object");
        }
        Node::Component comp;
        comp.type = type;
        Node& node = nodes_[index];
        // Fields apply in the registry's order, whatever the order in the file.
        for (const FieldInfo* f : ComponentRegistry::Instance().FieldsOf(*type)) {
            const auto it = j.find(f->name);
            if (it == j.end()) {
                continue;
            }
            const std::string what = Cat(where, " (", typeName, "), field \"", f->name, "\"");
            if (f->kind == FieldKind::Object || f->kind == FieldKind::Component) {
                if (!it->is_null() && !it->is_string()) {
                    Fail(path, what + ": expected a path to an object of the template, or null");
                }
                if (it->is_string()) {
                    node.refs.push_back(
                        {node.components.size(), comp.fields.size(), it->get<std::string>()});
                }
                comp.fields.emplace_back(f, Ref{});
            } else if (f->kind == FieldKind::Objects || f->kind == FieldKind::ComponentList) {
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
                    list.nodes.emplace_back();
                }
                comp.fields.emplace_back(f, std::move(list));
            } else {
                comp.fields.emplace_back(f, ValueOf(*f, *it, path, what));
            }
        }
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

    std::optional<std::size_t> FindPath(const std::string& target) const {
        if (target == ".") {
            return 0;
        }
        std::size_t at = 0;
        std::size_t start = 0;
        while (start <= target.size()) {
            const std::size_t end = std::min(target.find('/', start), target.size());
            const std::string part = target.substr(start, end - start);
            std::optional<std::size_t> next;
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
            auto& [field, value] = node.components[ref.component].fields[ref.field];
            const std::string what = "field \"" + field->name + "\": ";
            const auto target = FindPath(ref.targetPath);
            if (!target) {
                Fail(node.path, what + "no object \"" + ref.targetPath + "\" in the template");
            }
            if ((field->kind == FieldKind::Component || field->kind == FieldKind::ComponentList) &&
                !Carries(nodes_[*target], *field)) {
                Fail(node.path,
                     Cat(what, "no ", ComponentRegistry::Instance().NameOf(field->componentType),
                         " on \"", ref.targetPath, "\""));
            }
            if (ref.element) {
                std::get<Ref>(value).nodes[*ref.element] = target;
            } else {
                value = Ref{target, {}};
            }
        }
    }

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

    template <class T>
    T As(const json& v, const std::string& path, const std::string& what) const {
        if constexpr (std::is_same_v<T, bool>) {
            if (v.is_boolean()) {
                return v.get<bool>();
            }
            Fail(path, what + ": expected true or false");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (v.is_string()) {
                return v.get<std::string>();
            }
            Fail(path, what + ": expected a string");
        } else if constexpr (std::is_same_v<T, int>) {
            if (v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                v.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                return v.get<int>();
            }
            Fail(path, what + ": expected an integer");
        } else {
            static_assert(std::is_same_v<T, float>);
            if (v.is_number() && std::isfinite(v.get<double>()) &&
                std::abs(v.get<double>()) <= std::numeric_limits<float>::max()) {
                return v.get<float>();
            }
            Fail(path, what + ": expected a number");
        }
    }

    std::vector<float> Numbers(const json& v, std::size_t lo, std::size_t hi,
                               const std::string& path, const std::string& what) const {
        if (!v.is_array() || v.size() < lo || v.size() > hi) {
            Fail(path, what + ": expected an array of " + std::to_string(lo) +
                           (lo == hi ? "" : " to " + std::to_string(hi)) + " numbers");
        }
        std::vector<float> out;
        for (const auto& n : v) {
            out.push_back(As<float>(n, path, what));
        }
        return out;
    }

    Vector2 Vector2Of(const json& v, const std::string& path, const std::string& what) const {
        const auto n = Numbers(v, 2, 2, path, what);
        return {n[0], n[1]};
    }

    engine::Vector3 Vector3Of(const json& v, const std::string& path,
                              const std::string& what) const {
        const auto n = Numbers(v, 3, 3, path, what);
        return {n[0], n[1], n[2]};
    }

    engine::Color ColorOf(const json& v, const std::string& path, const std::string& what) const {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                             s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (!hex) {
                Fail(path, what + ": expected \"#RRGGBB\" or \"#RRGGBBAA\"");
            }
            auto byte = [&s](std::size_t at) {
                return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
            };
            return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        }
        const auto n = Numbers(v, 3, 4, path, what);
        return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
    }

    std::shared_ptr<engine::Sprite> SpriteOf(const json& v, const std::string& path,
                                             const std::string& what) const {
        if (v.is_null()) {
            return nullptr;
        }
        std::string asset;
        std::optional<engine::Rect> rect;
        engine::Vector4 border;
        if (v.is_string()) {
            asset = v.get<std::string>();
        } else if (v.is_object() && v.contains("asset")) {
            for (const auto& [key, value] : v.items()) {
                if (key == "asset") {
                    asset = As<std::string>(value, path, what + ".asset");
                } else if (key == "rect") {
                    const auto n = Numbers(value, 4, 4, path, what + ".rect");
                    rect = engine::Rect{n[0], n[1], n[2], n[3]};
                } else if (key == "border") {
                    const auto n = Numbers(value, 4, 4, path, what + ".border");
                    if (n[0] < 0 || n[1] < 0 || n[2] < 0 || n[3] < 0) {
                        Fail(path, what + ".border: borders cannot be negative");
                    }
                    border = {n[0], n[1], n[2], n[3]};
                } else {
                    Fail(path, Cat(what, ": unknown key \"", key, "\""));
                }
            }
        } else {
            Fail(path,
                 what + ": expected an asset name, {\"asset\", \"rect\", \"border\"} or null");
        }
        auto sprite = assets_ ? assets_->Sprite(asset, rect, border) : nullptr;
        if (!sprite) {
            Fail(path, what + ": no image \"" + asset + "\"" + (rect ? " with that rect" : "") +
                           " in " + (assets_ ? assets_->origin() : std::string("the assets")));
        }
        return sprite;
    }

    FieldValue ValueOf(const FieldInfo& f, const json& v, const std::string& path,
                       const std::string& what) const {
        switch (f.kind) {
            case FieldKind::Bool:
                return As<bool>(v, path, what);
            case FieldKind::Int:
                return As<int>(v, path, what);
            case FieldKind::Float:
                return As<float>(v, path, what);
            case FieldKind::String:
                return As<std::string>(v, path, what);
            case FieldKind::Vector2:
                return Vector2Of(v, path, what);
            case FieldKind::Vector3:
                return Vector3Of(v, path, what);
            case FieldKind::Color:
                return ColorOf(v, path, what);
            case FieldKind::Enum:
                return EnumOf(f, v, path, what);
            case FieldKind::Sprite:
                return SpriteOf(v, path, what);
            case FieldKind::Options:
                return OptionsOf(v, path, what);
            case FieldKind::Gradient:
                return GradientOf(v, path, what);
            case FieldKind::Vector2List: {
                if (!v.is_array()) {
                    Fail(path, what + ": expected an array of [x, y]");
                }
                std::vector<Vector2> out;
                for (const auto& p : v) {
                    out.push_back(Vector2Of(p, path, what));
                }
                return out;
            }
            case FieldKind::Records:
                return RecordsOf(f, v, path, what);
            case FieldKind::RectOffset:
                return RectOffsetOf(v, path, what);
            case FieldKind::Textures:
                return TexturesOf(v, path, what);
            case FieldKind::Object:
            case FieldKind::Component:
            case FieldKind::Objects:
            case FieldKind::ComponentList:
                break;
        }
        Fail(path, what + ": not a value field");
    }

    // Keys of an object given as [{"key": value, "time": t}, ...], one pair per entry.
    template <class Key, class Read>
    std::vector<Key> KeysOf(const json& v, const char* name, const std::string& path,
                            const std::string& what, Read read) const {
        if (!v.is_array()) {
            Fail(path, Cat(what, ".", name, ": expected an array of {\"", name, "\", \"time\"}"));
        }
        std::vector<Key> out;
        for (const auto& k : v) {
            if (!k.is_object() || k.size() != 2 || !k.contains("time")) {
                Fail(path, Cat(what, ".", name, ": a key is {\"", name, "\", \"time\"}"));
            }
            out.push_back(read(k, As<float>(k["time"], path, what + ".time")));
        }
        return out;
    }

    engine::Gradient GradientOf(const json& v, const std::string& path,
                                const std::string& what) const {
        if (!v.is_object()) {
            Fail(path, what + ": expected {\"colorKeys\": [...], \"alphaKeys\": [...]}");
        }
        std::vector<engine::GradientColorKey> colors;
        std::vector<engine::GradientAlphaKey> alphas;
        for (const auto& [key, value] : v.items()) {
            if (key == "colorKeys") {
                colors = KeysOf<engine::GradientColorKey>(
                    value, "color", path, what, [&](const json& k, float time) {
                        if (!k.contains("color")) {
                            Fail(path, what + ".colorKeys: a key is {\"color\", \"time\"}");
                        }
                        return engine::GradientColorKey{ColorOf(k["color"], path, what), time};
                    });
            } else if (key == "alphaKeys") {
                alphas = KeysOf<engine::GradientAlphaKey>(
                    value, "alpha", path, what, [&](const json& k, float time) {
                        if (!k.contains("alpha")) {
                            Fail(path, what + ".alphaKeys: a key is {\"alpha\", \"time\"}");
                        }
                        return engine::GradientAlphaKey{As<float>(k["alpha"], path, what), time};
                    });
            } else {
                Fail(path, Cat(what, ": unknown key \"", key, "\""));
            }
        }
        engine::Gradient g;
        g.SetKeys(std::move(colors), std::move(alphas));
        return g;
    }

    std::vector<FieldRecord> RecordsOf(const FieldInfo& f, const json& v, const std::string& path,
                                       const std::string& what) const {
        if (!v.is_array()) {
            Fail(path, what + ": expected an array of objects");
        }
        std::vector<FieldRecord> out;
        for (const auto& r : v) {
            if (!r.is_object()) {
                Fail(path, what + ": expected an array of objects");
            }
            FieldRecord record = f.recordDefaults;
            for (const auto& [key, value] : r.items()) {
                const std::string& name = key;
                const auto field =
                    std::find_if(f.recordFields.begin(), f.recordFields.end(),
                                 [&name](const FieldInfo& rf) { return rf.name == name; });
                if (field == f.recordFields.end()) {
                    Fail(path, Cat(what, ": unknown key \"", key, "\""));
                }
                const std::string at = Cat(what, ".", key);
                PlainValue& slot = record[static_cast<std::size_t>(field - f.recordFields.begin())];
                switch (field->kind) {
                    case FieldKind::Bool:
                        slot = As<bool>(value, path, at);
                        break;
                    case FieldKind::Int:
                        slot = As<int>(value, path, at);
                        break;
                    case FieldKind::Enum:
                        slot = EnumOf(*field, value, path, at);
                        break;
                    case FieldKind::Float:
                        slot = As<float>(value, path, at);
                        break;
                    default:
                        slot = As<std::string>(value, path, at);
                        break;
                }
            }
            out.push_back(std::move(record));
        }
        return out;
    }

    // Whole images among the assets (one texture per image and load).
    std::vector<std::shared_ptr<engine::Texture2D>> TexturesOf(const json& v,
                                                               const std::string& path,
                                                               const std::string& what) const {
        if (!v.is_array()) {
            Fail(path, what + ": expected an array of asset names (or null)");
        }
        std::vector<std::shared_ptr<engine::Texture2D>> out;
        for (const auto& t : v) {
            if (t.is_null()) {
                out.push_back(nullptr);
                continue;
            }
            const auto asset = As<std::string>(t, path, what);
            auto texture = assets_ ? assets_->Texture(asset) : nullptr;
            if (!texture) {
                Fail(path, Cat(what, ": no image \"", asset, "\" in ",
                               assets_ ? assets_->origin() : std::string("the assets")));
            }
            out.push_back(std::move(texture));
        }
        return out;
    }

    engine::RectOffset RectOffsetOf(const json& v, const std::string& path,
                                    const std::string& what) const {
        if (!v.is_array() || v.size() != 4) {
            Fail(path, what + ": expected [left, right, top, bottom]");
        }
        return {As<int>(v[0], path, what), As<int>(v[1], path, what), As<int>(v[2], path, what),
                As<int>(v[3], path, what)};
    }

    int EnumOf(const FieldInfo& f, const json& v, const std::string& path,
               const std::string& what) const {
        if (v.is_string()) {
            for (std::size_t i = 0; i < f.enumNames.size(); ++i) {
                if (f.enumNames[i] == v.get<std::string>()) {
                    return f.enumFirst + static_cast<int>(i);
                }
            }
        } else if (v.is_number_integer() && v.get<std::int64_t>() >= f.enumFirst &&
                   v.get<std::int64_t>() - f.enumFirst <
                       static_cast<std::int64_t>(f.enumNames.size())) {
            return v.get<int>();
        }
        std::string names;
        for (const auto& n : f.enumNames) {
            names += (names.empty() ? "" : ", ") + n;
        }
        Fail(path, what + ": expected one of " + names);
    }

    std::vector<DropdownOption> OptionsOf(const json& v, const std::string& path,
                                          const std::string& what) const {
        if (!v.is_array()) {
            Fail(path, what + ": expected an array of options");
        }
        std::vector<DropdownOption> out;
        for (const auto& o : v) {
            if (o.is_string()) {
                out.push_back({o.get<std::string>(), nullptr});
            } else if (o.is_object() && o.contains("text")) {
                DropdownOption option{As<std::string>(o["text"], path, what + ".text"), nullptr};
                for (const auto& [key, value] : o.items()) {
                    if (key == "sprite") {
                        option.image = SpriteOf(value, path, what + ".sprite");
                    } else if (key != "text") {
                        Fail(path, Cat(what, ": unknown key \"", key, "\""));
                    }
                }
                out.push_back(std::move(option));
            } else {
                Fail(path, what + ": an option is a text or {\"text\", \"sprite\"}");
            }
        }
        return out;
    }

    std::string file_;
    std::shared_ptr<UiAssets> assets_;
    std::vector<Node> nodes_;
};

}  // namespace

std::vector<UiTemplate::Node> ReadTemplateNodes(std::string_view text, const std::string& file,
                                                std::shared_ptr<UiAssets> assets) {
    return Reader(file, std::move(assets)).Read(text);
}

}  // namespace vantrel::ui::detail
