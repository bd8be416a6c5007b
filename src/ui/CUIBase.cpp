// Panel start-up and the bindings of controls to script functions.
#include "ui/CUIBase.h"

#include <stdexcept>

#include "app/CLuaManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

namespace vantrel {

std::weak_ptr<engine::SceneObject> CUIBase::lastClickObject;

namespace {

// The control of type C on `go`; a missing one is the calling script's error.
template <class C>
C& ControlOn(engine::SceneObject& go, const char* binding, const char* control) {
    const auto c = go.GetComponent<C>();
    if (!c) {
        throw std::invalid_argument(std::string(binding) + ": no " + control + " on \"" +
                                    go.name() + "\"");
    }
    return *c;
}

// What a listener calls: the function, with the table first while it is live.
struct Target {
    lua::LuaFunction fn;
    lua::LuaTable lt;
    std::weak_ptr<engine::SceneObject> go;

    template <class... A>
    void Call(const A&... a) const {
        if (lt.present()) {
            fn.Call(lt, a...);
        } else {
            fn.Call(a...);
        }
    }
};

}  // namespace

bool CUIBase::Record(Bindings& map, engine::SceneObject* go, const lua::LuaFunction& fn) {
    if (go == nullptr || go->destroyed()) {
        return false;
    }
    return map.try_emplace(go->instanceId(), fn).second;
}

void CUIBase::AddClick(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                       const lua::LuaTable& lt, const std::string& soundName) {
    if (!Record(buttons, go, luafunc)) {
        return;
    }
    auto& button = ControlOn<ui::Button>(*go, "AddClick", "Button");
    const std::string sound = soundName.empty() ? "click" : soundName;
    button.onClick().AddListener([t = Target{luafunc, lt, go->weak_from_this()}, sound] {
        if (sound != "-1") {
            CLuaManager::Inst().PlaySound(sound, false);
        }
        t.Call(t.go.lock());
    });
}

void CUIBase::RemoveClick(engine::SceneObject* go) {
    if (go == nullptr || go->destroyed()) {
        throw std::invalid_argument("RemoveClick: no object");
    }
    ControlOn<ui::Button>(*go, "RemoveClick", "Button").onClick().RemoveAllListeners();
    buttons.erase(go->instanceId());
}

void CUIBase::AddEndEdit(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                         const lua::LuaTable& lt) {
    if (!Record(buttons, go, luafunc)) {
        return;
    }
    ControlOn<ui::InputField>(*go, "AddEndEdit", "InputField")
        .onEndEdit()
        .AddListener([t = Target{luafunc, lt, go->weak_from_this()}](const std::string&) {
            t.Call(t.go.lock());
        });
}

void CUIBase::AddSliderOnValueChanged(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                                      const lua::LuaTable& lt) {
    if (!Record(onValueChangeds, go, luafunc)) {
        return;
    }
    ControlOn<ui::Slider>(*go, "AddSliderOnValueChanged", "Slider")
        .onValueChanged()
        .AddListener([t = Target{luafunc, lt, go->weak_from_this()}](float value) {
            t.Call(value, t.go.lock());
        });
}

void CUIBase::AddToggleOnVlaueChanged(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                                      const lua::LuaTable& lt) {
    if (!Record(onValueChangeds, go, luafunc)) {
        return;
    }
    ControlOn<ui::Toggle>(*go, "AddToggleOnVlaueChanged", "Toggle")
        .onValueChanged()
        .AddListener([t = Target{luafunc, lt, go->weak_from_this()}](bool isOn) {
            t.Call(t.go.lock(), isOn);
        });
}

void CUIBase::AddDropdownOnValueChanged(engine::SceneObject* go, const lua::LuaFunction& luaFunc,
                                        const lua::LuaTable& lt) {
    if (!Record(onValueChangeds, go, luaFunc)) {
        return;
    }
    // The table's place is always passed: nil when there is none.
    ControlOn<ui::Dropdown>(*go, "AddDropdownOnValueChanged", "Dropdown")
        .onValueChanged()
        .AddListener([luaFunc, lt](int index) { luaFunc.Call(lt, index); });
}

void CUIBase::AddInputFieldOnValueChanged(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                                          const lua::LuaTable& lt) {
    if (!Record(onValueChangeds, go, luafunc)) {
        return;
    }
    ControlOn<ui::InputField>(*go, "AddInputFieldOnValueChanged", "InputField")
        .onValueChanged()
        .AddListener([t = Target{luafunc, lt, {}}](const std::string& text) { t.Call(text); });
}

void CUIBase::Start() {
    // Copied: `start` may replace the table or destroy the panel.
    const lua::LuaTable table = luaTab;
    if (!table.present()) {
        engine::Log::Error("CUIBase: luaTab is nil on \"" + sceneObject().name() + "\"");
        return;
    }
    if (const lua::LuaFunction start = table.GetFunction("start")) {
        start.CallWithRest(args, table);
    }
    if (!table.Call("afterStart")) {
        engine::Log::Error("CUIBase: no afterStart in the panel table");
    }
}

void CUIBase::OnDestroy() {
    buttons.clear();
    onValueChangeds.clear();
}

}  // namespace vantrel
