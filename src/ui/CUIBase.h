// The component of every scripted panel. On the panel's first frame it calls the panel table's
// `start` (with the open-call arguments spread after the table) and then `afterStart`; on
// request of the scripts it binds the panel's buttons, input fields, sliders, toggles and
// dropdowns to script functions. An object takes at most one click-or-end-edit binding and at
// most one value-change binding: later ones are ignored. The listeners keep what they call and
// nothing of the panel, so a panel destroyed by its own callback leaves them harmless.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/lua/LuaValue.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::ui {

/// @brief Runs a panel's script entry points and binds its controls to script functions.
class CUIBase : public engine::CloneableComponent<CUIBase> {
  public:
    /// @brief Objects bound so far, by instance id (never reused, unlike addresses).
    using Bindings = std::map<int, lua::LuaFunction>;

    /// @brief The panel's script table; set by the scripts before the first frame.
    lua::LuaTable luaTab;
    /// @brief Objects bound by AddClick and AddEndEdit.
    Bindings buttons;
    /// @brief Objects bound by the four value-change bindings.
    Bindings onValueChangeds;
    /// @brief The open-call arguments handed to `start`.
    lua::LuaValue::Array args;
    /// @brief A slot the scripts read and write (one for all panels); the host never sets it.
    static std::weak_ptr<engine::SceneObject> lastClickObject;

    /// @brief Stores the arguments that `start` receives after the table.
    void SetOpenCallArgs(lua::LuaValue::Array openArgs) { args = std::move(openArgs); }

    /// @brief Binds the button on `go`: each click plays `soundName` through the script audio
    /// manager ("-1": none; "": "click"), then calls `luafunc(lt, go)`, or `luafunc(go)` when
    /// `lt` is absent. Throws std::invalid_argument when `go` has no button.
    void AddClick(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                  const lua::LuaTable& lt = {}, const std::string& soundName = "");
    /// @brief Removes every listener added at run time from the button on `go` and forgets the
    /// binding. Throws std::invalid_argument when there is no object or no button.
    void RemoveClick(engine::SceneObject* go);
    /// @brief The end of editing of the input field on `go`: `luafunc([lt,] go)`.
    void AddEndEdit(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                    const lua::LuaTable& lt = {});
    /// @brief The slider on `go`: `luafunc([lt,] value, go)`.
    void AddSliderOnValueChanged(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                                 const lua::LuaTable& lt = {});
    /// @brief The toggle on `go`: `luafunc([lt,] go, isOn)`.
    void AddToggleOnVlaueChanged(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                                 const lua::LuaTable& lt = {});
    /// @brief The dropdown on `go`: `luaFunc(lt or nil, index)`.
    void AddDropdownOnValueChanged(engine::SceneObject* go, const lua::LuaFunction& luaFunc,
                                   const lua::LuaTable& lt = {});
    /// @brief The text of the input field on `go`: `luafunc([lt,] text)`.
    void AddInputFieldOnValueChanged(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                                     const lua::LuaTable& lt = {});

  protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace vantrel::ui
