// Script enumerations whose values count up from 0 in the order of their names, as the
// enumerations of the toolkit's fields do.
#pragma once

#include <initializer_list>

#include "platform/lua/LuaClass.h"

namespace vantrel::engine::ui {

/// @brief Registers the enumeration E as `name`, its values 0, 1, ... named `names`.
template <class E>
void EnumNames(lua::LuaState& state, const char* name, const char* doc,
               std::initializer_list<const char*> names) {
    lua::Enum<E> e(state, name);
    e.Doc(doc);
    int i = 0;
    for (const char* n : names) {
        e.Value(n, static_cast<E>(i++));
    }
}

}  // namespace vantrel::engine::ui
