// Writing a live tree back as a template.
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/UiTemplate.h"
namespace vantrel::ui {

using json = nlohmann::json;
using engine::Vector2;

namespace {

json Vec(Vector2 v) {
    return json::array({v.x, v.y});
}

json Vec(engine::Vector3 v) {
    return json::array({v.x, v.y, v.z});
}

json SpriteJson(const std::shared_ptr<engine::Sprite>& s) {
    if (!s || s->name.empty()) {
        return nullptr;
    }
    const bool whole =
        s->texture && s->rect == engine::Rect{0, 0, static_cast<float>(s->texture->width()),
                                              static_cast<float>(s->texture->height())};
    const bool bordered = s->border != engine::Vector4{};
    if (whole && !bordered) {
        return s->name;
    }
    json j = {{"asset", s->name}};
    if (!whole) {
        j["rect"] = json::array({s->rect.x, s->rect.y, s->rect.width, s->rect.height});
    }
    if (bordered) {
        j["border"] = json::array({s->border.x, s->border.y, s->border.z, s->border.w});
    }
    return j;
}

class Writer {
  public:
    explicit Writer(const engine::SceneObject& root) { Paths(root, ".", true); }

    json Object(const engine::SceneObject& o) const {
        json j = {{"name", o.name()}};
        if (!o.activeSelf()) {
            j["active"] = false;
        }
        if (const engine::RectTransform* r = o.rectTransform()) {
            j["rect"] = {{"anchorMin", Vec(r->anchorMin())},
                         {"anchorMax", Vec(r->anchorMax())},
                         {"pivot", Vec(r->pivot())},
                         {"anchoredPosition", Vec(r->anchoredPosition())},
                         {"sizeDelta", Vec(r->sizeDelta())}};
        }
        if (o.transform().localScale() != engine::Vector3::One()) {
            j["scale"] = Vec(o.transform().localScale());
        }
        if (o.transform().localRotation() != engine::Quaternion::Identity()) {
            j["rotation"] = Vec(o.transform().localEulerAngles());
        }
        if (o.layer() != 0) {
            j["layer"] = o.layer();
        }
        json comps = json::array();
        for (const auto& c : o.components()) {
            const ComponentType* type = ComponentRegistry::Instance().TypeOf(*c);
            if (c.get() == &o.transform() || c->destroyed() || type == nullptr || !type->create) {
                continue;
            }
            json cj = {{"component", type->name}};
            for (const FieldInfo* f : ComponentRegistry::Instance().FieldsOf(*type)) {
                cj[f->name] = Value(*f, f->get(*c));
            }
            comps.push_back(std::move(cj));
        }
        if (!comps.empty()) {
            j["components"] = std::move(comps);
        }
        json children = json::array();
        for (const auto& child : o.children()) {
            children.push_back(Object(*child));
        }
        if (!children.empty()) {
            j["children"] = std::move(children);
        }
        return j;
    }

  private:
    void Paths(const engine::SceneObject& o, const std::string& path, bool root) {
        paths_[&o] = path;
        for (const auto& child : o.children()) {
            Paths(*child, root ? child->name() : path + "/" + child->name(), false);
        }
    }

    json PathOf(const engine::SceneObject* o) const {
        const auto it = o != nullptr ? paths_.find(o) : paths_.end();
        return it != paths_.end() ? json(it->second) : json(nullptr);
    }

