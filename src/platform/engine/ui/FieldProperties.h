// Script properties from editor fields: one property per field of a declared component
// class, so that templates and scripts see the same fields under the same names.
#pragma once

#include <vector>

#include "platform/engine/ui/FieldKinds.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::engine::ui {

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

}  // namespace vantrel::engine::ui
