// The update screen built from its template: the parts the hot update component drives, and a
// drawn first frame (background, progress bar, its fill, the hidden panel left out).
#include "update/UpdateScreen.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Slider.h"
#include "support/TestHost.h"

namespace vantrel::update {
namespace {

class UpdateScreenTest : public test::TestHost {};

TEST_F(UpdateScreenTest, TemplateGivesTheManagerItsPartsAndDraws) {
    engine::Application::facts().screenWidth = 720;
    engine::Application::facts().screenHeight = 1280;
    auto app = engine::SceneObject::Create("App");
    const auto manager = BuildUpdateScreen(app);
    ASSERT_NE(manager->progressBar, nullptr);
    ASSERT_NE(manager->progressTxt, nullptr);
    ASSERT_NE(manager->popPanel_content, nullptr);
    ASSERT_NE(manager->popPanel_btn1, nullptr);
    ASSERT_NE(manager->canvasScaler, nullptr);
    EXPECT_FALSE(manager->popPanel_root->activeSelf());
    EXPECT_FALSE(app->activeSelf());

    manager->SetEnabled(false);  // the flow itself is the hot update tests' matter
    manager->progressBar->SetMaxValue(4.0f);
    manager->progressBar->SetValue(1.0f);
    engine::Engine::Instance().RunFrame();
    engine::ui::DrawList list;
    list.Collect();
    ASSERT_GE(list.items().size(), 3U);
    const auto& background = list.items()[0];
    EXPECT_EQ(background.vertices[0].position.xy(), (engine::Vector2{0, 0}));
    EXPECT_EQ(background.vertices[2].position.xy(), (engine::Vector2{720, 1280}));
    const auto fill = engine::SceneObject::FindByName("UpdateScreen/progressBar/Fill Area/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 0.25f);
}

}  // namespace
}  // namespace vantrel::update