    json Value(const FieldInfo& f, const FieldValue& v) const {
        switch (f.kind) {
            case FieldKind::Bool:
                return std::get<bool>(v);
            case FieldKind::Int:
                return std::get<int>(v);
            case FieldKind::Float:
                return std::get<float>(v);
            case FieldKind::String:
                return std::get<std::string>(v);
            case FieldKind::Vector2:
                return Vec(std::get<Vector2>(v));
            case FieldKind::Vector3:
                return Vec(std::get<engine::Vector3>(v));
            case FieldKind::Color: {
                const auto c = std::get<engine::Color>(v);
                return json::array({c.r, c.g, c.b, c.a});
            }
            case FieldKind::Enum: {
                const auto i = static_cast<std::size_t>(std::get<int>(v) - f.enumFirst);
                return i < f.enumNames.size() ? json(f.enumNames[i]) : json(std::get<int>(v));
            }
            case FieldKind::Sprite:
                return SpriteJson(std::get<std::shared_ptr<engine::Sprite>>(v));
            case FieldKind::Object:
                return PathOf(std::get<std::shared_ptr<engine::SceneObject>>(v).get());
            case FieldKind::Component: {
                const auto& c = std::get<std::shared_ptr<engine::Component>>(v);
                return c ? PathOf(c->sceneObjectPtr().get()) : json(nullptr);
            }
            case FieldKind::Objects: {
                json out = json::array();
                for (const auto& o :
                     std::get<std::vector<std::shared_ptr<engine::SceneObject>>>(v)) {
                    out.push_back(PathOf(o.get()));
                }
                return out;
            }
            case FieldKind::Options: {
                json out = json::array();
                for (const auto& o : std::get<std::vector<DropdownOption>>(v)) {
                    out.push_back(o.image ? json{{"text", o.text}, {"sprite", SpriteJson(o.image)}}
                                          : json(o.text));
                }
                return out;
            }
            case FieldKind::Gradient: {
                const auto& g = std::get<engine::Gradient>(v);
                json colors = json::array();
                for (const auto& k : g.colorKeys()) {
                    colors.push_back({{"color", json::array({k.color.r, k.color.g, k.color.b})},
                                      {"time", k.time}});
                }
                json alphas = json::array();
                for (const auto& k : g.alphaKeys()) {
                    alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
                }
                return {{"colorKeys", colors}, {"alphaKeys", alphas}};
            }
            case FieldKind::Vector2List: {
                json out = json::array();
                for (const Vector2 p : std::get<std::vector<Vector2>>(v)) {
                    out.push_back(Vec(p));
                }
                return out;
            }
            case FieldKind::ComponentList: {
                json out = json::array();
                for (const auto& c : std::get<std::vector<std::shared_ptr<engine::Component>>>(v)) {
                    out.push_back(c ? PathOf(c->sceneObjectPtr().get()) : json(nullptr));
                }
                return out;
            }
            case FieldKind::Records: {
                json out = json::array();
                for (const FieldRecord& r : std::get<std::vector<FieldRecord>>(v)) {
                    json record = json::object();
                    for (std::size_t i = 0; i < r.size() && i < f.recordFields.size(); ++i) {
                        const FieldInfo& rf = f.recordFields[i];
                        record[rf.name] = std::visit([](const auto& x) { return json(x); }, r[i]);
                        const int* e = std::get_if<int>(&r[i]);
                        if (rf.kind == FieldKind::Enum && e != nullptr && *e >= 0 &&
                            static_cast<std::size_t>(*e) < rf.enumNames.size()) {
                            record[rf.name] = rf.enumNames[static_cast<std::size_t>(*e)];
                        }
                    }
                    out.push_back(std::move(record));
                }
                return out;
            }
            case FieldKind::RectOffset: {
                const auto r = std::get<engine::RectOffset>(v);
                return json::array({r.left, r.right, r.top, r.bottom});
            }
            case FieldKind::Textures: {
                json out = json::array();
                for (const auto& t : std::get<std::vector<std::shared_ptr<engine::Texture2D>>>(v)) {
                    out.push_back(t && !t->name.empty() ? json(t->name) : json(nullptr));
                }
                return out;
            }
        }
        return nullptr;
    }

    std::unordered_map<const engine::SceneObject*, std::string> paths_;
};

}  // namespace

std::string UiTemplate::Write(const engine::SceneObject& root) {
    const json doc = {{"version", 1}, {"root", Writer(root).Object(root)}};
    return doc.dump(2);
}
}  // namespace vantrel::ui
