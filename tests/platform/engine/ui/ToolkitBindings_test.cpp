// The UI toolkit from the scripts: properties from the field registry, listeners, templates,
// and misuse (destroyed objects, wrong kinds, listeners that destroy their control).
#include "platform/engine/ui/ToolkitBindings.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Slider.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/ScriptErrors.h"
#include "platform/lua/ScriptFixture.h"
#include "support/ApiDefinitions.h"

namespace vantrel::lua {
namespace {

using engine::Engine;

// Runs Lua chunks against the UI bindings on one shared state. Globals set by one chunk stay
// visible to later chunks and to C++, which is how tests pass objects and results along.
class UiScriptTest : public testing::EngineScriptFixture {
  protected:
    // The base set-up goes first, then the 200 by 100 screen and the event system, and last the
    // toolkit bindings are added to the state the scripts run in.
    void SetUp() override {
        EngineScriptFixture::SetUp();
        engine::Application::facts().screenWidth = 200;
        engine::Application::facts().screenHeight = 100;
        engine::ui::EventSystem::Install();
        engine::ui::RegisterToolkitBindings(state);
    }
};

TEST_F(UiScriptTest, ScriptsBuildAScreenAndHearItsControls) {
    // The slider's listener hears SetValue(4) only: assigning 5 to the field is silent, and 6
    // arrives after the listener is removed. The final 6 of 10 gives the normalized 0.6. An alpha
    // of 3 is clamped to 1. heard and clicks are globals on purpose, since C++ reads clicks
    // afterwards.
    state.DoString(R"lua(
        local canvas = SceneObject.CreateUI("Canvas")
        canvas:AddComponent("Canvas")
        local box = SceneObject.CreateUI("Box", canvas)
        local image = box:AddComponent("Image")
        image.color = Color.new(1, 0, 0, 0.5)
        image.type = 2  -- Filled
        image.fillAmount = 0.25
        assert(image.fillAmount == 0.25 and image.raycastTarget and image.maskable)
        local slider = box:AddComponent("Slider")
        slider.maxValue = 10
        heard = {}
        local id = slider:AddListener(function(v) heard[#heard + 1] = v end)
        slider:SetValue(4)
        slider.value = 5  -- the field sets without telling the listeners
        slider:RemoveListener(id)
        slider:SetValue(6)
        assert(#heard == 1 and heard[1] == 4 and math.abs(slider.normalizedValue - 0.6) < 1e-6)
        local button = SceneObject.CreateUI("Button", canvas)
        button:AddComponent("Image")
        clicks = 0
        button:AddComponent("Button"):AddListener(function() clicks = clicks + 1 end)
        local group = box:AddComponent("CanvasGroup")
        group.alpha = 3
        assert(group.alpha == 1)
    )lua");
    // The click is handled during the next frame, so the count is read only after RunFrame.
    engine::Input::InjectClick(engine::SceneObject::FindByName("Canvas/Button"));
    Engine::Instance().RunFrame();
    EXPECT_EQ(state.GetGlobal("clicks").AsInteger(), 1);
    // Reads the same slider from C++ to show that the script changed the real component.
    const auto slider =
        engine::SceneObject::FindByName("Canvas/Box")->GetComponent<engine::ui::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 6.0f);
}

TEST_F(UiScriptTest, TemplatesFromTheScripts) {
    // The second instance is placed inside the first, so two objects named Content exist; the view
    // must point at the one in its own copy. Writing turns that reference back into a name. The
    // JSON sits in Lua long brackets, so it must not contain two closing square brackets in a row.
    state.DoString(R"lua(
        local t = UiTemplate.Parse([[{"version": 1, "root": {"name": "Panel",
            "components": [{"component": "ScrollView", "content": "Content"}],
            "children": [{"name": "Content"}]}}]], "panel.json")
        assert(t.rootName == "Panel")
        local a = t:Instantiate(nil)
        local b = t:Instantiate(a)
        local view = b:GetComponent("ScrollView")
        assert(view.content.sceneObject == b:Find("Content"))
        assert(UiTemplate.Write(a):find('"content": "Content"', 1, true))
    )lua");
}

TEST_F(UiScriptTest, MisuseRaisesErrorsAndNeverCrashes) {
    // These variables are globals because the chunks below use them again. The toggle's listener
    // destroys its own object during SetIsOn(false), which must be a real change for the listener
    // to run; the later "Toggle was destroyed" errors depend on that.
    state.DoString(R"lua(
        local o = SceneObject.CreateUI("O")
        image = o:AddComponent("Image")
        dropdown = o:AddComponent("Dropdown")
        plain = SceneObject.Create("Plain")
        toggle = SceneObject.CreateUI("T"):AddComponent("Toggle")
        toggle:AddListener(function() toggle.sceneObject:Destroy() end)
        toggle:SetIsOn(false)
        dead = SceneObject.CreateUI("Dead")
        dead:Destroy()
    )lua");
    // Each pair holds a Lua statement and the message it must raise. The dropdown has no options
    // yet, which is why option 3 is refused, so options may only be added after this list.
    testing::ExpectErrors(
        state, {
                   {"UiTemplate.Parse('{', 'x.json')", "x.json:1:1: not valid JSON"},
                   {"image.type = 7", "type: no value 7"},
                   {"image.color = 'red'", "Color expected, got string"},
                   {"plain:AddComponent('Image')", "UI components go on UI objects"},
                   {"image.sceneObject:AddComponent('Gizmo')", "no component type \"Gizmo\""},
                   {"image.sceneObject:AddComponent('Graphic')", "no component type \"Graphic\""},
                   {"dropdown:SetOptionSprite(3, nil)", "no option 3"},
                   {"dropdown.captionText = image", "captionText: expected a Text"},
                   {"toggle:SetIsOn(true)", "Toggle was destroyed"},
                   {"toggle.isOn = true", "Toggle was destroyed"},
               });
    // The dropdown must still work after the refused calls. Showing or hiding it twice is
    // harmless, and options count from 1 as Lua tables do. Its listener then destroys it from
    // within its own change of value.
    state.DoString(R"lua(
        dropdown:AddOptions({"a", "b"})
        dropdown:Show(); dropdown:Show(); dropdown:Hide(); dropdown:Hide()
        assert(dropdown.options[2] == "b")
        dropdown:AddListener(function() dropdown.sceneObject:Destroy() end)
        dropdown:SetValue(1)
        local t = UiTemplate.Parse('{"version": 1, "root": {"name": "R"}}', "r.json")
        assert(t:Instantiate(dead).parent == nil)  -- a destroyed parent counts as none
    )lua");
    // Gives anything still pending for the destroyed controls two frames in which to run.
    Engine::Instance().RunFrames(2);
}

// Needs no scene or screen, since nothing is run: it registers the bindings on a fresh state and
// compares the result with the stored definitions. A change to the bindings therefore needs that
// file updated too.
TEST(UiDocsTest, DefinitionFileIsUpToDate) {
    LuaState state;
    RegisterEngineBindings(state);
    // Added on top of the engine bindings, in the same state, so that both sets are present when
    // the definitions are compared.
    engine::ui::RegisterToolkitBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "engine-ui");
}

}  // namespace
}  // namespace vantrel::lua
