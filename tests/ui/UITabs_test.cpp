// The tab bar: the first frame's callbacks and what each tab shows, clicks on the selected and
// on another tab, select on the selected tab and outside the bar, and callbacks that destroy
// the bar or a tab, select again from inside "onSelect" or fail.
#include "ui/UITabs.h"

#include <gtest/gtest.h>

#include <string>

#include "WidgetScriptTest.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"

namespace vantrel::ui {
namespace {

using engine::SceneObject;

// Builds a bar of three tabs, drives it with frames, clicks and calls from C++ and Lua, and
// compares the callbacks raised with what each tab shows. SetUp installs Lua recorders that append
// to the global `calls`; Calls() reads and empties that list, so a check covers what happened
// since the last one. A test can set the global `hook`, which runs after the entry is recorded and
// may destroy, select or fail. The bar makes its first selection on the first frame, so tests
// about later behaviour run Frames(1) and drop its calls first.
class UITabsTest : public testing::WidgetScriptTest {
  protected:
    void SetUp() override {
        WidgetScriptTest::SetUp();
        root = SceneObject::CreateUI("bar");
        bar = root->AddComponent<UITabs>();
        for (int i = 0; i < 3; ++i) {
            // Tabs and pages hang under the bar's own object, so cloning root takes them along.
            // The copy test relies on this.
            auto o = SceneObject::CreateUI("tab" + std::to_string(i), root.get());
            auto tab = o->AddComponent<UITab>();
            tab->active = SceneObject::CreateUI("on", o.get());
            tab->inactive = SceneObject::CreateUI("off", o.get());
            tab->content = SceneObject::CreateUI("page" + std::to_string(i), root.get());
            // The place in this list is the index the callbacks receive. It counts from 0, so the
            // recorder looks the tab up at i + 1 in Lua.
            bar->tabs.push_back(tab);
        }
        // Only tab 0 has a Button. Tabs 1 and 2 are clicked without one.
        bar->tabs[0]->sceneObject().AddComponent<engine::ui::Button>();
        // Must precede the chunk below, which calls setProxy on the global `bar`.
        state.SetGlobal("bar", bar);
        // `calls` lists "select 0", "deselect 2", ... with the tab checked against its place.
        Lua(R"(
            calls = {}
            owner = {}
            local function recorder(what)
                return function(self, tab, i, ...)
                    assert(self == owner and select("#", ...) == 0)
                    assert(bar.tabs[i + 1] == tab, "the tab at its place")
                    calls[#calls + 1] = what .. " " .. i
                    if hook then hook(what, tab, i) end
                end
            end
            bar:setProxy(owner, "onSelect", recorder("select"))
            bar:setProxy(owner, "onDeselect", recorder("deselect"))
            function callList() return table.concat(calls, ", ") end
        )");
    }
    // Reading also clears the list. Tests call this without using the result to forget earlier
    // callbacks.
    std::string Calls() {
        const std::string list = state.CallGlobalFor<std::string>("callList");
        Lua("calls = {}");
        return list;
    }
    /// Which of the tab's objects are shown: "on", "off" and "page" joined.
    std::string Shown(int i) const {
        const auto& tab = bar->tabs[static_cast<std::size_t>(i)];
        std::string out;
        for (const auto& [name, o] :
             {std::pair{"on", tab->active}, {"off", tab->inactive}, {"page", tab->content}}) {
            if (o->activeSelf()) {
                out += out.empty() ? name : std::string("+") + name;
            }
        }
        return out;
    }
    void Click(int i) {
        engine::Input::InjectClick(bar->tabs[static_cast<std::size_t>(i)]->sceneObjectPtr());
        Frames(2);
    }

    std::shared_ptr<SceneObject> root;
    std::shared_ptr<UITabs> bar;
};

TEST_F(UITabsTest, FirstFrameDeselectsTheOthersThenSelectsTheFirst) {
    Frames(1);
    // The other tabs are deselected in list order before the first is selected, though none of
    // them was selected before.
    EXPECT_EQ(Calls(), "deselect 1, deselect 2, select 0");
    EXPECT_EQ(Shown(0), "on+page");
    EXPECT_EQ(Shown(1), "off");
    EXPECT_EQ(Shown(2), "off");
    EXPECT_EQ(engine::Input::selectedObject(), bar->tabs[0]->sceneObjectPtr());
    for (const auto& tab : bar->tabs) {
        // Each tab refers back to its bar through a weak reference, which is set by the end of the
        // first frame.
        EXPECT_EQ(tab->tabs.lock(), bar);
    }
}

TEST_F(UITabsTest, ClicksSelectOnlyTabsThatAreNotSelected) {
    Frames(1);
    Calls();
    Click(0);
    // A click on the selected tab raises nothing, unlike select(0) on it, which raises "onSelect"
    // again.
    EXPECT_EQ(Calls(), "");
    Click(2);
    EXPECT_EQ(Calls(), "deselect 0, select 2");
    EXPECT_EQ(Shown(0), "off");
    EXPECT_EQ(Shown(2), "on+page");
}

TEST_F(UITabsTest, SelectRaisesAgainForTheSelectedTabAndRefusesOtherPlaces) {
    Frames(1);
    Calls();
    Lua("bar:select(0)");
    // No deselect comes with it, because the selected tab is the one asked for.
    EXPECT_EQ(Calls(), "select 0");
    Lua(R"(
        bar:select(1)
        for _, bad in ipairs({3, -1}) do
            local ok, err = pcall(bar.select, bar, bad)
            assert(not ok and tostring(err):find("no tab " .. bad, 1, true), tostring(err))
            local _, names = tostring(err):gsub("UITabs", "")
            assert(names == 1, tostring(err))  -- the function is named once
        end
        -- selectTab on the selected tab changes nothing; selectTab(nil) deselects them all.
        bar:selectTab(bar.tabs[2])
        bar:selectTab(nil)
    )");
    // Lua's bar.tabs[2] is the tab at place 1, which select(1) had just selected, so selectTab on
    // it adds no entry. The final "deselect 1" comes from selectTab(nil). The refused places 3 and
    // -1 leave the selection as it was.
    EXPECT_EQ(Calls(), "deselect 0, select 1, deselect 1");
    EXPECT_EQ(Shown(1), "off");
}

TEST_F(UITabsTest, TabAppearingTwiceIsSelectedAtItsLastPlace) {
    bar->tabs.push_back(bar->tabs[1]);
    Frames(1);
    Calls();
    bar->selectTab(bar->tabs[1]);
    // The same tab is at places 1 and 3, and selectTab reports the later one.
    EXPECT_EQ(Calls(), "deselect 0, select 3");
}

TEST_F(UITabsTest, CallbackDestroyingTheBarStopsTheSelection) {
    Lua(R"(function hook(what, tab, i) if i == 1 then bar.sceneObject:Destroy() end end)");
    Frames(3);
    // The first callback destroys the bar, so neither "deselect 2" nor "select 0" follows, in this
    // frame or the next two.
    EXPECT_EQ(Calls(), "deselect 1");
    // The shared pointer keeps the component object readable after its scene object is destroyed.
    EXPECT_TRUE(bar->destroyed());
    Lua(R"(assert(not pcall(bar.select, bar, 0)))");
}

TEST_F(UITabsTest, CallbackDestroyingATabSkipsIt) {
    Lua(R"(
        function hook(what, tab, i)
            if i == 1 then bar.tabs[3].sceneObject:Destroy() end
        end
    )");
    Frames(1);
    // Lua's tabs[3] is place 2. It is destroyed while tab 1 is being deselected, so its own
    // deselect is skipped, and the selection still goes on to tab 0.
    EXPECT_EQ(Calls(), "deselect 1, select 0");
    Lua(R"(
        hook = function(what, tab) tab.sceneObject:Destroy() end
        bar:select(1)
    )");
    // Each tab is destroyed in its own callback: tab 0 after its deselect, tab 1 after its select.
    EXPECT_EQ(Calls(), "deselect 0, select 1");
    // Every tab is gone now: their places stay, and selecting them does nothing.
    Lua("hook = nil");
    Lua("bar:select(2)");
    EXPECT_EQ(Calls(), "");
}

TEST_F(UITabsTest, SelectFromInsideOnSelectLeavesOneTabSelected) {
    Frames(1);
    Calls();
    Lua(R"(
        function hook(what, tab, i)
            if what == "select" and i == 1 then bar:select(2) end
        end
        bar:select(1)
    )");
    // The inner select(2) runs while "onSelect" for tab 1 is still being raised. It deselects tab
    // 1 and selects tab 2, and the outer call doesn't set tab 1 back when it resumes.
    EXPECT_EQ(Calls(), "deselect 0, select 1, deselect 1, select 2");
    int selected = 0;
    for (const auto& tab : bar->tabs) {
        selected += tab->selected ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(bar->tabs[2]->selected);
    // Without end: the scripts' own call depth ends it with an error to the caller.
    Lua(R"(
        function hook(what, tab, i) if what == "select" then bar:select(i) end end
        assert(not pcall(bar.select, bar, 0))
        hook = nil
    )");
}

TEST_F(UITabsTest, ScriptErrorsOnTheFirstFrameAndOnClicksGoToTheLog) {
    Lua(R"(function hook(what) error("tab callback failed") end)");
    // The first callback, the deselect of tab 1, already fails. The error is logged and doesn't
    // reach the caller of Frames.
    Frames(1);
    EXPECT_TRUE(log.Contains("tab callback failed"));
    log.Clear();
    Click(1);  // the failed first selection left tab 1 deselected
    EXPECT_TRUE(log.Contains("tab callback failed"));
    // Here a script is the caller, so the same error comes back to it rather than ending in the
    // log.
    EXPECT_THROW(Lua("bar:select(0)"), lua::ScriptError);
}

TEST_F(UITabsTest, CopyOfTheBarSelectsAmongItsOwnTabs) {
    Frames(1);
    Calls();
    const auto copyRoot = root->Clone(nullptr);
    const auto copy = copyRoot->GetComponent<UITabs>();
    state.SetGlobal("bar", copy);  // the copy raises the callbacks it was copied with
    ASSERT_EQ(copy->tabs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The copied list points at the tabs in the copy's own tree, not at those of the original.
        EXPECT_EQ(copy->tabs[i]->sceneObjectPtr(), copyRoot->Find("tab" + std::to_string(i)));
        EXPECT_EQ(copy->tabs[i]->active->parent(), &copy->tabs[i]->sceneObject());
    }
    Frames(1);
    // The copy makes its own first selection, although the original had already made one before it
    // was cloned.
    EXPECT_EQ(Calls(), "deselect 1, deselect 2, select 0");
    copy->select(2);
    EXPECT_TRUE(copy->tabs[2]->content->activeSelf());
    EXPECT_TRUE(bar->tabs[0]->selected);  // the original keeps its selection
    EXPECT_FALSE(bar->tabs[2]->content->activeSelf());
}

TEST_F(UITabsTest, EmptyOrMissingFirstTabSelectsNothing) {
    bar->tabs[0]->sceneObject().Destroy();
    Frames(1);
    // With the first tab gone, the other tabs don't get their deselect callbacks either.
    EXPECT_EQ(Calls(), "");
    bar->tabs.clear();
    // With no tabs even place 0 is outside the bar, and a C++ caller sees the standard exception.
    EXPECT_THROW(bar->select(0), std::out_of_range);
}

}  // namespace
}  // namespace vantrel::ui
