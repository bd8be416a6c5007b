// The virtualized list: lines, alignments and content size, which items are shown, hidden and
// refreshed and in which order, pooled copies, the item limit, clearing, removal, scrolling at
// once and by tweens, the errors raised to scripts, the scroll step against a plain walk over
// every item, and scripts that misuse the list from its own callbacks.
#include "ui/UIList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "WidgetScriptTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/UiTemplate.h"
#include "platform/lua/LuaError.h"

namespace vantrel::ui {
namespace {

using engine::Engine;
using engine::SceneObject;
using engine::Vector2;
using Item = UIList::Item;

// With the defaults an item takes 180 + 30 = 210 across, so (600 + 30) / 210 gives 3 per line, and
// the 400 high view shows 4 lines of 100. Many expected ids below follow from these numbers.
struct Shape {
    Vector2 view{600, 400};
    Vector2 item{180, 100};
    Vector2 spacing{30, 0};
    engine::RectOffset padding;
    UIList::Direction direction = UIList::Direction::Vertical;
    UIList::Align align = UIList::Align::Normal;
    // -1 leaves the pool size to be worked out from the view and the template. For `maxSize` it
    // means no limit, while 0 is a real limit that keeps no item at all.
    int poolSize = -1;
    int maxSize = -1;
};

// Scripts keep one log per list: "Show 3 item3", "Hide 0 item0", "Refresh 2 item2".
constexpr const char* kRecorder = R"(
    logs = {}
    function record(list, key)
        logs[key] = {}
        local owner = {}
        for _, name in ipairs({"onItemShow", "onItemHide", "onItemRefresh"}) do
            list:setProxy(owner, name, function(self, item, ...)
                assert(self == owner)
                local go = item.go
                table.insert(logs[key], name:sub(7) .. " " .. item.id .. " " ..
                             (go and go.name or "-"))
                if hooks and hooks[name] then hooks[name](list, item, ...) end
            end)
        end
    end
)";

// Make builds a list and attaches the recorder, Add and ScrollTo drive it, and Events and ShownIds
// tell what came of it. Events reports what the callbacks were told, ShownIds what the items and
// their copies say, so a mismatch between the two can be seen.
class UIListTest : public testing::WidgetScriptTest {
  protected:
    void SetUp() override {
        WidgetScriptTest::SetUp();
        Lua(kRecorder);
    }

