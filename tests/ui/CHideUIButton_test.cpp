// Toggling a set of objects: states swap on each call, from a button's click through a script,
// with destroyed and duplicated entries.
#include "ui/CHideUIButton.h"

#include <gtest/gtest.h>

#include "WidgetScriptTest.h"
#include "platform/engine/SceneObject.h"

namespace vantrel {
namespace {

using engine::SceneObject;

class CHideUIButtonTest : public testing::WidgetScriptTest {};

TEST_F(CHideUIButtonTest, EachCallSwapsTheOwnActiveFlags) {
    auto shown = SceneObject::CreateUI("shown");
    auto hidden = SceneObject::CreateUI("hidden");
    hidden->SetActive(false);
    auto child = SceneObject::CreateUI("child", hidden.get());
    auto hide = SceneObject::CreateUI("toggle")->AddComponent<CHideUIButton>();
    hide->objs = {shown, hidden, child};
    hide->OnHideUIBtnClick();
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(child->activeSelf()) << "its own flag, not whether it shows";
    hide->OnHideUIBtnClick();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(CHideUIButtonTest, ScriptsWireItToAButtonAndMisuseIt) {
    Lua(R"(
        local a = SceneObject.CreateUI("a")
        local b = SceneObject.CreateUI("b")
        b:SetActive(false)
        local o = SceneObject.CreateUI("button")
        o:AddComponent("Button")
        local hide = o:AddComponent("CHideUIButton")
        hide.objs = { a, b, a }                -- twice: back where it was
        o:GetComponent("Button"):AddListener(function() hide:OnHideUIBtnClick() end)
        o:GetComponent("Button"):Press()
        assert(a.activeSelf and b.activeSelf)
        b:Destroy()
        o:GetComponent("Button"):Press()
        assert(a.activeSelf and #hide.objs == 3)
        -- It hides itself: the call still finishes its list.
        hide.objs = { o, a }
        hide:OnHideUIBtnClick()
        assert(not o.activeSelf and not a.activeSelf)
        o:Destroy()
        assert(not pcall(hide.OnHideUIBtnClick, hide))
    )");
}

}  // namespace
}  // namespace vantrel
