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

namespace vantrel::ui {

// Connects a scripted panel to its Lua table and its controls to script functions. Start runs the
// table's entry points, while the Add methods share one path: Bindable claims the object's id in a
// map and finds the control, then a listener with its own copies of the function and table is
// attached. Clicks and end-edits claim ids in `buttons`, value changes in `onValueChangeds`. The
// maps only decide whether an object may be bound; no call is made through them.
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
    // Weak because the listener is stored with a control of this same object: a shared pointer
    // would let the object keep itself alive.
    std::weak_ptr<engine::SceneObject> go;

    template <class... A>
    void Call(const A&... a) const {
        // Tested at each call, not at binding. A slider at 0.5 gives fn(lt, 0.5, go) with a table
        // and fn(0.5, go) without one.
        if (lt.present()) {
            fn.Call(lt, a...);
        } else {
            fn.Call(a...);
        }
    }
};

// Records `go` in `map` and returns its control, or null when `go` is missing, destroyed or
// already bound there. A missing control is the calling script's error; the record stays.
template <class C>
C* Bindable(CUIBase::Bindings& map, engine::SceneObject* go, const lua::LuaFunction& fn,
            const char* binding, const char* control) {
    // The order matters: null and destroyed objects are turned away before try_emplace, so they
    // leave no record. For an id already present, try_emplace keeps the first function and reports
    // false; AddEndEdit after AddClick on the same object therefore changes nothing.
    if (go == nullptr || go->destroyed() || !map.try_emplace(go->instanceId(), fn).second) {
        return nullptr;
    }
    return &ControlOn<C>(*go, binding, control);
}

}  // namespace

void CUIBase::AddClick(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                       const lua::LuaTable& lt, const std::string& soundName) {
    auto* button = Bindable<engine::ui::Button>(buttons, go, luafunc, "AddClick", "Button");
    if (button == nullptr) {
        return;
    }
    const std::string sound = soundName.empty() ? "click" : soundName;
    // Everything is captured by value, since the parameters are references that are gone by the
    // time of the click. The object is locked only then, and is passed as null if it no longer
    // exists.
    button->onClick().AddListener([t = Target{luafunc, lt, go->weak_from_this()}, sound] {
        if (sound != "-1") {
            app::CLuaManager::Inst().PlaySound(sound, false);
        }
        t.Call(t.go.lock());
    });
}

// Stricter than the Add methods, which ignore a missing object.
void CUIBase::RemoveClick(engine::SceneObject* go) {
    if (go == nullptr || go->destroyed()) {
        throw std::invalid_argument("RemoveClick: no object");
    }
    ControlOn<engine::ui::Button>(*go, "RemoveClick", "Button").onClick().RemoveAllListeners();
    // Frees the id, so that a later AddClick or AddEndEdit on this object is accepted again.
    buttons.erase(go->instanceId());
}

void CUIBase::AddEndEdit(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                         const lua::LuaTable& lt) {
    auto* control =
        Bindable<engine::ui::InputField>(buttons, go, luafunc, "AddEndEdit", "InputField");
    if (control == nullptr) {
        return;
    }
    // The edited text is dropped; the script gets only the object and has to read the text from
    // it.
    control->onEndEdit().AddListener([t = Target{luafunc, lt, go->weak_from_this()}](
                                         const std::string&) { t.Call(t.go.lock()); });
}

void CUIBase::AddSliderOnValueChanged(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                                      const lua::LuaTable& lt) {
    auto* control = Bindable<engine::ui::Slider>(onValueChangeds, go, luafunc,
                                                 "AddSliderOnValueChanged", "Slider");
    if (control == nullptr) {
        return;
    }
    // The value comes before the object here, while the toggle binding passes the object first.
    // Scripts rely on these positions.
    control->onValueChanged().AddListener([t = Target{luafunc, lt, go->weak_from_this()}](
                                              float value) { t.Call(value, t.go.lock()); });
}

void CUIBase::AddToggleOnVlaueChanged(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                                      const lua::LuaTable& lt) {
    auto* control = Bindable<engine::ui::Toggle>(onValueChangeds, go, luafunc,
                                                 "AddToggleOnVlaueChanged", "Toggle");
    if (control == nullptr) {
        return;
    }
    control->onValueChanged().AddListener(
        [t = Target{luafunc, lt, go->weak_from_this()}](bool isOn) { t.Call(t.go.lock(), isOn); });
}

void CUIBase::AddDropdownOnValueChanged(engine::SceneObject* go, const lua::LuaFunction& luaFunc,
                                        const lua::LuaTable& lt) {
    // The table's place is always passed: nil when there is none.
    auto* control = Bindable<engine::ui::Dropdown>(onValueChangeds, go, luaFunc,
                                                   "AddDropdownOnValueChanged", "Dropdown");
    if (control == nullptr) {
        return;
    }
    // Target is not used because it would leave out an absent table and shift the index: choosing
    // entry 2 must give luaFunc(nil, 2), not luaFunc(2).
    control->onValueChanged().AddListener([luaFunc, lt](int index) { luaFunc.Call(lt, index); });
}

void CUIBase::AddInputFieldOnValueChanged(engine::SceneObject* go, const lua::LuaFunction& luafunc,
                                          const lua::LuaTable& lt) {
    auto* control = Bindable<engine::ui::InputField>(onValueChangeds, go, luafunc,
                                                     "AddInputFieldOnValueChanged", "InputField");
    if (control == nullptr) {
        return;
    }
    // The object pointer stays empty because this callback passes only the text.
    control->onValueChanged().AddListener(
        [t = Target{luafunc, lt, {}}](const std::string& text) { t.Call(text); });
}

void CUIBase::Start() {
    // Copied: `start` may replace the table or destroy the panel.
    const lua::LuaTable table = luaTab;
    if (!table.present()) {
        engine::Log::Error("CUIBase: luaTab is nil on \"" + sceneObject().name() + "\"");
        return;
    }
    // `start` is optional and skipped silently when absent. With args {"a", 7} it is called as
    // start(table, "a", 7).
    if (const lua::LuaFunction start = table.GetFunction("start")) {
        start.CallWithRest(args, table);
    }
    // Runs whether or not there was a `start`, and on the table copied above, even if `start` has
    // put another one in luaTab.
    if (!table.Call("afterStart")) {
        engine::Log::Error("CUIBase: no afterStart in the panel table");
    }
}

// Releases the maps' function references only. Listeners already attached to controls stay there
// and keep working from their own copies.
void CUIBase::OnDestroy() {
    buttons.clear();
    onValueChangeds.clear();
}

}  // namespace vantrel::ui