    /// A list object with view, content and template under it, started with `shape`, its
    /// callbacks recorded under `key`.
    std::shared_ptr<UIList> Make(const Shape& shape, const std::string& key = "a") {
        auto root = SceneObject::CreateUI("list");
        // The root stays inactive until the children exist and the fields are set. The list works
        // out its pool from them when it starts, so starting it earlier would use the default
        // fields and find no view.
        root->SetActive(false);
        auto view = SceneObject::CreateUI("view", root.get());
        view->rectTransform()->SetSizeDelta(shape.view);
        auto scroll = view->AddComponent<engine::ui::ScrollView>();
        auto content = SceneObject::CreateUI("content", view.get());
        // Content and template hang from the top left corner, so an item at (x, y) counted
        // downwards has the anchored position (x, -y).
        TopLeft(*content->rectTransform());
        scroll->SetContent(std::static_pointer_cast<engine::RectTransform>(
            content->rectTransform()->shared_from_this()));
        auto item = SceneObject::CreateUI("template", content.get());
        TopLeft(*item->rectTransform());
        item->rectTransform()->SetSizeDelta(shape.item);
        auto list = root->AddComponent<UIList>();
        list->direction = shape.direction;
        list->align = shape.align;
        list->padding = shape.padding;
        list->spacing = shape.spacing;
        list->poolSize = shape.poolSize;
        list->maxSize = shape.maxSize;
        // Starts the list. From here on `poolSize` holds the size worked out, not the value from
        // `shape`.
        root->SetActive(true);
        // The global names the list made last. A test with two lists cannot reach the first one
        // through it, but the recorder can, because `record` keeps its own `list` argument in the
        // callbacks.
        state.SetGlobal("list", list);
        state.DoString("record(list, '" + key + "')");
        return list;
    }
    /// A list with a view two rows of three items high, holding `count` items, refreshed.
    std::shared_ptr<UIList> MakeTwoRows(int count) {
        Shape shape;
        shape.view = {600, 200};
        auto list = Make(shape);
        Add(*list, count);
        // The first six Show events are still in the log afterwards; tests that look at later
        // events call Events once to drop them.
        list->refresh(false);
        return list;
    }
    static void TopLeft(engine::RectTransform& rt) {
        rt.SetAnchorMin({0, 1});
        rt.SetAnchorMax({0, 1});
        rt.SetPivot({0, 1});
    }
    /// The callbacks recorded under `key` since the last call.
    std::vector<std::string> Events(const std::string& key = "a") {
        const lua::LuaTable log = state.GetTable("logs." + key);
        std::vector<std::string> out;
        // Lua tables start at 1, so the loop runs up to and including the length.
        for (std::size_t i = 1; i <= log.Length(); ++i) {
            out.push_back(log.GetIndex<std::string>(static_cast<int>(i)));
        }
        // The recorder looks up `logs[key]` on each call, so putting a new table there is enough
        // to start afresh.
        state.DoString("logs['" + key + "'] = {}");
        return out;
    }
    static void Add(UIList& list, int count) {
        for (int i = 0; i < count; ++i) {
            // The loop number becomes the item's first argument. Adding does not show anything;
            // copies appear at the next refresh.
            list.addItem({i});
        }
    }
    static void ScrollTo(UIList& list, float offset) {
        // Scrolling forward moves the content up, which is positive y, or to the left, which is
        // negative x. The offset itself grows in the scroll direction for both.
        list.rtContent->SetAnchoredPosition(list.direction == UIList::Direction::Vertical
                                                ? Vector2{0, offset}
                                                : Vector2{-offset, 0});
        list.refresh(false);
    }
    static std::vector<int> ShownIds(const UIList& list) {
        std::vector<int> ids;
        for (const auto& item : list.getItemList()) {
            // A visible flag alone does not count: the item must also hold a copy and that copy
            // must be switched on. The ids come in list order, not in the order of showing.
            if (item->visible && item->go && item->go->activeSelf()) {
                ids.push_back(item->id);
            }
        }
        return ids;
    }
};

TEST_F(UIListTest, LinesAlignmentsAndContentSize) {
    struct Case {
        const char* name;
        UIList::Direction direction;
        UIList::Align align;
        std::vector<Vector2> positions;  // items 0, 1, 2, 6
    };
    // Item 6 starts the third row, so y is 200. Centred, it sits at (600 - 180) / 2 = 210;
    // inverted, at 600 - 180 = 420. In the horizontal case a column holds 4, so item 6 is the
    // third from the bottom in the second column: x = 180 and y = 300 - 200 = 100.
    const Case cases[] = {
        {"normal",
         UIList::Direction::Vertical,
         UIList::Align::Normal,
         {{0, 0}, {210, 0}, {420, 0}, {0, 200}}},
        {"center: the short last line is centred too",
         UIList::Direction::Vertical,
         UIList::Align::Center,
         {{0, 0}, {210, 0}, {420, 0}, {210, 200}}},
        {"invert: rows fill from the right",
         UIList::Direction::Vertical,
         UIList::Align::Invert,
         {{420, 0}, {210, 0}, {0, 0}, {420, 200}}},
        {"horizontal invert: columns fill from the bottom",
         UIList::Direction::Horizontal,
         UIList::Align::Invert,
         {{0, 300}, {0, 200}, {0, 100}, {180, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape shape;
        shape.direction = c.direction;
        shape.align = c.align;
        if (c.direction == UIList::Direction::Horizontal) {
            shape.item = {180, 100};
            shape.spacing = {0, 0};
            shape.view = {600, 400};  // 4 per column
        }
        auto list = Make(shape);
        Add(*list, 7);
        list->refresh();
        const bool vertical = c.direction == UIList::Direction::Vertical;
        EXPECT_EQ(list->capacity, vertical ? 3 : 4);
        const Vector2 size = list->rtContent->sizeDelta();
        // The content is at least as large as the view: three rows take 300 of 400, and two
        // columns of 180 take 360 of 600.
        EXPECT_EQ(size, Vector2(600, 400));  // three lines fit the view either way
        const int probes[] = {0, 1, 2, 6};
        for (int k = 0; k < 4; ++k) {
            const Item& item = *list->getItem(probes[k]);
            EXPECT_EQ(Vector2(item.x, item.y), c.positions[static_cast<std::size_t>(k)])
                << "item " << probes[k];
            ASSERT_TRUE(item.go);
            EXPECT_EQ(item.go->name(), "item" + std::to_string(item.id));
            // Item positions count downwards while the transform's y counts upwards, hence the
            // sign.
            EXPECT_EQ(item.go->rectTransform()->anchoredPosition(), Vector2(item.x, -item.y));
        }
        list->sceneObject().Destroy();
    }
}

TEST_F(UIListTest, ContentSizeCoversEveryLineWithPaddingAndSpacing) {
    Shape shape;
    // The order is left, right, top, bottom, so 30 is lost across and 12 downwards.
    shape.padding = {10, 20, 5, 7};
    shape.spacing = {30, 12};
    auto list = Make(shape);
    EXPECT_EQ(list->refreshContentSize(), 0);  // nothing added yet: no item can show
    Add(*list, 10);
    // (30 + 600 - 30) / 210 = 2.85: 2 per line, 5 lines.
    EXPECT_EQ(list->refreshContentSize(), 2);
    // Five lines of 100 + 12, plus 5 + 7 of padding, minus the spacing after the last line, which
    // gives 560.
    EXPECT_EQ(list->rtContent->sizeDelta(), Vector2(600, 5 * 112 + 12 - 12));
    list->refresh();
    // With 2 per line, item 3 is the second item of the second line: one step of 210 and one of
    // 112 past the left and top padding.
    EXPECT_EQ(Vector2(list->getItem(3)->x, list->getItem(3)->y), Vector2(10 + 210, 5 + 112));

    // A template wider than the view leaves no room for one item: nothing is ever shown.
    Shape wide;
    wide.item = {700, 100};
    auto none = Make(wide, "wide");
    Add(*none, 5);
    none->refresh();
    // (600 + 30) / (700 + 30) is below 1 and is cut to 0. The later steps must cope with a
    // capacity of 0 without dividing by it.
    EXPECT_EQ(none->capacity, 0);
    EXPECT_EQ(none->refreshPositions(), 0);
    EXPECT_TRUE(Events("wide").empty());
}

TEST_F(UIListTest, ForcedRefreshRefreshesAfterShowingAndScrollOnlyShowsAndHides) {
    Shape shape;
    shape.view = {600, 250};  // rows of 100: three rows seen, the third in part
    auto list = Make(shape);
    Add(*list, 12);
    list->refresh();
    // Three rows make nine items; the fourth row starts at 300, below the view's end at 250.
    // Showing and refreshing alternate item by item, so a refresh callback can count on its own
    // show having run.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "Show 0 item0", "Refresh 0 item0", "Show 1 item1", "Refresh 1 item1",
                            "Show 2 item2", "Refresh 2 item2", "Show 3 item3", "Refresh 3 item3",
                            "Show 4 item4", "Refresh 4 item4", "Show 5 item5", "Refresh 5 item5",
                            "Show 6 item6", "Refresh 6 item6", "Show 7 item7", "Refresh 7 item7",
                            "Show 8 item8", "Refresh 8 item8"}));
    list->refresh(false);
    EXPECT_TRUE(Events().empty());  // nothing moved

    // One row down: the first row leaves before the fourth comes, on the copies it gave back.
    ScrollTo(*list, 100);
    // The view now covers 100 to 350, so row 0 is out and the row at 300 comes in. The order
    // matters for the pool: three copies go back before three are taken.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Hide 0 item0", "Hide 1 item1", "Hide 2 item2",
                                        "Show 9 item9", "Show 10 item10", "Show 11 item11"}));
    EXPECT_EQ(list->getItem(9)->index, 9);
    // 110 to 360 still touches the rows at 100, 200 and 300, the same nine items.
    ScrollTo(*list, 110);  // within the rows seen: nothing to tell
    EXPECT_TRUE(Events().empty());
    list->refresh();
    EXPECT_EQ(Events().size(), 9U);  // every visible item refreshed, none shown again
}

