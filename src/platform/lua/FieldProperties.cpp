// Lookup of the registered component types behind script classes.
#include "platform/lua/FieldProperties.h"

namespace vantrel::lua {

const ui::ComponentType& RegisteredType(const char* name) {
    const ui::ComponentType* t = ui::ComponentRegistry::Instance().Find(name);
    if (t == nullptr) {
        throw std::logic_error(std::string("no UI component type ") + name);
    }
    return *t;
}

}  // namespace vantrel::lua
