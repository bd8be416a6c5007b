// The widgets in templates: a tab bar with its tab list, loop configs as records, a gradient,
// a polygon and a money text, built, started and written back unchanged; and the mistakes in
// the new kinds of field that loading refuses.
#include <gtest/gtest.h>

#include <string>

#include "WidgetScriptTest.h"
#include "platform/engine/PolygonCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/UiTemplate.h"
#include "platform/tween/TweenManager.h"
#include "ui/UIGradient.h"
#include "ui/UILoopEffect.h"
#include "ui/UIMoney.h"
#include "ui/UITabs.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui {
namespace {

using engine::ui::UiTemplate;

// Builds a screen from this JSON, checks the fields that reached each component, then writes the
// live tree back, parses that and compares the two. A table of broken templates covers what
// parsing must refuse. Paths start below the root, as in "Bar/A" without "Screen", and may name an
// object that appears later, as tab B does with "Page". A null in the tab list keeps its place.
// The loop configs give their type once by name and once by number, and the first leaves out its
// time.
constexpr const char* kScreen = R"({"version": 1, "root": {"name": "Screen", "children": [
  {"name": "Bar", "components": [{"component": "UITabs", "tabs": ["Bar/A", null, "Bar/B"]}],
   "children": [
     {"name": "A", "components": [{"component": "UITab", "active": "Bar/A/On"}],
      "children": [{"name": "On"}]},
     {"name": "B", "components": [{"component": "UITab", "content": "Page"}]}]},
  {"name": "Page"},
  {"name": "Badge", "components": [
     {"component": "Image"},
     {"component": "UIGradient", "GradientType": "Horizontal", "Offset": 0.25,
      "gradient": {"colorKeys": [{"color": "#FF0000", "time": 0}, {"color": [0, 0, 1], "time": 1}],
                   "alphaKeys": [{"alpha": 0.5, "time": 0.5}]}},
     {"component": "PolygonCollider", "points": [[0, 0], [10, 0], [0, 10]]},
     {"component": "UIImage"},
     {"component": "Text"},
     {"component": "UIMoney", "moneyText": "Badge"},
     {"component": "UILoopEffect", "configs": [{"type": "Scale", "a": 1, "b": 1.2},
                                               {"type": 1, "a": 5, "b": 10, "time": 0.5}]}]}]}})";

class WidgetFieldsTest : public testing::WidgetScriptTest {
  protected:
    void SetUp() override {
        WidgetScriptTest::SetUp();
        // The manager is one shared instance, so tweens from an earlier test could still be
        // running here.
        tween::TweenManager::Instance().KillAll();
    }
    void TearDown() override {
        // The loops started by the template are ended before the base class takes down the rest.
        tween::TweenManager::Instance().KillAll();
        WidgetScriptTest::TearDown();
    }
};