TEST_F(UIListTest, AnEdgeThatOnlyTouchesTheViewIsNotShown) {
    auto list = MakeTwoRows(12);
    EXPECT_EQ(ShownIds(*list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ScrollTo(*list, 100);  // row 0's bottom edge on the view's top edge, row 3's top on its bottom
    EXPECT_EQ(ShownIds(*list), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    // Half a unit further the view ends at 300.5 and the row at 300 comes in, while the row from
    // 100 to 200 is still partly seen. Three rows are shown although the view is only two rows
    // high.
    ScrollTo(*list, 100.5f);
    EXPECT_EQ(ShownIds(*list), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(UIListTest, MaxSizeDropsTheOldestItems) {
    // With a limit of 3, items 0 to 2 fit and adding item 3 pushes out item 0, the one on show, so
    // one hide is reported. With a limit of 0 each item is removed as soon as it is added, and
    // nothing is there to show at the refresh.
    for (const int maxSize : {3, 0}) {
        SCOPED_TRACE(maxSize);
        Shape shape;
        shape.maxSize = maxSize;
        auto list = Make(shape);
        list->addItem({});
        list->refresh(false);  // item 0 becomes visible
        Events();
        std::vector<UIList::ItemPtr> added;
        for (int i = 1; i < 4; ++i) {
            added.push_back(list->addItem({i}));
        }
        std::vector<int> ids;
        for (const auto& item : list->getItemList()) {
            ids.push_back(item->id);
        }
        if (maxSize == 3) {
            EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
            EXPECT_EQ(Events(), (std::vector<std::string>{"Hide 0 item0"}));
        } else {
            EXPECT_TRUE(ids.empty());
            // Ids keep counting for items that were dropped at once, and the returned pointer
            // keeps the item usable after the list has let go of it.
            EXPECT_EQ(added.back()->id, 3);  // returned although already removed
            EXPECT_TRUE(Events().empty());   // none was ever visible
        }
        list->sceneObject().Destroy();
    }
}

TEST_F(UIListTest, ClearHidesEverythingAndRestartsIds) {
    auto list = Make({});
    Add(*list, 4);
    list->refresh(false);
    Events();
    // Clearing tells the hides in list order and at once, without waiting for a refresh. The next
    // item gets id 0 again, so an id does not identify an item across a clear.
    list->clear();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Hide 0 item0", "Hide 1 item1", "Hide 2 item2",
                                                  "Hide 3 item3"}));
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_EQ(list->addItem({})->id, 0);
    list->refresh(false);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Show 0 item0"}));
}

TEST_F(UIListTest, RemovingTheFirstVisibleItemShowsTheOthersAgainWhereTheyMoved) {
    auto list = Make({});
    Add(*list, 5);
    list->refresh(false);
    Events();
    // The shared pointer keeps the item alive after the removal, because its fields are read and
    // its address is passed to removeItem a second time below.
    const UIList::ItemPtr first = list->getItem(0);
    list->removeItem(first.get());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Hide 0 item0"}));
    EXPECT_TRUE(first->visible);  // the removed item's own fields stay as they were
    list->refresh(false);
    // The others are shown again without a hide before it. Item 1 moves up to (0, 0), and the
    // items behind it also take new places and indices.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Show 1 item1", "Show 2 item2", "Show 3 item3",
                                                  "Show 4 item4"}));
    EXPECT_EQ(Vector2(list->getItem(0)->x, list->getItem(0)->y), Vector2(0, 0));
    EXPECT_EQ(list->getItem(3)->index, 3);
    list->removeItem(first.get());  // not in the list any more: nothing happens
    EXPECT_TRUE(Events().empty());
}

