// Script properties from the field registry: one property per editor field of a registered
// component type, so that templates and scripts see the same fields under the same names.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::ui {

/// @brief The registered component type of class `type`; throws std::logic_error when there is
/// none.
const ComponentType& RegisteredType(std::type_index type);

/// @brief Adds a script property for each of `fields`, a type's own editor fields (its bases'
/// fields belong to the bases' classes), which must outlive `cls`.
template <class T>
void FieldProperties(lua::Class<T>& cls, const std::vector<FieldInfo>& fields) {
    using engine::SceneObject;
    for (const FieldInfo& field : fields) {
        const FieldInfo* f = &field;
        const char* name = f->name.c_str();
        switch (f->kind) {
            case FieldKind::Bool:
                cls.Property(
                    name, [f](const T& c) { return std::get<bool>(f->get(c)); },
                    [f](T& c, bool v) { f->set(c, v); });
                break;
            case FieldKind::Int:
            case FieldKind::Enum:
                cls.Property(
                    name, [f](const T& c) { return std::get<int>(f->get(c)); },
                    [f](T& c, int v) {
                        if (f->kind == FieldKind::Enum &&
                            (v < f->enumFirst ||
                             static_cast<std::size_t>(v - f->enumFirst) >= f->enumNames.size())) {
                            throw std::invalid_argument(f->name + ": no value " +
                                                        std::to_string(v));
                        }
                        f->set(c, v);
                    });
                break;
            case FieldKind::Float:
                cls.Property(
                    name, [f](const T& c) { return std::get<float>(f->get(c)); },
                    [f](T& c, float v) { f->set(c, v); });
                break;
            case FieldKind::String:
                cls.Property(
                    name, [f](const T& c) { return std::get<std::string>(f->get(c)); },
                    [f](T& c, const std::string& v) { f->set(c, v); });
                break;
            case FieldKind::Vector2:
                cls.Property(
                    name, [f](const T& c) { return std::get<engine::Vector2>(f->get(c)); },
                    [f](T& c, engine::Vector2 v) { f->set(c, v); });
                break;
            case FieldKind::Vector3:
                cls.Property(
                    name, [f](const T& c) { return std::get<engine::Vector3>(f->get(c)); },
                    [f](T& c, engine::Vector3 v) { f->set(c, v); });
                break;
            case FieldKind::Color:
                cls.Property(
                    name, [f](const T& c) { return std::get<engine::Color>(f->get(c)); },
                    [f](T& c, engine::Color v) { f->set(c, v); });
                break;
            case FieldKind::Sprite:
                cls.Property(
                    name,
                    [f](const T& c) {
                        return std::get<std::shared_ptr<engine::Sprite>>(f->get(c));
                    },
                    [f](T& c, const std::shared_ptr<engine::Sprite>& v) { f->set(c, v); });
                break;
            case FieldKind::Object:
                cls.Property(
                    name,
                    [f](const T& c) {
                        auto o = std::get<std::shared_ptr<SceneObject>>(f->get(c));
                        return engine::IsNull(o) ? nullptr : o;
                    },
                    [f](T& c, SceneObject* o) {
                        f->set(c, o != nullptr ? o->shared_from_this() : nullptr);
                    });
                break;
            case FieldKind::Component:
                cls.Property(
                    name,
                    [f](const T& c) {
                        auto o = std::get<std::shared_ptr<engine::Component>>(f->get(c));
                        return engine::IsNull(o) ? nullptr : o;
                    },
                    [f](T& c, engine::Component* o) {
                        const auto& registry = ComponentRegistry::Instance();
                        const auto* wanted = registry.Find(f->componentType);
                        if (o != nullptr && (wanted == nullptr || !wanted->is(*o))) {
                            throw std::invalid_argument(
                                f->name + ": expected a " +
                                std::string(registry.NameOf(f->componentType)));
                        }
                        f->set(c, o != nullptr ? o->shared_from_this() : nullptr);
                    });
                break;
            case FieldKind::Objects:
                cls.Property(
                    name,
                    [f](const T& c) {
                        auto list = std::get<std::vector<std::shared_ptr<SceneObject>>>(f->get(c));
                        std::erase_if(list, [](const auto& o) { return engine::IsNull(o); });
                        return list;
                    },
                    [f](T& c, const std::vector<std::shared_ptr<SceneObject>>& list) {
                        f->set(c, list);
                    });
                break;
            case FieldKind::Options:
                cls.Property(
                    name,
                    [f](const T& c) {
                        std::vector<std::string> texts;
                        const FieldValue value = f->get(c);
                        for (const auto& o : std::get<std::vector<DropdownOption>>(value)) {
                            texts.push_back(o.text);
                        }
                        return texts;
                    },
                    [f](T& c, const std::vector<std::string>& texts) {
                        std::vector<DropdownOption> options;
                        options.reserve(texts.size());
                        for (const auto& t : texts) {
                            options.push_back({t, nullptr});
                        }
                        f->set(c, options);
                    });
                break;
            case FieldKind::Gradient:
                cls.Property(
                    name, [f](const T& c) { return std::get<engine::Gradient>(f->get(c)); },
                    [f](T& c, const engine::Gradient& v) { f->set(c, v); });
                break;
            case FieldKind::Vector2List:
                cls.Property(
                    name,
                    [f](const T& c) { return std::get<std::vector<engine::Vector2>>(f->get(c)); },
                    [f](T& c, const std::vector<engine::Vector2>& v) { f->set(c, v); });
                break;
            case FieldKind::ComponentList:
            case FieldKind::Records:
                // Their script form depends on the type (a list of which class, records of
                // which fields): such types bind these properties themselves.
                continue;
            case FieldKind::RectOffset:
                cls.Property(
                    name, [f](const T& c) { return std::get<engine::RectOffset>(f->get(c)); },
                    [f](T& c, engine::RectOffset v) { f->set(c, v); });
                break;
            case FieldKind::Textures:
                cls.Property(
                    name,
                    [f](const T& c) {
                        return std::get<std::vector<std::shared_ptr<engine::Texture2D>>>(f->get(c));
                    },
                    [f](T& c, const std::vector<std::shared_ptr<engine::Texture2D>>& v) {
                        f->set(c, v);
                    });
                break;
        }
        cls.Doc(f->doc.c_str());
    }
}

/// @brief The script class of the registered component type of T, under the type's name and
/// described by its doc, with a property per own editor field.
template <class T>
lua::Class<T> ComponentClass(lua::LuaState& state) {
    const ComponentType& type = RegisteredType(typeid(T));
    lua::Class<T> cls(state, type.name.c_str());
    cls.Doc(type.doc.c_str());
    FieldProperties(cls, type.fields);
    return cls;
}

}  // namespace vantrel::ui
