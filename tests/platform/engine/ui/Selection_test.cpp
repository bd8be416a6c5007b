// Toggles, toggle groups and dropdowns: exclusivity, the check mark, the popup list built
// from the template, and misuse (twice, out of order, from a listener, after destroying).
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace vantrel::engine::ui::testing {
namespace {

using engine::Input;

// Drives toggles and dropdowns the way a user would, by injected clicks followed by a frame, and
// also by direct calls where misuse is tested. SelectionTest supplies the toggle builder and the
// click helper; DropdownTest derives from it and adds a complete dropdown with caption, template
// and three options. Listeners append to a vector called heard, so the tests check not only the
// final state but also how often, and in what order, changes were announced. Objects are held by
// shared pointers, which lets a test question them after they were destroyed.
class SelectionTest : public UiTest {
  protected:
    std::shared_ptr<Toggle> MakeToggle(const std::string& name, float x,
                                       const std::shared_ptr<ToggleGroup>& group) {
        auto o = Rect(name, x, 0, 20, 20);
        o->AddComponent<Image>();
        auto t = o->AddComponent<Toggle>();
        auto mark = Rect("Checkmark", 0, 0, 20, 20, o.get());
        // The mark's image serves as the toggle's graphic, whose enabled flag the tests read to
        // see whether the check mark shows.
        t->SetGraphic(mark->AddComponent<Image>());
        // Switched off before joining the group, so that a new toggle neither arrives on nor turns
        // another one off.
        t->SetIsOn(false);
        t->SetGroup(group);
        return t;
    }
    // The injected click takes effect in a frame, so one is run here and callers can check the
    // result at once.
    void Click(const std::shared_ptr<engine::SceneObject>& o) {
        Input::InjectClick(o);
        Frames(1);
    }
};

TEST_F(SelectionTest, AGroupKeepsOneToggleOnUnlessSwitchingOffIsAllowed) {
    auto group = canvasObject->AddComponent<ToggleGroup>();
    auto a = MakeToggle("a", 0, group);
    auto b = MakeToggle("b", 30, group);
    std::vector<int> heard;
    a->onValueChanged().AddListener([&](bool on) { heard.push_back(on ? 1 : 0); });
    Frames(1);
    EXPECT_FALSE(group->AnyTogglesOn());
    Click(a->sceneObjectPtr());
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(a->graphic()->enabled());
    Click(a->sceneObjectPtr());
    EXPECT_TRUE(a->isOn()) << "the last toggle on stays on";
    Click(b->sceneObjectPtr());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(a->graphic()->enabled());
    EXPECT_EQ(group->ActiveToggles(), std::vector<std::shared_ptr<Toggle>>{b});
    group->SetAllowSwitchOff(true);
    Click(b->sceneObjectPtr());
    EXPECT_FALSE(group->AnyTogglesOn());
    // Only a is listened to: 1 from its first click, nothing from the second because the group
    // refused to switch it off, and 0 when b took over.
    EXPECT_EQ(heard, (std::vector<int>{1, 0}));

    // Placed on the canvas object, above the toggle, to show that the setting reaches down to it.
    canvasObject->AddComponent<CanvasGroup>()->SetInteractable(false);
    Click(a->sceneObjectPtr());
    EXPECT_FALSE(a->isOn()) << "a group that is not interactable stops the click";
}

TEST_F(SelectionTest, ToggleListenersMayChangeTheGroupWhileItSettles) {
    auto group = canvasObject->AddComponent<ToggleGroup>();
    auto a = MakeToggle("a", 0, group);
    auto b = MakeToggle("b", 30, group);
    auto c = MakeToggle("c", 60, group);
    // Turning a off turns c on from inside the group's own settling.
    a->onValueChanged().AddListener([&](bool on) {
        if (!on) {
            c->SetIsOn(true);
        }
    });
    // Destroys the toggle from within its own notification, while the group is still dealing with
    // the change that caused it.
    b->onValueChanged().AddListener([&](bool) { b->sceneObject().Destroy(); });
    a->SetIsOn(true);
    // Turning b on sends a off, whose listener turns c on, and b's listener destroys b. Only c is
    // left on.
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(c->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1U);
    // The group sits on the canvas object, so this destroys the whole canvas; the toggle is still
    // callable through the pointer held here.
    group->sceneObject().Destroy();
    a->SetIsOn(true);  // its group is gone
    a->SetGroup(nullptr);
    EXPECT_TRUE(a->isOn());
}

class DropdownTest : public SelectionTest {
  protected:
    void SetUp() override {
        SelectionTest::SetUp();
        auto o = Rect("dropdown", 0, 80, 100, 20);
        o->AddComponent<Image>();
        dropdown = o->AddComponent<Dropdown>();
        auto caption = Rect("Label", 0, 0, 100, 20, o.get());
        dropdown->SetCaptionText(caption->AddComponent<Text>());
        // Template: below the dropdown, one item of 20 with a label.
        auto templ = Rect("Template", 0, -60, 100, 60, o.get());
        templ->AddComponent<Image>();
        auto content = Rect("Content", 0, 0, 100, 60, templ.get());
        // Its bottom is at 40 and its height is 20, so it touches the top of the 60 high content,
        // which has room for exactly three such rows.
        auto item = Rect("Item", 0, 40, 100, 20, content.get());
        item->AddComponent<Image>();
        item->AddComponent<Toggle>();
        auto label = Rect("Item Label", 0, 0, 100, 20, item.get());
        dropdown->SetItemText(label->AddComponent<Text>());
        // The template is only a pattern to build the list from, so it is hidden before the first
        // frame runs.
        templ->SetActive(false);
        dropdown->SetTemplate(templ);
        dropdown->AddOptions({"low", "mid", "high"});
        // Attached after the options are added, so heard starts with the changes a test makes.
        dropdown->onValueChanged().AddListener([this](int i) { heard.push_back(i); });
        Frames(1);
    }
    std::shared_ptr<Dropdown> dropdown;
    std::vector<int> heard;
};

TEST_F(DropdownTest, TheListShowsEveryOptionAndAClickChoosesOne) {
    EXPECT_EQ(dropdown->captionText()->text(), "low");
    Click(dropdown->sceneObjectPtr());
    ASSERT_TRUE(dropdown->IsExpanded());
    const auto list = dropdown->list();
    EXPECT_EQ(list->parent(), canvasObject.get()) << "the list is drawn over everything";
    // Items are named by index and option text, which is how the tests find them.
    const auto third = list->Find("Content/Item 2: high");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Find("Item Label")->GetComponent<Text>()->text(), "high");
    EXPECT_TRUE(list->Find("Content/Item 0: low")->GetComponent<Toggle>()->isOn());
    // The ray may hit the item itself or something inside it, such as its label, so the check
    // accepts the item's whole subtree.
    EXPECT_TRUE(EventSystem::Raycast(Input::ScreenPositionOf(*third))->IsChildOf(*third));

    Click(third);
    EXPECT_FALSE(dropdown->IsExpanded());
    // The list was fetched before the click, so it can still be asked after closing.
    EXPECT_TRUE(list->destroyed());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText()->text(), "high");
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(DropdownTest, AClickElsewhereClosesTheListUnchanged) {
    dropdown->Show();
    dropdown->Show();  // twice: still one list
    int lists = 0;
    for (const auto& child : canvasObject->children()) {
        lists += child->name() == "Dropdown List" ? 1 : 0;
    }
    EXPECT_EQ(lists, 1);
    // The dropdown covers x 0 to 100 and y 80 to 100, and its template y 20 to 80 below it, so x =
    // 190 misses both.
    Input::InjectPointerDown(0, {190, 5});
    Frames(1);
    Input::InjectPointerUp(0, {190, 5});
    Frames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(heard.empty());
    dropdown->Hide();  // not open: nothing happens
}

TEST_F(DropdownTest, SurvivesLosingItsPartsAndItself) {
    // Three options give 2 as the last index, and the listener hears that clamped value, not 7.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2) << "clamped to the options";
    dropdown->Show();
    const auto list = dropdown->list();
    dropdown->captionText()->sceneObject().Destroy();
    // The caption no longer exists, yet the value must still change and be announced.
    dropdown->SetValue(0);
    // The open list is a child of the canvas and not of the dropdown, so it would not disappear
    // merely by being below it.
    dropdown->sceneObject().Destroy();
    EXPECT_TRUE(list->destroyed()) << "the list goes with its dropdown";
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->ClearOptions();
    Frames(1);
    // The 2 and the 0 come from the two SetValue calls; showing, destroying and clearing the
    // options add nothing.
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