TEST_F(UIListTest, RefreshItemOfARemovedItemLogsItsIndex) {
    auto list = Make({});
    Add(*list, 8);
    list->refresh(false);
    const UIList::ItemPtr item = list->getItem(5);
    ASSERT_EQ(item->index, 5);
    Events();
    list->refreshItem(*item);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Refresh 5 item5"}));
    // Removal leaves the item's own index at 5, which is the number the error message prints. The
    // log capture starts after this line, so it can hold nothing from the steps before.
    list->removeAt(5);
    engine::LogCapture log;
    list->refreshItem(*item);
    EXPECT_TRUE(log.Has("[error] refresh item error , item with index 5 not exist"));
}

TEST_F(UIListTest, PoolHoldsAboutAScreenfulAndReusesItsCopies) {
    Shape shape;
    shape.view = {600, 250};
    auto list = Make(shape);
    // 3 columns x trunc(250 / 100 + 2) rows.
    EXPECT_EQ(list->poolSize, 12);
    EXPECT_EQ(list->content->childCount(), 13U);  // the template and 12 inactive copies
    Add(*list, 300);
    list->refresh(false);
    // Steps of 37 are shorter than a row of 100, so at most one row enters at a time. The 250 high
    // view touches up to 4 rows, which the 12 pooled copies cover; the bound leaves room for 3
    // more copies, one further row.
    for (int y = 0; y <= 5000; y += 37) {
        ScrollTo(*list, static_cast<float>(y));
        EXPECT_LE(list->content->childCount(), 13U + 3U);
    }
    Events();
    ScrollTo(*list, 0);  // back to the start: shows come before hides, the pool makes extras
    list->sceneObject().Destroy();
    Engine::Instance().RunFrame();
}

// Items that do not step forward along an axis (template plus spacing at 0 or below, or NaN)
// would all pile up at one place: such a list has no room for one item per line.
TEST_F(UIListTest, TemplatesThatDoNotStepForwardShowNothingAndKeepThePoolSmall) {
    // A NaN step fails comparisons in both directions, so a test such as "step <= 0" would let it
    // through. That is why it has a case of its own beside the zero and negative steps.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vector2 item;
        Vector2 spacing;
        UIList::Direction direction = UIList::Direction::Vertical;
    };
    // The steps are 0 for the empty template, 180 - 180 = 0 and 100 - 100 = 0 for the overlaps,
    // 100 - 150 = -50 backwards, and 180 - 200 = -20 in the horizontal case. A bad step along
    // either axis is enough.
    const Case cases[] = {
        {"empty template, no spacing", {0, 0}, {0, 0}},
        {"columns overlap", {180, 100}, {-180, 0}},
        {"rows overlap", {180, 100}, {30, -100}},
        {"rows step backwards", {180, 100}, {30, -150}},
        {"horizontal, columns overlap", {180, 100}, {-200, 0}, UIList::Direction::Horizontal},
        {"NaN size", {nan, 100}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Shape shape;
        shape.item = c.item;
        shape.spacing = c.spacing;
        shape.direction = c.direction;
        auto list = Make(shape);
        EXPECT_EQ(list->poolSize, 0);
        // If items piled up at one place, they would all be in view together and the list would
        // create a copy for each of the 10000. The child count below shows that none was made.
        Add(*list, 10000);
        list->refresh();
        ScrollTo(*list, 50);
        EXPECT_EQ(list->capacity, 0);
        EXPECT_TRUE(ShownIds(*list).empty());
        EXPECT_EQ(list->content->childCount(), 1U);  // the template alone
        EXPECT_TRUE(Events().empty());
        const auto lines = log.lines();
        // The layout is needed at the start and at both refreshes, yet the message may appear one
        // time only, or a broken template would flood the log.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) {
                                    return l.find("does not step forward") != std::string::npos;
                                }),
                  1);
        list->sceneObject().Destroy();
    }
}

