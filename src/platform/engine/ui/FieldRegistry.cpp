// Field registry: lookups by name and by component, with base types' fields first.
#include "platform/engine/ui/FieldRegistry.h"

#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui {

// Keeps the component types in registration order and answers lookups by name, by C++ class or by
// live component with linear scans. Inheritance is followed through each entry's base class: field
// lists, field lookup and ancestry tests all climb from entry to entry until a base has no entry.
// The toolkit's types go into a local registry first, because calling Instance() during its own
// static initialization would re-enter it.
ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry = [] {
        ComponentRegistry r;
        RegisterToolkitFields(r);
        return r;
    }();
    return registry;
}

void ComponentRegistry::Register(ComponentType type) {
    for (auto& t : types_) {
        if (t.name == type.name) {
            // Replaced in place, so the entry keeps its address and position, but pointers to its
            // previous fields become invalid.
            t = std::move(type);
            return;
        }
    }
    types_.push_back(std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& t : types_) {
        if (t.name == name) {
            return &t;
        }
    }
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    for (const auto& t : types_) {
        if (t.type == type) {
            return &t;
        }
    }
    return nullptr;
}

std::string_view ComponentRegistry::NameOf(std::type_index type) const {
    const ComponentType* t = Find(type);
    return t != nullptr ? std::string_view(t->name) : std::string_view();
}

const ComponentType* ComponentRegistry::TypeOf(const engine::Component& c) const {
    const std::type_index exact = typeid(c);
    const ComponentType* best = nullptr;
    for (const auto& t : types_) {
        if (t.type == exact) {
            // An exact match ends the search, whatever base was found before.
            return &t;
        }
        // Otherwise the deepest registered base.
        if (t.is(c) && (best == nullptr || Derives(t, best->type))) {
            // With A registered before its subclass B, an unregistered subclass of B selects A,
            // then B; in the opposite order B stays.
            best = &t;
        }
    }
    return best;
}

std::vector<const FieldInfo*> ComponentRegistry::FieldsOf(const ComponentType& type) const {
    std::vector<const FieldInfo*> out;
    if (const ComponentType* base = Find(type.base)) {
        // The recursion puts the root's fields first and stops at a base without an entry, such as
        // void.
        out = FieldsOf(*base);
    }
    for (const auto& f : type.fields) {
        out.push_back(&f);
    }
    return out;
}

const FieldInfo* ComponentRegistry::FindField(const ComponentType& type,
                                              std::string_view name) const {
    // Bases come first, so a base's field wins over a derived one of the same name.
    for (const FieldInfo* f : FieldsOf(type)) {
        if (f->name == name) {
            return f;
        }
    }
    return nullptr;
}

bool ComponentRegistry::Derives(const ComponentType& type, std::type_index ancestor) const {
    for (const ComponentType* t = &type; t != nullptr; t = Find(t->base)) {
        if (t->type == ancestor) {
            return true;
        }
    }
    return false;
}

FieldInfo RecordField(std::string name, FieldKind kind, std::string doc,
                      std::vector<std::string> enumNames) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = kind;
    f.doc = std::move(doc);
    f.enumNames = std::move(enumNames);
    return f;
}

}  // namespace vantrel::engine::ui
