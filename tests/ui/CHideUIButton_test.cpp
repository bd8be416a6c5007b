// Toggling a set of objects: states swap on each call, from a button's click through a script,
// with destroyed and duplicated entries.
#include "ui/CHideUIButton.h"

#include <gtest/gtest.h>

#include "WidgetScriptTest.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/UiTemplate.h"

namespace vantrel::ui {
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
        assert(a.activeSelf and #hide.objs == 2)   -- destroyed objects drop out
        -- It hides itself: the call still finishes its list.
        hide.objs = { o, a }
        hide:OnHideUIBtnClick()
        assert(not o.activeSelf and not a.activeSelf)
        o:Destroy()
        assert(not pcall(hide.OnHideUIBtnClick, hide))
    )");
}

TEST_F(CHideUIButtonTest, TemplatesListTheObjectsByPath) {
    const std::string json = R"({"version": 1, "root": {"name": "Panel", "children": [
        {"name": "Tab", "components": [{"component": "CHideUIButton",
                                        "objs": ["Page", null, ".", "Page/Inner"]}]},
        {"name": "Page", "children": [{"name": "Inner"}]}]}})";
    const auto tmpl = engine::ui::UiTemplate::Parse(json, "panel.json", nullptr);
    const auto a = tmpl->Instantiate(nullptr);
    const auto b = tmpl->Instantiate(nullptr);
    const auto hide = a->Find("Tab")->GetComponent<CHideUIButton>();
    ASSERT_EQ(hide->objs.size(), 4U);
    EXPECT_EQ(hide->objs[0], a->Find("Page")) << "each copy refers to its own objects";
    EXPECT_EQ(hide->objs[1], nullptr);
    EXPECT_EQ(hide->objs[2], a);
    EXPECT_EQ(hide->objs[3], a->Find("Page/Inner"));
    EXPECT_EQ(b->Find("Tab")->GetComponent<CHideUIButton>()->objs[0], b->Find("Page"));
    // Written back as it was read; a clone refers to its own objects too.
    const std::string written = engine::ui::UiTemplate::Write(*a);
    EXPECT_NE(written.find(R"("Page",)"), std::string::npos) << written;
    EXPECT_EQ(engine::ui::UiTemplate::Write(
                  *engine::ui::UiTemplate::Parse(written, "again", nullptr)->Instantiate(nullptr)),
              written);
    const auto clone = a->Clone();
    EXPECT_EQ(clone->Find("Tab")->GetComponent<CHideUIButton>()->objs[0], clone->Find("Page"));

    for (const char* bad : {R"("objs": "Page")", R"("objs": [5])", R"("objs": ["Nowhere"])"}) {
        const std::string text = std::string(R"({"version": 1, "root": {"name": "P", )") +
                                 R"("components": [{"component": "CHideUIButton", )" + bad + "}]}}";
        EXPECT_THROW(engine::ui::UiTemplate::Parse(text, "bad.json", nullptr),
                     engine::ui::TemplateError)
            << bad;
    }
}

}  // namespace
}  // namespace vantrel::ui