TEST_F(UIListTest, APoolSizeBeyondTheBoundIsCut) {
    Shape shape;
    shape.poolSize = 10'000'000;
    auto list = Make(shape);
    EXPECT_EQ(list->poolSize, UIList::kMaxPoolSize);
    // The copies are made when the list starts, so the bound limits real objects and not just a
    // number. The extra child is the template.
    EXPECT_EQ(list->content->childCount(), 1U + UIList::kMaxPoolSize);
    Add(*list, 20);
    list->refresh();
    // A large pool does not show more items: what is visible depends on the view alone.
    EXPECT_EQ(ShownIds(*list).size(), 12U);  // 3 columns x 4 rows of the 400 high view
}

TEST_F(UIListTest, ScrollViewMovesRefreshTheList) {
    auto list = MakeTwoRows(30);
    Events();
    // 30 items make 10 rows, 1000 high, in a 200 high view, so position 0 is an offset of 800 and
    // rows 8 and 9 are seen. The test does not call refresh: the scroll view's move has to reach
    // the list.
    list->sr->SetVerticalNormalizedPosition(0.0f);  // to the far end
    EXPECT_EQ(ShownIds(*list), (std::vector<int>{24, 25, 26, 27, 28, 29}));
    EXPECT_FALSE(Events().empty());
}

TEST_F(UIListTest, DraggingTheViewScrollsTheListAndStaysWithTheView) {
    auto list = MakeTwoRows(30);
    Events();
    // The list's own table gets a drag handler on the root object. It must stay silent, because
    // the view lies nearer to the pointer's target and handles the drag.
    state.DoString("dragged = false; list.luaTab = {onDrag = function() dragged = true end}");
    const Vector2 at = engine::Input::ScreenPositionOf(*list->view);
    engine::Input::InjectDrag(list->view, at, at + Vector2{0, 250}, 5);
    Frames(8);
    // The drag goes 250 upwards. Past an offset of 200 the first two rows are gone, so the first
    // id shown is at least 6.
    EXPECT_GT(list->rtContent->anchoredPosition().y, 200.0f);
    EXPECT_GE(ShownIds(*list).front(), 6);
    EXPECT_FALSE(Events().empty());
    EXPECT_FALSE(state.GetGlobal("dragged").AsBool());  // the view, nearer, takes the drag
}

TEST_F(UIListTest, MoveToAndSlidesStopWhereTheContentEnds) {
    Shape shape;
    shape.view = {600, 200};
    // (600 - 4 + 26) / (180 + 26) = 3.02, so the changed padding and spacing still leave 3 per
    // line and rows of 100.
    shape.padding = {4, 0, 0, 0};
    shape.spacing = {26, 0};  // still 3 per line
    auto list = Make(shape);
    Add(*list, 30);  // 10 rows: content 1000 high, 800 to scroll
    list->refresh(false);
    list->moveTo(list->getItem(6).get());
    EXPECT_EQ(list->rtContent->anchoredPosition(), Vector2(0, 204));  // y + the left padding
    // No item means the start of the list.
    list->moveTo(nullptr);
    EXPECT_EQ(list->rtContent->anchoredPosition(), Vector2(0, 0));

    // Item 27 is in row 9 at 900, beyond the last offset the content allows, so the slide has to
    // end early and still report its arrival.
    state.DoString(R"(
        arrived = 0
        list:slideTo(list:getItem(27), function() arrived = arrived + 1 end, 0.5)
    )");
    Engine::Instance().RunFrames(3);
    const float midway = list->rtContent->anchoredPosition().y;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 800.0f);
    // The first row seen is the offset divided by 100, cut to a whole number: at 480 it is row 4
    // and item 12. The items must follow the content during the slide, not just at its end.
    EXPECT_EQ(ShownIds(*list).front(), list->getItem(static_cast<int>(midway) / 100 * 3)->id);
    Engine::Instance().RunFrames(5);
    EXPECT_EQ(list->rtContent->anchoredPosition().y, 800.0f);  // 900 clamped to 1000 - 200
    EXPECT_EQ(state.GetGlobal("arrived").AsInteger(), 1);
    EXPECT_EQ(ShownIds(*list), (std::vector<int>{24, 25, 26, 27, 28, 29}));

    // Not clamped (and the view would pull elastic content back, so it may not here).
    list->sr->SetMovementType(engine::ui::MovementType::Unrestricted);
    // A slide to a position takes the value as given, so 950 stays 950 although the content ends
    // at 800.
    state.DoString("list:slidToPos(Vector3.new(0, 950, 0), nil, 0.2)");
    Engine::Instance().RunFrames(4);
    EXPECT_EQ(list->rtContent->anchoredPosition().y, 950.0f);

    list->clear();
    state.DoString(R"(
        list:slideToEnd(function() arrived = arrived + 1 end)
    )");
    Engine::Instance().RunFrames(8);
    // The count is still 1 from the earlier slide, so the callback given to slideToEnd was not
    // run.
    EXPECT_EQ(state.GetGlobal("arrived").AsInteger(), 1);  // an empty list never arrives
}

