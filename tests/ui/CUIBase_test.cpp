// Scripted panels: start and afterStart on the first frame, the arguments each binding passes
// with and without a live table, second bindings refused, click sounds through the script audio
// manager, RemoveClick, missing controls, and scripts that misuse the panel from its own
// callbacks.
#include "ui/CUIBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CLuaManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/lua/LuaState.h"
#include "support/TestHost.h"

namespace vantrel::ui {
namespace {

using engine::SceneObject;

// The scripts run in the Lua manager's state, whose audio manager writes each sound it is asked
// for into `heard`, beside the calls of the bound functions.
class CUIBaseTest : public test::TestHost {
  protected:
    void SetUp() override {
        StartScripts(R"(
            heard = {}
            luaMain = {}
            local audio = {}
            function audio:playSound(name, force) heard[#heard + 1] = name .. "/" .. tostring(force) end
            function luaMain.getAudioManager() return audio end
        )");
        Lua(R"(
            panelObject = SceneObject.CreateUI("panel")
            panel = panelObject:AddComponent("CUIBase")
            lt = { name = "lt" }
            -- `got` holds the arguments of the last call, described: lt, go, nil or the value.
            function describe(...)
                local parts = {}
                for i = 1, select("#", ...) do
                    local v = select(i, ...)
                    parts[i] = v == lt and "lt" or v == target and "go" or tostring(v)
                end
                return table.concat(parts, " ")
            end
            function record(...) got = describe(...); heard[#heard + 1] = "called" end
        )");
    }
    lua::LuaState& State() { return app::CLuaManager::Inst().GetLuaState(); }
    void Lua(const std::string& code) { State().DoString(code, "=(test)"); }
    std::string Got() { return State().GetGlobal("got").AsString(); }
    std::string Heard() {
        return State()
            .GetGlobal("table.concat")
            .AsFunction()
            .CallFor<std::string>(State().GetGlobal("heard"), " ");
    }
    /// A UI object "target" with the given control types, as the global `target`.
    std::shared_ptr<SceneObject> Target(const std::string& controls) {
        Lua("target = SceneObject.CreateUI('target')\n"
            "for name in ('" +
            controls + "'):gmatch('%a+') do target:AddComponent(name) end");
        return SceneObject::FindByName("target");
    }

    test::TempDir root_{"uibase"};
    engine::LogCapture log;
};

struct BindingCase {
    const char* binding;
    const char* controls;
    std::function<void(SceneObject&)> fire;
    const char* withTable;
    const char* withoutTable;
};

TEST_F(CUIBaseTest, EachBindingPassesItsArgumentsWithAndWithoutALiveTable) {
    const std::vector<BindingCase> cases = {
        {"AddClick", "Button",
         [](SceneObject& o) { o.GetComponent<engine::ui::Button>()->Press(); }, "lt go", "go"},
        {"AddEndEdit", "InputField",
         [](SceneObject& o) {
             o.GetComponent<engine::ui::InputField>()->onEndEdit().Invoke("typed");
         },
         "lt go", "go"},
        {"AddSliderOnValueChanged", "Slider",
         [](SceneObject& o) { o.GetComponent<engine::ui::Slider>()->SetValue(0.5f); }, "lt 0.5 go",
         "0.5 go"},
        {"AddToggleOnVlaueChanged", "Toggle",
         [](SceneObject& o) { o.GetComponent<engine::ui::Toggle>()->SetIsOn(false); },
         "lt go false", "go false"},
        {"AddDropdownOnValueChanged", "Dropdown",
         [](SceneObject& o) {
             auto d = o.GetComponent<engine::ui::Dropdown>();
             d->AddOptions({"a", "b", "c"});
             d->SetValue(2);
         },
         "lt 2", "nil 2"},
        {"AddInputFieldOnValueChanged", "InputField",
         [](SceneObject& o) { o.GetComponent<engine::ui::InputField>()->SetText("abc"); }, "lt abc",
         "abc"},
    };
    for (const BindingCase& c : cases) {
        // With a table, without one, and with one released before the event.
        const std::vector<std::pair<const char*, const char*>> forms = {
            {"lt", c.withTable}, {"nil", c.withoutTable}, {"released", c.withoutTable}};
        for (const auto& [table, expected] : forms) {
            SCOPED_TRACE(std::string(c.binding) + " with " + table);
            const auto target = Target(c.controls);
            Lua(std::string("local t = ") + (std::string(table) == "nil" ? "nil" : "lt") +
                "\npanel:" + c.binding + "(target, record, t)" +
                (std::string(table) == "released" ? "\nvantrel.release(lt)" : "") + "\ngot = nil");
            c.fire(*target);
            EXPECT_EQ(Got(), expected);
            target->Destroy();
            Lua("lt = { name = 'lt' }");
        }
    }
}

TEST_F(CUIBaseTest, OneClickOrEndEditAndOneValueChangeBindingPerObject) {
    Target("Button InputField Slider");
    Lua(R"(
        panel:AddClick(target, function() record("first click") end, nil, "-1")
        panel:AddClick(target, function() record("second click") end, nil, "-1")
        panel:AddEndEdit(target, function() record("end edit") end)
        panel:AddSliderOnValueChanged(target, function(v) record("slider", v) end)
        panel:AddInputFieldOnValueChanged(target, function() record("text") end)
        target:GetComponent("Button"):Press()
        assert(got == "first click", got)
        target:GetComponent("Slider"):SetValue(1)
        assert(got == "slider 1", got)
        target:GetComponent("InputField"):SetText("x")
        assert(got == "slider 1", got)   -- the value-change slot was taken by the slider
    )");
    const auto target = SceneObject::FindByName("target");
    target->GetComponent<engine::ui::InputField>()->onEndEdit().Invoke("x");
    EXPECT_EQ(Got(), "slider 1");
}

TEST_F(CUIBaseTest, RemoveClickThenAddClickBindsAgain) {
    Target("Button");
    Lua(R"(
        panel:AddClick(target, function() record("old") end, nil, "-1")
        local button = target:GetComponent("Button")
        panel:RemoveClick(target)
        button:Press()
        assert(got == nil)
        panel:AddClick(target, function() record("new") end, nil, "-1")
        button:Press()
        assert(got == "new", got)
        -- Objects without a button, and no object at all, are the script's error.
        local other = SceneObject.CreateUI("other")
        assert(not pcall(panel.RemoveClick, panel, other))
        assert(not pcall(panel.RemoveClick, panel, nil))
    )");
}

TEST_F(CUIBaseTest, ClickSoundsComeBeforeTheFunction) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"'-1'", "called"},
        {"''", "click/false called"},
        {"nil", "click/false called"},
        {"'coin'", "coin/false called"},
    };
    for (const auto& [sound, expected] : cases) {
        SCOPED_TRACE(sound);
        const auto target = Target("Button");
        Lua(std::string("heard = {}\npanel:AddClick(target, record, lt, ") + sound + ")");
        target->GetComponent<engine::ui::Button>()->Press();
        EXPECT_EQ(Heard(), expected);
        target->Destroy();
    }
}

TEST_F(CUIBaseTest, StartGetsTheOpenCallArgumentsThenAfterStartRuns) {
    Lua(R"(
        calls = {}
        panel.luaTab = {
            start = function(self, ...)
                calls[#calls + 1] = describe(self == panel.luaTab, select("#", ...), ...)
            end,
            afterStart = function(self, ...)
                calls[#calls + 1] = describe("after", self == panel.luaTab, select("#", ...))
            end,
        }
        panel:SetOpenCallArgs({ 1, "two", true })
        -- Only afterStart, and without arguments set.
        onlyAfter = SceneObject.CreateUI("onlyAfter"):AddComponent("CUIBase")
        onlyAfter.luaTab = { afterStart = function() calls[#calls + 1] = "only after" end }
    )");
    engine::Engine::Instance().RunFrames(2);
    Lua(R"(
        assert(#calls == 3, #calls)
        assert(calls[1] == "true 3 1 two true", calls[1])
        assert(calls[2] == "after true 0", calls[2])
        assert(calls[3] == "only after", calls[3])
    )");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CUIBaseTest, MissingTableOrAfterStartIsLogged) {
    Lua(R"(
        calls = 0
        local noAfter = SceneObject.CreateUI("noAfter"):AddComponent("CUIBase")
        noAfter.luaTab = { start = function() calls = calls + 1 end }
        SceneObject.CreateUI("noTable"):AddComponent("CUIBase")
        panel.luaTab = { start = function() error("start failed") end,
                         afterStart = function() calls = calls + 10 end }
    )");
    engine::Engine::Instance().RunFrames(2);
    EXPECT_EQ(State().GetGlobal("calls").AsInteger(), 1);
    EXPECT_TRUE(log.Contains("no afterStart"));
    EXPECT_TRUE(log.Contains("luaTab is nil on \"noTable\""));
    EXPECT_TRUE(log.Contains("start failed"));
    EXPECT_TRUE(log.Contains("luaTab is nil on \"panel\"") == false);
}

TEST_F(CUIBaseTest, MissingControlsAndObjects) {
    Target("");
    Lua(R"(
        local ok, err = pcall(panel.AddClick, panel, target, record)
        assert(not ok and tostring(err):find("no Button"), tostring(err))
        for _, name in ipairs({ "AddEndEdit", "AddSliderOnValueChanged", "AddToggleOnVlaueChanged",
                                "AddDropdownOnValueChanged", "AddInputFieldOnValueChanged" }) do
            assert(not pcall(panel[name], panel, SceneObject.CreateUI(name), record), name)
        end
        -- The failed binding stays recorded: adding the button later does not help.
        target:AddComponent("Button")
        panel:AddClick(target, record)
        target:GetComponent("Button"):Press()
        assert(got == nil)
        -- Nil and destroyed objects are ignored; other values are errors.
        panel:AddClick(nil, record)
        local gone = SceneObject.CreateUI("gone")
        gone:AddComponent("Slider")
        gone:Destroy()
        panel:AddSliderOnValueChanged(gone, record)
        -- A value of another kind, a component of the object included, is the script's error.
        local button = target:GetComponent("Button")
        for _, name in ipairs({ "AddClick", "AddEndEdit", "AddSliderOnValueChanged",
                                "AddToggleOnVlaueChanged", "AddDropdownOnValueChanged",
                                "AddInputFieldOnValueChanged", "RemoveClick" }) do
            for _, wrong in ipairs({ 5, button, target.transform }) do
                local ok, err = pcall(panel[name], panel, wrong, record)
                assert(not ok and tostring(err):find("SceneObject expected", 1, true),
                       name .. ": " .. tostring(err))
            end
        end
    )");
}

TEST_F(CUIBaseTest, ScriptPropertiesOfThePanel) {
    Lua(R"(
        assert(CUIBase.lastClickObject == nil)
        CUIBase.lastClickObject = panelObject
        assert(CUIBase.lastClickObject == panelObject)
        local other = SceneObject.CreateUI("other"):AddComponent("CUIBase")
        other.luaTab = lt
        assert(other.luaTab == lt and panel.luaTab == nil)
        CUIBase.lastClickObject = nil
        assert(CUIBase.lastClickObject == nil)
    )");
}

TEST_F(CUIBaseTest, CallbacksThatTearDownTheirOwnPanelOrBinding) {
    Target("Button Slider");
    Lua(R"(
        panel:AddClick(target, function(t, go)
            panel:RemoveClick(go)               -- its own binding, while it runs
            panel:AddClick(go, function() record("rebound") end, nil, "-1")
            record("removed")
        end, lt, "-1")
        panel:AddSliderOnValueChanged(target, function(t, v, go)
            panelObject:Destroy()               -- the panel, from its own callback
            collectgarbage()
            record("panel gone")
        end, lt)
        switch = SceneObject.CreateUI("switch")
        switch:AddComponent("Toggle")
        panel:AddToggleOnVlaueChanged(switch, function(t, go)
            go:Destroy()                         -- the control's own object
            collectgarbage()
            record("object gone")
        end, lt)
        local button = target:GetComponent("Button")
        button:Press()
        assert(got == "removed", got)
        button:Press()
        assert(got == "rebound", got)
        target:GetComponent("Slider"):SetValue(1)
        assert(got == "panel gone", got)
        -- A destroyed panel refuses every binding.
        assert(not pcall(panel.AddClick, panel, target, record))
        assert(not pcall(panel.SetOpenCallArgs, panel, {}))
        switch:GetComponent("Toggle"):SetIsOn(false)
        assert(got == "object gone", got)
    )");
    engine::Engine::Instance().RunFrames(2);
}

}  // namespace
}  // namespace vantrel::ui
