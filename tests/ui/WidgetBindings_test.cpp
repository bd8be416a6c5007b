// The widgets from the scripts: the rich text's shared table, misuse, and the definition file
// kept in step with the registration.
#include "ui/WidgetBindings.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaState.h"
#include "support/ApiDefinitions.h"
#include "support/TestHost.h"

namespace vantrel::ui {
namespace {

// Drives the widgets from Lua: one chunk builds objects, frames run from C++, and a second chunk
// checks the result. Locals end with their chunk, so objects needed later are kept in Lua globals.
// A separate test registers the bindings on a state of its own and compares them with the
// definition file.
class WidgetBindingsTest : public test::TestHost {
  protected:
    lua::LuaState& state = StartScripts();
};

TEST_F(WidgetBindingsTest, ScriptsReadAndWriteTheSharedCharacterTable) {
    state.DoString(R"(
        local o = SceneObject.CreateUI("rich")
        local rich = o:AddComponent("UIRichText")
        rich.text = "<image>ab</image>c"
        richText = rich
    )");
    // The frame lets the rich text rebuild, which fills the shared table the next chunk reads.
    engine::Engine::Instance().RunFrame();
    // Characters count from 0, so charCount is itself the first index refused. A changed record is
    // stored with SetChar. In "a bc" the underlined "b" is at 2 and "c" at 3, while 9 lies past
    // the text and gives an empty box instead of an error. Once the object is destroyed, both
    // reading a property and calling a method raise.
    state.DoString(R"(
        local rich = richText
        local o = rich.sceneObject
        assert(rich.parsedText == "abc")
        assert(UIRichText.charCount >= 32 and UIRichText.charsCacheStep == 32)
        assert(UIRichText.GetChar(0).visible == false and UIRichText.GetChar(2).visible)
        local info = UIRichText.GetChar(2)
        info.clickDeep = 3
        UIRichText.SetChar(2, info)
        assert(UIRichText.GetChar(2).clickDeep == 3)
        local ok, err = pcall(UIRichText.GetChar, UIRichText.charCount)
        assert(not ok and tostring(err):find("no character"))
        -- Rebuilt at once, the table describes this text; the boxes follow the layout.
        rich.text = "<text>a <underline>bc</underline></text>"
        rich:Rebuild()
        assert(rich.parsedText == "a bc" and UIRichText.GetChar(2).underlineDeep == 1)
        local b, c = rich:GetCharRect(2), rich:GetCharRect(3)
        assert(b.width > 0 and b.height > 0 and c.x >= b.x + b.width - 0.01 and c.y == b.y)
        local none = rich:GetCharRect(9)
        assert(none.width == 0 and none.height == 0)
        o:Destroy()
        ok = pcall(function() return rich.parsedText end)
        assert(not ok)
        ok = pcall(function() rich:Rebuild() end)
        assert(not ok)
    )");
}

TEST_F(WidgetBindingsTest, ScriptsDriveUiParticlesAndMisuseRaises) {
    state.DoString(R"(
        local o = SceneObject.CreateUI("fx")
        local system = o:AddComponent("ParticleSystem")
        system.startSpeed = 10
        system.rateOverTime = 0
        system:AddBurst(0, 5)
        local ok, err = pcall(function() system.shapeType = 9 end)
        assert(not ok and tostring(err):find("shapeType"))
        ui = o:AddComponent("CUIParticleSystem")
        fx = o
    )");
    // With no continuous rate, the burst of 5 at time 0 is the only source of particles, so the
    // count after these frames is exact.
    engine::Engine::Instance().RunFrames(2);
    state.DoString(R"(
        assert(fx:GetComponent("ParticleSystem").particleCount == 5)
        assert(ui:Initialize())
        fx:Destroy()
        assert(not pcall(function() return ui:Initialize() end))
    )");
    // Runs on after the destruction while the Lua globals still hold the destroyed objects.
    engine::Engine::Instance().RunFrames(2);
}

TEST(WidgetBindingsDocs, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    lua::RegisterEngineBindings(state);
    engine::ui::RegisterToolkitBindings(state);
    // The widgets are registered after the engine and toolkit bindings. The field registry is a
    // shared instance, unlike the local state, so this registration outlasts the test.
    RegisterWidgetFields(engine::ui::ComponentRegistry::Instance());
    RegisterWidgetBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "ui");
}

}  // namespace
}  // namespace vantrel::ui
