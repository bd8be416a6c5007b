// The definition file of this folder's script classes is kept in step with the registration,
// and the argument errors of the script calls name their function once.
#include "util/UtilBindings.h"

#include <gtest/gtest.h>

#include "UtilFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "support/ApiDefinitions.h"
#include "util/UtilBindings.h"

namespace vantrel::util {
namespace {

// The state has what the host registers before this folder (the toolkit's Sprite among it), so
// the result does not depend on which tests ran before in the same process.
TEST(UtilBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    lua::RegisterEngineBindings(state);
    engine::ui::RegisterToolkitBindings(state);
    RegisterUtilFields(engine::ui::ComponentRegistry::Instance());
    RegisterUtilBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "util");
}

using UtilArgumentErrorTest = test::UtilFixture;

TEST_F(UtilArgumentErrorTest, EachErrorNamesItsFunctionOnce) {
    lua_.SetGlobal("cam", engine::SceneObject::Create("cam")->AddComponent<engine::Camera>());
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        {"CGameUtils.MergeLayer({})", "CGameUtils.MergeLayer: at least one layer is needed"},
        {"CGameUtils.TransToSprite(nil)", "CGameUtils.TransToSprite: no texture"},
        {"CGameUtils.BytesToTextre2D('', -1, 4)",
         "CGameUtils.BytesToTextre2D: width and height must be 0.."},
        {"CGameUtils.ScreenShot(cam, Rect.new(0, 0, 0.5, 4), DIR, 'a.png')",
         "CGameUtils.ScreenShot: the rectangle must be 1.."},
        {"CGameUtils.CreateByteArray(-1, 0)",
         "CGameUtils.CreateByteArray: length must not be negative"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.code);
        const std::string message = c.message;
        const std::string name = message.substr(0, message.find(':'));
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_EQ(error.find(name), error.rfind(name)) << error;
    }
}

}  // namespace
}  // namespace vantrel::util
