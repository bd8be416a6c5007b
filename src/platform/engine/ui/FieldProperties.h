// Script properties from the field registry: one property per editor field of a registered
// component type, so that templates and scripts see the same fields under the same names.
#pragma once

#include <typeindex>
#include <vector>

#include "platform/engine/ui/FieldKinds.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::ui {

/// @brief The registered component type of class `type`; throws std::logic_error when there is
/// none.
const ComponentType& RegisteredType(std::type_index type);

/// @brief Adds a script property for each of `fields`, a type's own editor fields (its bases'
/// fields belong to the bases' classes), which must outlive `cls`; each kind's entry gives the
/// property's script form.
template <class T>
void FieldProperties(lua::Class<T>& cls, const std::vector<FieldInfo>& fields) {
    for (const FieldInfo& field : fields) {
        const FieldInfo* f = &field;
        WithFieldKind(f->kind, [&]<FieldKind K>() {
            using Kind = FieldKindTraits<K>;
            if constexpr (Kind::kScripted) {
                cls.Property(
                       f->name.c_str(), [f](const T& c) { return Kind::Get(*f, f->get(c)); },
                       [f](T& c, typename Kind::ScriptIn v) { f->set(c, Kind::Set(*f, v)); })
                    .Doc(f->doc.c_str());
            }
        });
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
