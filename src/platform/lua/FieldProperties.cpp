// Lookup of the registered component types behind script classes.
#include "platform/lua/FieldProperties.h"

namespace vantrel::lua {

const ui::ComponentType& RegisteredType(std::type_index type) {
    const ui::ComponentType* t = ui::ComponentRegistry::Instance().Find(type);
    if (t == nullptr) {
        throw std::logic_error(std::string("no UI component type for ") + type.name());
    }
    return *t;
}

}  // namespace vantrel::lua
