// Writing a live tree back as a template.
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/FieldJson.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/UiTemplate.h"
namespace vantrel::engine::ui {

using json = nlohmann::json;

namespace {

// An object's own key (a vector of its transform), written as a field of `kind` is.
json Own(FieldKind kind, const FieldValue& v) {
    // The output state is made without a field or a path lookup: the vectors passed here hold no
    // object references, unlike the component fields that go through Value().
    detail::FieldJsonOut out;
    return detail::WriteField(kind, v, out);
}

class Writer {
  public:
    // The whole tree is mapped before Object() runs, so a field can refer to an object that is
    // written later than itself.
    explicit Writer(const engine::SceneObject& root) { Paths(root, ".", true); }

    // Recurses depth first, keeping components and children in their order. Active flag, scale,
    // rotation and layer are written only when they differ from the values tested here, and empty
    // lists are left out.
    json Object(const engine::SceneObject& o) const {
        json j = {{"name", o.name()}};
        if (!o.activeSelf()) {
            j["active"] = false;
        }
        if (const engine::RectTransform* r = o.rectTransform()) {
            j["rect"] = {{"anchorMin", Own(FieldKind::Vector2, r->anchorMin())},
                         {"anchorMax", Own(FieldKind::Vector2, r->anchorMax())},
                         {"pivot", Own(FieldKind::Vector2, r->pivot())},
                         {"anchoredPosition", Own(FieldKind::Vector2, r->anchoredPosition())},
                         {"sizeDelta", Own(FieldKind::Vector2, r->sizeDelta())}};
        }
        if (o.transform().localScale() != engine::Vector3::One()) {
            j["scale"] = Own(FieldKind::Vector3, o.transform().localScale());
        }
        // The test is on the quaternion, but the value goes out as Euler angles in a three-part
        // vector.
        if (o.transform().localRotation() != engine::Quaternion::Identity()) {
            j["rotation"] = Own(FieldKind::Vector3, o.transform().localEulerAngles());
        }
        if (o.layer() != 0) {
            j["layer"] = o.layer();
        }
        json comps = json::array();
        for (const auto& c : o.components()) {
            const ComponentType* type = ComponentRegistry::Instance().TypeOf(*c);
            // The transform is skipped because its values are already the object's own keys above.
            // A component whose type is unknown to the registry, or has no create function, is
            // left out as well.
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
    // Children of the root start a path with their bare name, without a "./" prefix: a root
    // holding Panel, which holds Icon, gives ".", "Panel" and "Panel/Icon".
    void Paths(const engine::SceneObject& o, const std::string& path, bool root) {
        paths_[&o] = path;
        for (const auto& child : o.children()) {
            Paths(*child, root ? child->name() : path + "/" + child->name(), false);
        }
    }

    json PathOf(const engine::SceneObject* o) const {
        // A null reference and one to an object outside the written tree both end as JSON null.
        const auto it = o != nullptr ? paths_.find(o) : paths_.end();
        return it != paths_.end() ? json(it->second) : json(nullptr);
    }

    json Value(const FieldInfo& f, const FieldValue& v) const {
        detail::FieldJsonOut out(&f, [this](const engine::SceneObject* o) { return PathOf(o); });
        return detail::WriteField(f.kind, v, out);
    }

    // Keyed by address, so the map holds only while the tree stays unchanged; Write() uses its
    // Writer within a single expression.
    std::unordered_map<const engine::SceneObject*, std::string> paths_;
};

}  // namespace

std::string UiTemplate::Write(const engine::SceneObject& root) {
    const json doc = {{"version", 1}, {"root", Writer(root).Object(root)}};
    return doc.dump(2);
}
}  // namespace vantrel::engine::ui