TEST_F(UIListTest, ScriptsGetErrorsForBadIndicesAndMissingArguments) {
    auto list = Make({});
    // Item indices start at 0 as in C++, but getItemList gives a Lua table, so `b` is index 1 and
    // entry 2. A nil among the arguments keeps its place, which is why `a.args[4]` is true.
    // loopItems passes the item and then its arguments spread out, and it raises when the callback
    // changes the list during the walk. A failed call such as removeAt(-1) must leave the count
    // unchanged.
    state.DoString(R"(
        local a = list:addItem("a", 1, nil, true)
        local b = list:addItem()
        assert(list:getItemCount() == 2 and list:getItem(0) == a and list:getItemList()[2] == b)
        assert(a.args[1] == "a" and a.args[3] == nil and a.args[4] == true and #b.args == 0)
        for _, bad in ipairs({function() list:getItem(2) end, function() list:removeAt(-1) end,
                              function() list:slideTo(nil) end,
                              function() list:loopItems(nil) end}) do
            local ok, err = pcall(bad)
            assert(not ok, "expected an error")
            -- The message names its function once.
            local _, names = tostring(err):gsub("UIList", "")
            assert(names <= 1, tostring(err))
        end
        assert(list:getItemCount() == 2)
        local seen = {}
        list:loopItems(function(item, first, second)
            seen[#seen + 1] = tostring(item.id) .. ":" .. tostring(first) .. ":" .. tostring(second)
        end)
        assert(seen[1] == "0:a:1" and seen[2] == "1:nil:nil", table.concat(seen, ","))
        local ok, err = pcall(list.loopItems, list, function(item) list:addItem() end)
        assert(not ok and tostring(err):find("added or removed"), tostring(err))
        list.padding = RectOffset.new(1, 2, 3, 4)
        assert(list.padding.top == 3, tostring(list.padding.top))
        assert(list.direction == UIListDirection.Vertical, tostring(list.direction))
        assert(not pcall(function() list.align = 7 end))
        list:refresh()
        assert(list.RectContent.sizeDelta.x == 600)
    )");
}

TEST_F(UIListTest, TemplatesSetTheEditorFields) {
    const auto tpl = engine::ui::UiTemplate::Parse(R"({"version": 1, "root": {"name": "List",
        "components": [{"component": "UIList", "direction": "Horizontal", "align": "Center",
                        "padding": [1, 2, 3, 4], "spacing": [5, 6], "poolSize": 7,
                        "maxSize": 8, "refreshThreshold": 0.5, "debugSize": 3}]}})",
                                                   "list.json", nullptr);
    ASSERT_TRUE(tpl);
    // The capture has to exist before Instantiate, because the message about the missing view
    // comes while the list starts.
    engine::LogCapture log;  // the bare template has no view: the list says so and stays idle
    auto root = tpl->Instantiate(nullptr);
    auto list = root->GetComponent<UIList>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->direction, UIList::Direction::Horizontal);
    EXPECT_EQ(list->align, UIList::Align::Center);
    EXPECT_EQ(list->padding, engine::RectOffset(1, 2, 3, 4));
    EXPECT_EQ(list->spacing, Vector2(5, 6));
    EXPECT_EQ(list->poolSize, 7);
    EXPECT_EQ(list->maxSize, 8);
    EXPECT_EQ(list->refreshThreshold, 0.5f);
    EXPECT_EQ(list->debugSize, 0.0f);  // cleared when the list starts
    EXPECT_TRUE(log.Contains("UIList: expected a view"));
    // These calls must do nothing harmful on a list that has no view, content or pool.
    list->addItem({});
    list->refresh();
    list->moveTo(nullptr);
    // Writing the object out and reading it back must keep the padding, so the fields can be saved
    // as well as loaded.
    const auto again =
        engine::ui::UiTemplate::Parse(engine::ui::UiTemplate::Write(*root), "again.json", nullptr)
            ->Instantiate(nullptr)
            ->GetComponent<UIList>();
    EXPECT_EQ(again->padding, engine::RectOffset(1, 2, 3, 4));
}

