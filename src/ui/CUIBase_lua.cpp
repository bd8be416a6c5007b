// Declaration of the panel component.
#include <optional>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/CUIBase.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

using engine::SceneObject;
using lua::LuaTable;
using lua::LuaValue;

namespace {

// Describes the panel component to the script layer. Members chains the entries, each followed by
// the Doc that belongs to it, and CUIBaseDeclaration wraps them with the type's name and summary.
// Most methods are bound directly by member pointer; lambdas step in where the script's values
// differ from the C++ ones, as for the weak lastClickObject slot and the optional open-call
// arguments.
void Members(lua::LuaState& /*state*/, lua::Class<CUIBase>& cls) {
    // A member pointer does not carry C++ default arguments, so lua::Defaults repeats those of the
    // header for the trailing parameters, and the two must be kept in step. AddClick(go, luafunc)
    // thus arrives with an absent table and an empty sound name, which AddClick turns into
    // "click".
    cls.Field("luaTab", &CUIBase::luaTab)
        .Doc("The panel table: its start and afterStart run on the panel's first frame.")
        .StaticProperty(
            "lastClickObject", [] { return CUIBase::lastClickObject.lock(); },
            [](SceneObject* o) {
                // The slot is weak and does not keep the object alive. A null `o` empties it; the
                // test must come first, as weak_from_this cannot be called on null.
                CUIBase::lastClickObject =
                    o != nullptr ? o->weak_from_this() : std::weak_ptr<SceneObject>();
            })
        .Doc("A slot for the scripts, shared by all panels (the host never sets it).")
        .Method("SetOpenCallArgs",
                [](CUIBase& p, const std::optional<LuaValue::Array>& args) {
                    // Absent arguments become an empty array, which also replaces any set earlier,
                    // so `start` then receives the table alone.
                    p.SetOpenCallArgs(args.value_or(LuaValue::Array{}));
                })
        .Doc("Values that start receives after the panel table, each as its own argument.", "args")
        .Method("AddClick", &CUIBase::AddClick, lua::Defaults(LuaTable(), std::string()))
        .Doc(
            "Binds the Button on `go`: a click plays `soundName` (\"-1\": none; nil or \"\": "
            "\"click\"), then calls luafunc(lt, go), or luafunc(go) without a table. A second "
            "click or end-edit binding of `go` is ignored.",
            "go, luafunc, lt, soundName")
        .Method("RemoveClick", &CUIBase::RemoveClick)
        .Doc("Removes the run-time click listeners of the Button on `go`; it may be bound again.",
             "go")
        .Method("AddEndEdit", &CUIBase::AddEndEdit, lua::Defaults(LuaTable()))
        .Doc("The end of editing of the InputField on `go`: luafunc([lt,] go).", "go, luafunc, lt")
        .Method("AddSliderOnValueChanged", &CUIBase::AddSliderOnValueChanged,
                lua::Defaults(LuaTable()))
        .Doc(
            "Changes of the Slider on `go`: luafunc([lt,] value, go). A second value-change "
            "binding of `go` is ignored.",
            "go, luafunc, lt")
        .Method("AddToggleOnVlaueChanged", &CUIBase::AddToggleOnVlaueChanged,
                lua::Defaults(LuaTable()))
        .Doc("Changes of the Toggle on `go`: luafunc([lt,] go, isOn).", "go, luafunc, lt")
        .Method("AddDropdownOnValueChanged", &CUIBase::AddDropdownOnValueChanged,
                lua::Defaults(LuaTable()))
        .Doc("Changes of the Dropdown on `go`: luaFunc(lt, index), lt nil without a table.",
             "go, luaFunc, lt")
        .Method("AddInputFieldOnValueChanged", &CUIBase::AddInputFieldOnValueChanged,
                lua::Defaults(LuaTable()))
        .Doc("Text changes of the InputField on `go`: luafunc([lt,] text).", "go, luafunc, lt");
}

}  // namespace

const engine::ui::ComponentDeclaration& CUIBaseDeclaration() {
    // Made once, on the first call. The field list is empty because luaTab is registered in
    // Members.
    static const engine::ui::Declared<CUIBase> declaration(
        engine::ui::TypeEntry<CUIBase>(
            "CUIBase",
            "A scripted panel: runs start and afterStart of luaTab on its first "
            "frame and binds controls to script functions.",
            {}),
        Members);
    return declaration;
}

}  // namespace vantrel::ui::detail
