// Lookup of the registered component types behind script classes.
#include "platform/engine/ui/FieldProperties.h"

namespace vantrel::ui {

const ComponentType& RegisteredType(std::type_index type) {
    const ComponentType* t = ComponentRegistry::Instance().Find(type);
    if (t == nullptr) {
        throw std::logic_error(std::string("no UI component type for ") + type.name());
    }
    return *t;
}

}  // namespace vantrel::ui