// The scroll step visits only the lines that were or become visible; a list that walks every
// item must tell the same story, callback by callback and field by field.
TEST_F(UIListTest, ScrollStepMatchesAWalkOverEveryItem) {
    // Two lists get the same operations and must stay equal after every step: `fast` uses the
    // normal scroll step and `full` the walk over all items. The six pairs of alignment and
    // direction are each run for 400 steps.
    for (const auto align : {UIList::Align::Normal, UIList::Align::Center, UIList::Align::Invert}) {
        for (const auto direction : {UIList::Direction::Vertical, UIList::Direction::Horizontal}) {
            Engine::Instance().Reset();
            Shape shape;
            shape.align = align;
            shape.direction = direction;
            shape.view = {500, 330};
            shape.item = {110, 70};
            shape.spacing = {7, 9};
            shape.padding = {3, 11, 5, 2};
            auto fast = Make(shape, "fast");
            auto full = Make(shape, "full");
            full->SetVisitEveryItem(true);
            // Now and then a callback changes the list under the view step.
            state.DoString(R"(
                hooks = {onItemShow = function(list, item)
                    if item.id % 23 == 5 and list:getItemCount() > 3 then list:removeAt(1) end
                end}
            )");
            // The seed depends on the alignment and direction alone, so a step that fails can be
            // reached again.
            std::mt19937 rng(static_cast<unsigned>(align) * 7 + static_cast<unsigned>(direction));
            std::uniform_int_distribution<int> dice(0, 99);
            float offset = 0;
            for (int step = 0; step < 400; ++step) {
                const int roll = dice(rng);
                for (UIList* list : {fast.get(), full.get()}) {
                    // Each list draws from a fresh copy, which leaves `rng` itself where it was.
                    // Drawing from `rng` directly would give the second list other numbers than
                    // the first.
                    std::mt19937 local(rng);  // both lists draw the same numbers
                    // Of 100 rolls 8 add between 1 and 20 items, 6 remove one at random if there
                    // is any, and the other 86 scroll.
                    if (roll < 8) {
                        Add(*list, 1 + static_cast<int>(local() % 20));
                    } else if (roll < 14 && list->getItemCount() > 0) {
                        list->removeAt(static_cast<int>(
                            local() % static_cast<unsigned>(list->getItemCount())));
                    }
                }
                if (roll >= 14) {
                    // The move lies between -120 and 180, so the offset drifts forward by about 30
                    // a step and also goes back. The remainder is made signed before 120 is taken
                    // off, since an unsigned result would wrap. Offsets down to -200 cover pulling
                    // the content past its start.
                    offset += static_cast<float>(static_cast<int>(rng() % 301) - 120);
                    offset = std::max(offset, -200.0f);
                } else {
                    // The copies used above did not advance `rng`. Without this the next roll
                    // would be drawn from the same number the lists have just used.
                    rng.discard(1);
                }
                // Rolls 0, 10, 20 up to 90 force a refresh, one step in ten, and 0 and 10 do so
                // right after adding or removing.
                const bool force = roll % 10 == 0;
                for (UIList* list : {fast.get(), full.get()}) {
                    list->rtContent->SetAnchoredPosition(direction == UIList::Direction::Vertical
                                                             ? Vector2{0, offset}
                                                             : Vector2{-offset, 0});
                    list->refresh(force);
                }
                // Comparing the log after each step stops the test at the first difference and
                // names the step, before later steps can hide where it began.
                ASSERT_EQ(Events("fast"), Events("full")) << "step " << step;
                ASSERT_EQ(fast->getItemCount(), full->getItemCount());
                for (int i = 0; i < fast->getItemCount(); ++i) {
                    const Item& a = *fast->getItem(i);
                    const Item& b = *full->getItem(i);
                    ASSERT_EQ(a.id, b.id);
                    ASSERT_EQ(a.index, b.index) << "step " << step << " item " << i;
                    ASSERT_EQ(a.visible, b.visible);
                    ASSERT_EQ(a.dirty, b.dirty) << "step " << step << " item " << i;
                    ASSERT_EQ(Vector2(a.x, a.y), Vector2(b.x, b.y));
                    // The lists have separate copies, so the pointers themselves differ. What must
                    // match is whether an item has a copy, and that copy's name, state and place.
                    ASSERT_EQ(static_cast<bool>(a.go), static_cast<bool>(b.go));
                    if (a.go) {
                        ASSERT_EQ(a.go->name(), b.go->name());
                        ASSERT_EQ(a.go->activeSelf(), b.go->activeSelf());
                        ASSERT_EQ(a.go->rectTransform()->anchoredPosition(),
                                  b.go->rectTransform()->anchoredPosition());
                    }
                }
            }
            // The hook is a global that the recorder reads for any list, so it is removed before
            // the next pair is made.
            state.DoString("hooks = nil");
        }
    }
}

