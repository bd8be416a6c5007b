// Field registry: for every UI component type, its name, how to make one, and its editor
// fields (name, kind, description, how to read and write it). The template loader and writer,
// the script properties and the generated docs all read it. Every component type, the toolkit's
// and the host's alike, declares its fields once, in its declaration (ComponentDeclaration.h),
// which registers them here.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectOffset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/FieldKinds.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::engine::ui {

/// @brief One editor field of a component type.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::string doc;
    /// @brief Enum fields: the names of the values enumFirst, enumFirst + 1, ...
    std::vector<std::string> enumNames;
    int enumFirst = 0;
    /// @brief Component and component list fields: the type the targets must be (or derive
    /// from).
    std::type_index componentType = typeid(void);
    /// @brief Record fields: the fields of one record (bool, int, float, string or enum; only
    /// their name, kind, doc and enum names count) and the values of a new record.
    std::vector<FieldInfo> recordFields;
    FieldRecord recordDefaults;
    std::function<FieldValue(const engine::Component&)> get;
    std::function<void(engine::Component&, const FieldValue&)> set;
};

/// @brief One registered component type.
struct ComponentType {
    std::string name;
    std::string doc;
    /// @brief The base class (void for none); when it is registered, its fields come first.
    std::type_index base = typeid(void);
    std::type_index type = typeid(void);
    /// @brief True when a component is of this type or derives from it.
    std::function<bool(const engine::Component&)> is;
    /// @brief A new component; null for abstract types.
    std::function<std::shared_ptr<engine::Component>()> create;
    /// @brief True when the component goes on UI objects only (false for scene components
    /// such as cameras and colliders, which any object may carry).
    bool uiOnly = true;
    /// @brief The type's own fields, in the order they are applied.
    std::vector<FieldInfo> fields;
};

/// @brief The component types known to templates, scripts and docs.
class ComponentRegistry {
  public:
    /// @brief The registry, with the toolkit's own types registered.
    static ComponentRegistry& Instance();

    /// @brief Adds a type (replacing one of the same name).
    void Register(ComponentType type);
    /// @brief The type named `name`, or null.
    const ComponentType* Find(std::string_view name) const;
    /// @brief The entry of the class `type`, or null.
    const ComponentType* Find(std::type_index type) const;
    /// @brief The registered name of the class `type` ("" when it is not registered).
    std::string_view NameOf(std::type_index type) const;
    /// @brief The most derived registered type of `c`, or null.
    const ComponentType* TypeOf(const engine::Component& c) const;
    /// @brief The fields of `type` with those of its bases first.
    std::vector<const FieldInfo*> FieldsOf(const ComponentType& type) const;
    /// @brief The field `name` of `type` or of a base, or null.
    const FieldInfo* FindField(const ComponentType& type, std::string_view name) const;
    /// @brief True when `type` is the class `ancestor` or derives from it.
    bool Derives(const ComponentType& type, std::type_index ancestor) const;
    /// @brief Every type in order of registration (entries never move once registered).
    const std::deque<ComponentType>& types() const { return types_; }

  private:
    std::deque<ComponentType> types_;
};

/// @brief A field of T holding a V (bool, int, float, string, vectors, colour, sprite, scene
/// object, scene objects, options, gradient, point list, rect offsets or textures), read by
/// `get(const T&)` and written by `set(T&, V)`.
template <class T, class V, class Get, class Set>
FieldInfo Field(std::string name, std::string doc, Get get, Set set) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = detail::KindOf<V>();
    f.doc = std::move(doc);
    f.get = [get](const engine::Component& c) -> FieldValue {
        return V(get(dynamic_cast<const T&>(c)));
    };
    f.set = [set](engine::Component& c, const FieldValue& v) {
        set(dynamic_cast<T&>(c), std::get<V>(v));
    };
    return f;
}

/// @brief An enumeration field of T: E's values first, first + 1, ... are named `names`.
template <class T, class E, class Get, class Set>
FieldInfo EnumField(std::string name, std::string doc, std::vector<std::string> names, Get get,
                    Set set, int first = 0) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::Enum;
    f.doc = std::move(doc);
    f.enumNames = std::move(names);
    f.enumFirst = first;
    f.get = [get](const engine::Component& c) -> FieldValue {
        return static_cast<int>(get(dynamic_cast<const T&>(c)));
    };
    f.set = [set](engine::Component& c, const FieldValue& v) {
        set(dynamic_cast<T&>(c), static_cast<E>(std::get<int>(v)));
    };
    return f;
}