TEST_F(WidgetFieldsTest, TemplatesConfigureTheWidgetsAndWriteThemBack) {
    const auto templ = UiTemplate::Parse(kScreen, "screen.json", nullptr);
    const auto screen = templ->Instantiate(nullptr);
    const auto bar = screen->Find("Bar")->GetComponent<UITabs>();
    // The null entry counts, so tab B is at index 2, not 1.
    ASSERT_EQ(bar->tabs.size(), 3u);
    EXPECT_EQ(bar->tabs[0], screen->Find("Bar/A")->GetComponent<UITab>());
    EXPECT_EQ(bar->tabs[1], nullptr);
    EXPECT_EQ(bar->tabs[2]->content, screen->Find("Page"));
    EXPECT_EQ(bar->tabs[0]->active, screen->Find("Bar/A/On"));

    const auto badge = screen->Find("Badge");
    const auto gradient = badge->GetComponent<UIGradient>();
    EXPECT_EQ(gradient->GradientType(), UIGradient::Type::Horizontal);
    EXPECT_FLOAT_EQ(gradient->Offset(), 0.25f);
    // Blue comes from the colour key at time 1. The single alpha key at 0.5 applies along the
    // whole gradient, so alpha is 0.5 here too.
    EXPECT_EQ(gradient->gradient().Evaluate(1.0f), (engine::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(badge->GetComponent<engine::PolygonCollider>()->points.size(), 3u);
    // The path "Badge" names an object, and the field takes the Text component found on it. The
    // object is the one that holds the UIMoney itself.
    EXPECT_EQ(badge->GetComponent<UIMoney>()->moneyText, badge->GetComponent<engine::ui::Text>());
    const auto effect = badge->GetComponent<UILoopEffect>();
    ASSERT_EQ(effect->configs.size(), 2u);
    EXPECT_EQ(effect->configs[0].type, UILoopEffect::Config::Type::Scale);
    EXPECT_FLOAT_EQ(effect->configs[0].time, 1.0f);  // left out: the default
    EXPECT_FLOAT_EQ(effect->configs[1].time, 0.5f);
    // The loops started when the copy woke, with its configs in place.
    EXPECT_EQ(effect->sequences.size(), 2u);
    // No frame has run since the loops started, so the scale has not yet left 1.
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.0f);

    Frames(1);
    // The first frame selects tab A, although the list has an empty place and this tab has neither
    // an inactive object nor content.
    EXPECT_TRUE(bar->tabs[0]->selected);
    // Written back and read again, the fields are the same (the loops move the pose, so the
    // trees themselves differ).
    const auto again =
        UiTemplate::Parse(UiTemplate::Write(*screen), "again.json", nullptr)->Instantiate(nullptr);
    const auto againBar = again->Find("Bar")->GetComponent<UITabs>();
    ASSERT_EQ(againBar->tabs.size(), 3u);
    // The written paths resolve inside the second tree. A reference kept to the first screen would
    // fail this comparison.
    EXPECT_EQ(againBar->tabs[0], again->Find("Bar/A")->GetComponent<UITab>());
    EXPECT_EQ(againBar->tabs[1], nullptr);
    EXPECT_EQ(againBar->tabs[2]->content, again->Find("Page"));
    const auto againBadge = again->Find("Badge");
    // Compared by value, as each tree has its own gradient.
    EXPECT_EQ(againBadge->GetComponent<UIGradient>()->gradient(), gradient->gradient());
    EXPECT_EQ(againBadge->GetComponent<engine::PolygonCollider>()->points,
              badge->GetComponent<engine::PolygonCollider>()->points);
    const auto& configs = againBadge->GetComponent<UILoopEffect>()->configs;
    ASSERT_EQ(configs.size(), 2u);
    for (std::size_t i = 0; i < configs.size(); ++i) {
        EXPECT_EQ(configs[i].type, effect->configs[i].type);
        // Exact comparison: a number such as 1.2 must come back from the written text as the same
        // value.
        EXPECT_EQ(configs[i].b, effect->configs[i].b);
        EXPECT_EQ(configs[i].time, effect->configs[i].time);
    }
}

TEST_F(WidgetFieldsTest, MistakesInListsRecordsAndGradientsAreRefused) {
    // fault is only a fragment of the expected message, so the wording around it may change
    // freely.
    struct Case {
        const char* component;
        const char* fault;
    };
    for (const Case& c : {
             Case{R"({"component": "UITabs", "tabs": "A"})", "expected an array of paths"},
             Case{R"({"component": "UITabs", "tabs": ["Nowhere"]})", "no object \"Nowhere\""},
             Case{R"({"component": "UITabs", "tabs": ["."]})", "no UITab on \".\""},
             Case{R"({"component": "UILoopEffect", "configs": [{"kind": 1}]})",
                  "unknown key \"kind\""},
             Case{R"({"component": "UILoopEffect", "configs": [{"type": "Spin"}]})",
                  "expected one of Unknown"},
             Case{R"({"component": "UILoopEffect", "configs": [{"a": "x"}]})", "expected a number"},
             Case{R"({"component": "UIGradient", "gradient": {"keys": []}})",
                  "unknown key \"keys\""},
             Case{R"({"component": "UIGradient", "gradient": {"alphaKeys": [{"alpha": 1}]}})",
                  "a key is {\"alpha\", \"time\"}"},
             Case{R"({"component": "PolygonCollider", "points": [[1, 2, 3]]})",
                  "expected an array of 2 numbers"},
         }) {
        // The component is placed on the root object "R". In the row with ".", the path means that
        // object, which has no UITab.
        const std::string json =
            std::string(R"({"version": 1, "root": {"name": "R", "components": [)") + c.component +
            "]}}";
        try {
            // Parsing alone must refuse the template, including paths that lead nowhere. No copy
            // is ever instantiated.
            UiTemplate::Parse(json, "bad.json", nullptr);
            // Reached only when parsing succeeded. The failure isn't fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << "accepted " << c.component;
        } catch (const engine::ui::TemplateError& e) {
            // The full message is printed on a mismatch, which shows whether the template was
            // refused for another reason than the one listed.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace vantrel::ui
