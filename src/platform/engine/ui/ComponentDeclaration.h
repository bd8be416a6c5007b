// One declaration per component class: its type entry (name, doc, base class, editor fields)
// and its script members, stated once beside the class. The declaration goes into the field
// registry for templates, tools and docs without any Lua state, and into each Lua state as a
// script class whose properties are the same fields; neither side reads the other, so the two
// may be filled in any order.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/ui/FieldProperties.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::engine::ui {

/// @brief How a declared class appears to the scripts.
struct ScriptForm {
    /// @brief The script class's description; empty: the type entry's.
    std::string doc;
    /// @brief False when the editor fields are not script properties.
    bool fieldProperties = true;
    /// @brief False for a class whose script class is registered elsewhere.
    bool scripted = true;
    /// @brief Registers the enumerations and classes that the members use, before the class.
    void (*companions)(lua::LuaState& state) = nullptr;
};

/// @brief A declared component class, registered with a field registry and with Lua states.
class ComponentDeclaration {
  public:
    ComponentDeclaration(const ComponentDeclaration&) = delete;
    ComponentDeclaration& operator=(const ComponentDeclaration&) = delete;
    virtual ~ComponentDeclaration() = default;

    /// @brief The type entry that templates, tools and docs see.
    const ComponentType& type() const { return type_; }
    /// @brief Adds the type entry to `registry`.
    void Register(ComponentRegistry& registry) const { registry.Register(type_); }
    /// @brief Registers the script class with `state` (after the base class's).
    virtual void Register(lua::LuaState& state) const = 0;

  protected:
    ComponentDeclaration(ComponentType type, ScriptForm form)
        : type_(std::move(type)), form_(std::move(form)) {}

    ComponentType type_;
    ScriptForm form_;
};

/// @brief The declaration of component class T, whose script class derives from B's: the type
/// entry `type` (made with TypeEntry<T, B>), then `members(state, cls)` adds the script
/// members that are no editor fields.
template <class T, class B = engine::Component>
class Declared final : public ComponentDeclaration {
  public:
    using Members = void (*)(lua::LuaState& state, lua::Class<T>& cls);

    explicit Declared(ComponentType type, Members members = nullptr, ScriptForm form = {})
        : ComponentDeclaration(std::move(type), std::move(form)), members_(members) {}

    using ComponentDeclaration::Register;

    void Register(lua::LuaState& state) const override {
        if (!form_.scripted) {
            return;
        }
        if (form_.companions != nullptr) {
            form_.companions(state);
        }
        lua::Class<T> cls(state, type_.name.c_str());
        cls.Doc(form_.doc.empty() ? type_.doc.c_str() : form_.doc.c_str());
        cls.template Base<B>();
        if (form_.fieldProperties) {
            FieldProperties(cls, type_.fields);
        }
        if (members_ != nullptr) {
            members_(state, cls);
        }
    }

  private:
    Members members_;
};

}  // namespace vantrel::engine::ui