/// @brief A field of T referring to a C on an object of the tree.
template <class T, class C, class Get, class Set>
FieldInfo ComponentField(std::string name, std::string doc, Get get, Set set) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::Component;
    f.componentType = typeid(C);
    f.doc = std::move(doc);
    f.get = [get](const engine::Component& c) -> FieldValue {
        return std::shared_ptr<engine::Component>(get(dynamic_cast<const T&>(c)));
    };
    f.set = [set](engine::Component& c, const FieldValue& v) {
        set(dynamic_cast<T&>(c),
            std::dynamic_pointer_cast<C>(std::get<std::shared_ptr<engine::Component>>(v)));
    };
    return f;
}

/// @brief A field of T listing C components on objects of the tree, read by `get(const T&)` (a
/// range of std::shared_ptr<C>) and written by `set(T&, std::vector<std::shared_ptr<C>>)`
/// (entries that are no C are null).
template <class T, class C, class Get, class Set>
FieldInfo ComponentListField(std::string name, std::string doc, Get get, Set set) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::ComponentList;
    f.componentType = typeid(C);
    f.doc = std::move(doc);
    f.get = [get](const engine::Component& c) -> FieldValue {
        std::vector<std::shared_ptr<engine::Component>> out;
        for (const auto& item : get(dynamic_cast<const T&>(c))) {
            out.push_back(item);
        }
        return out;
    };
    f.set = [set](engine::Component& c, const FieldValue& v) {
        std::vector<std::shared_ptr<C>> items;
        for (const auto& item : std::get<std::vector<std::shared_ptr<engine::Component>>>(v)) {
            items.push_back(std::dynamic_pointer_cast<C>(item));
        }
        set(dynamic_cast<T&>(c), std::move(items));
    };
    return f;
}

/// @brief A plain field of a record (`kind` bool, int, float, string or enum).
FieldInfo RecordField(std::string name, FieldKind kind, std::string doc,
                      std::vector<std::string> enumNames = {});

/// @brief A field of T holding a list of records with the fields `recordFields` (a new record
/// holds `defaults`), read by `get(const T&)` and written by
/// `set(T&, std::vector<FieldRecord>)`.
template <class T, class Get, class Set>
FieldInfo RecordsField(std::string name, std::string doc, std::vector<FieldInfo> recordFields,
                       FieldRecord defaults, Get get, Set set) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::Records;
    f.doc = std::move(doc);
    f.recordFields = std::move(recordFields);
    f.recordDefaults = std::move(defaults);
    f.get = [get](const engine::Component& c) -> FieldValue {
        return get(dynamic_cast<const T&>(c));
    };
    f.set = [set](engine::Component& c, const FieldValue& v) {
        set(dynamic_cast<T&>(c), std::get<std::vector<FieldRecord>>(v));
    };
    return f;
}

/// @brief The UI component type entry of T (derived from B, or from no registered class when B
/// is void) with `fields`; `create` is false for abstract types.
template <class T, class B = void>
ComponentType TypeEntry(std::string name, std::string doc, std::vector<FieldInfo> fields,
                        bool create = true) {
    static_assert(std::is_void_v<B> || std::is_base_of_v<B, T>, "not a base class");
    ComponentType t;
    t.name = std::move(name);
    t.base = typeid(B);
    t.doc = std::move(doc);
    t.type = typeid(T);
    t.is = [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        if (create) {
            t.create = [] { return std::make_shared<T>(); };
        }
    }
    t.fields = std::move(fields);
    return t;
}

/// @brief The type entry of a scene component T, which any object may carry.
template <class T, class B = void>
ComponentType SceneTypeEntry(std::string name, std::string doc, std::vector<FieldInfo> fields) {
    ComponentType t = TypeEntry<T, B>(std::move(name), std::move(doc), std::move(fields));
    t.uiOnly = false;
    return t;
}

}  // namespace vantrel::engine::ui