TEST_F(UIListTest, AHideCallbackThatScrollsItsItemBackKeepsItShown) {
    auto list = MakeTwoRows(40);
    // The flag is set before moveTo, because moving the content can raise callbacks again and the
    // hook must not answer a second time.
    state.DoString(R"(
        hooks = {onItemHide = function(list, item)
            if item.id == 0 and not scrolledBack then scrolledBack = true; list:moveTo() end
        end}
    )");
    ScrollTo(*list, 150);
    // At 150 row 0 is out of view and is being hidden when its callback scrolls back to 0. The
    // result must fit the new offset, rows 0 and 1, and not the one the step began with.
    EXPECT_EQ(ShownIds(*list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ScrollTo(*list, 150);  // and it leaves the view as usual
    // The hook is spent, so 150 to 350 now shows the rows at 100, 200 and 300, and items 0 to 2
    // leave.
    EXPECT_EQ(ShownIds(*list), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// Scripts that misuse the list from its own callbacks: nothing may crash (run under ASan).
TEST_F(UIListTest, CallbacksThatMisuseTheListDoNotCrash) {
    struct Case {
        const char* name;
        const char* hooks;
    };
    const Case cases[] = {
        {"destroys its own item's copy",
         "hooks = {onItemShow = function(list, item) item.go:Destroy() end}"},
        {"destroys the list's object",
         "hooks = {onItemShow = function(list, item) list.sceneObject:Destroy() end}"},
        {"destroys the list itself",
         "hooks = {onItemHide = function(list, item) list:Destroy() end}"},
        {"adds and removes items from a view step",
         "hooks = {onItemShow = function(list, item) list:addItem(); list:removeAt(0) end,"
         "         onItemHide = function(list, item) list:removeItem(item) end}"},
        {"clears from inside a hide",
         "hooks = {onItemHide = function(list, item) list:clear() end}"},
        {"refreshes from inside a refresh",
         "hooks = {onItemRefresh = function(list, item) if not busy then busy = true; "
         "list:refresh(); busy = false end end}"},
        {"scrolls from inside a show",
         "hooks = {onItemShow = function(list, item) list:moveTo(list:getItem(0)) end}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Instance().Reset();
        state.DoString("hooks = nil");
        Shape shape;
        shape.view = {600, 200};
        auto list = Make(shape);
        Add(*list, 40);
        // The hooks are set before the first refresh, so they meet the first shows as well as
        // those from scrolling.
        state.DoString(c.hooks);
        // The offsets show the first rows, move by a row and a half, jump far ahead so that the
        // whole view changes, and go back near the start. This gives both hide and show callbacks
        // a chance to interfere.
        for (const float y : {0.0f, 150.0f, 900.0f, 20.0f}) {
            try {
                // A hook may have destroyed the list at an earlier offset. The shared pointer
                // keeps the C++ object readable, so asking `destroyed` is still allowed then.
                if (!list->destroyed()) {
                    ScrollTo(*list, y);
                    list->refresh();
                }
            } catch (const std::exception&) {
                // errors raised to the script are fine; crashing is not
            }
            // A frame runs between offsets, so objects destroyed by the hooks are gone before the
            // list is used again.
            Engine::Instance().RunFrame();
        }
        state.DoString("hooks = nil");
        try {
            // With the hooks gone, the list is used once more in whatever state they left it. The
            // calls are protected one by one, so an error in one does not keep the next from
            // running.
            state.DoString(R"(
                pcall(list.clear, list)
                pcall(list.addItem, list, 1)
                pcall(list.refresh, list)
                pcall(list.slideToEnd, list)
            )");
        } catch (const lua::ScriptError&) {
        }
        Engine::Instance().RunFrames(2);
    }
}

TEST_F(UIListTest, OperationsAfterTheListIsDestroyedRaiseOrDoNothing) {
    auto list = Make({});
    Add(*list, 10);
    list->refresh();
    // The item is fetched before the destroy, so moveTo gets a real item and fails because of the
    // list. The slide is still under way at that point, and its callback would raise an error if
    // it ran. Reading `item.go` afterwards may give nil or a copy, but must not raise.
    state.DoString(R"(
        item = list:getItem(2)
        list:slideTo(list:getItem(9), function() error("never") end, 0.3)
        list.sceneObject:Destroy()
        for _, op in ipairs({function() list:refresh() end, function() list:addItem() end,
                             function() list:clear() end, function() list:moveTo(item) end,
                             function() list:getItem(0) end}) do
            assert(not pcall(op))
        end
        assert(item.go == nil or item.go ~= nil)
    )");
    // More frames run with the slide started and its list gone, which is when a tween left behind
    // would touch the content.
    Engine::Instance().RunFrames(6);
}

}  // namespace
}  // namespace vantrel::ui
