// Virtualized list: a scrolling list or grid of script items of which only those inside the
// view get a scene object, a copy of one template taken from a pool. The scripts append items
// (each with its own values), call refresh, and fill the copies when "onItemShow",
// "onItemHide" and "onItemRefresh" tell them that an item came into view, left it or must be
// redrawn. The list lays items out in lines along its scroll direction with padding, spacing
// and an alignment, sizes the content to fit every line, and scrolls to an item at once or
// with a tween.
//
// The scene under the list's object, found by position: the first child is the view (a
// scroll view and a rectangle), its first child the content that scrolls, and the content's
// first child the item template, which the list deactivates. Content and template are
// anchored at the content's top-left corner with a top-left pivot.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/Pool.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectOffset.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/lua/LuaValue.h"
#include "ui/Proxy.h"
#include "ui/UIListLayout.h"

namespace vantrel::ui {

/// @brief A list that shows only the items inside its view, on pooled copies of a template.
class UIList : public engine::CloneableComponent<UIList, Proxy> {
  public:
    using Direction = ListDirection;
    using Align = ListAlign;
    using ObjectPtr = std::shared_ptr<engine::SceneObject>;

    /// @brief One entry of the list, shared with the scripts, which keep it and pass it back.
    struct Item {
        /// @brief Order of adding: 0, 1, 2, ..., from 0 again after clear.
        int id = 0;
        /// @brief Place in the list at the last view step that found the item changed.
        int index = 0;
        /// @brief Overlaps the view.
        bool visible = false;
        /// @brief Changed visibility or position in the last position step.
        bool dirty = true;
        /// @brief Offset of the top-left corner from the content's, x right, y down.
        float x = 0.0f;
        float y = 0.0f;
        /// @brief The copy of the template showing the item while it is visible.
        ObjectPtr go;
        /// @brief The values the item was added with.
        lua::LuaValue::Array args;
    };
    using ItemPtr = std::shared_ptr<Item>;

    /// @brief The callback names raised through the Proxy base.
    static constexpr std::string_view kOnItemShow = "onItemShow";
    static constexpr std::string_view kOnItemHide = "onItemHide";
    static constexpr std::string_view kOnItemRefresh = "onItemRefresh";

    // Settings (editor fields).
    Direction direction = Direction::Vertical;
    Align align = Align::Normal;
    engine::RectOffset padding;
    /// @brief Gap between items: x between columns, y between rows.
    engine::Vector2 spacing;
    /// @brief Most copies made ahead; a larger `poolSize` is cut to this at initialisation.
    static constexpr int kMaxPoolSize = 1024;

    /// @brief Copies made ahead (at most kMaxPoolSize); -1: computed from the view at
    /// initialisation.
    int poolSize = -1;
    /// @brief Most items kept (the oldest go first); negative: no limit.
    int maxSize = -1;
    /// @brief Accepted and without effect.
    float refreshThreshold = 0.1f;
    /// @brief Set to 0 at initialisation; without effect.
    float debugSize = 0.0f;

    // Found by position at initialisation.
    ObjectPtr template_;
    ObjectPtr view;
    ObjectPtr content;
    std::shared_ptr<engine::RectTransform> rtView;
    std::shared_ptr<engine::RectTransform> rtTemplate;
    std::shared_ptr<engine::RectTransform> rtContent;
    std::shared_ptr<engine::ui::ScrollView> sr;

    /// @brief The last item id given out.
    int gid = -1;
    /// @brief Items per line, set by the content-size step.
    int capacity = 0;
    bool initialized = false;
    /// @brief Set by every add and remove; never cleared.
    bool resized = false;
    /// @brief Set when a position step finds a changed item; never cleared.
    bool dirties = false;

    UIList() = default;
    /// @brief Copies the settings and the callbacks; the copy finds its own scene parts.
    UIList(const UIList& other);
    UIList& operator=(const UIList&) = delete;
    ~UIList() override;

    /// @brief Finds view, content and template, makes the pool and lays out; runs once.
    /// False when the scene parts are missing (logged once; the list then does nothing).
    bool Initialize();

    /// @brief Appends an item with `args`; with a `maxSize` of 0 or more the first item goes
    /// when the count exceeds it. Returns the new item (also when it was the one removed).
    ItemPtr addItem(lua::LuaValue::Array args);
    /// @brief Removes `item` ("onItemHide" first when visible); an item not in the list is
    /// left alone.
    void removeItem(const Item* item);
    /// @brief Removes the item at `index`; std::out_of_range outside 0..n-1.
    void removeAt(int index);
    /// @brief Content-size step, position step, then the view step.
    void refresh(bool force = true);
    /// @brief Items per line, or 0 when nothing was ever added or removed.
    int refreshContentSize();
    /// @brief Places every item and decides its visibility; returns how many changed.
    int refreshPositions();
    /// @brief Shows, hides and refreshes the changed items (every visible one with `force`).
    void refreshView(bool force = false);
    /// @brief "onItemRefresh" for `item` when it is visible; logs an error when it is not in
    /// the list.
    void refreshItem(const Item& item);
    /// @brief Hides every visible item, forgets them all, restarts ids at 0 and refreshes.
    /// std::logic_error when a callback adds or removes items.
    void clear();
    const std::vector<ItemPtr>& getItemList() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// @brief The item at `index`; std::out_of_range outside 0..n-1.
    const ItemPtr& getItem(int index) const;
    /// @brief Calls `callback(item, args...)` for every item in order; std::invalid_argument
    /// without a function, std::logic_error when the function adds or removes items.
    void loopItems(const lua::LuaFunction& callback);
    /// @brief Scrolls at once to `item` (to the start for none), as far as the content allows.
    void moveTo(const Item* item);
    /// @brief Scrolls to `item` with a tween of `time` seconds, as far as the content allows;
    /// `luaFunc()` when it ends. std::invalid_argument without an item.
    void slideTo(const Item* item, const lua::LuaFunction& luaFunc = {}, float time = 0.5f);
    /// @brief Scrolls the content to `pos` with a tween, unclamped.
    void slidToPos(engine::Vector3 pos, const lua::LuaFunction& luaFunc = {}, float time = 0.5f);
    /// @brief slideTo the last item in half a second; nothing for an empty list.
    void slideToEnd(const lua::LuaFunction& luaFunc = {});
    /// @brief The content rectangle.
    const std::shared_ptr<engine::RectTransform>& RectContent() const { return rtContent; }

    /// @brief Scripts changed a field of an item that the position step reads (x, y,
    /// visible, dirty): the next steps look at every item again.
    static void NoteItemWritten() { ++itemWrites_; }
    /// @brief Makes every step walk every item, as a plain implementation would (for
    /// checking the scroll step against it).
    void SetVisitEveryItem(bool on) { visitEveryItem_ = on; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    using ObjectPool = core::Pool<ObjectPtr>;

    /// @brief What the last position step left behind, valid while no item was added,
    /// removed or written since.
    struct Snapshot {
        bool valid = false;
        ListLayout layout;
        std::uint64_t structure = 0;
        std::uint64_t writes = 0;
        /// @brief Lines holding the visible items (first > last: none).
        int firstVisibleLine = 0;
        int lastVisibleLine = -1;
        /// @brief Places of the dirty items, ascending.
        std::vector<int> dirty;
    };

    ListLayout CurrentLayout() const;
    /// @brief ListStepsForward for the template; says once in the log when it fails.
    bool StepsForward();
    /// @brief Position step for the item at `index`; true when it is dirty.
    bool PlaceItem(int index, const ListLayout& layout, engine::Vector2 anchored);
    /// @brief The view step's work for the item at `index`.
    void ShowItem(int index, bool force);
    /// @brief The view step from `from` on over every item.
    void ShowFrom(int from, bool force);
    void Raise(std::string_view name, const ItemPtr& item);
    ObjectPtr Fetch();
    void Drop(const ObjectPtr& go);
    /// @brief The extent the content can scroll along the list's direction.
    float ScrollExtent() const;
    void Slide(float end, const lua::LuaFunction& luaFunc, float time);
    /// @brief refresh(false) for the engine (scroll events, tweens): errors go to the log.
    void RefreshFromEngine();
    /// @brief Counts a change that a running view step must notice.
    std::uint64_t Epoch() const { return epoch_ + itemWrites_; }
    std::ptrdiff_t Find(const Item* item) const;

    static inline std::uint64_t itemWrites_ = 0;

    std::vector<ItemPtr> items_;
    std::unique_ptr<ObjectPool> pool_;
    /// @brief The copies handed out and not yet given back.
    std::unordered_set<ObjectPtr> out_;
    /// @brief Items whose removal is raising "onItemHide".
    std::unordered_set<const Item*> removing_;
    Snapshot last_;
    std::uint64_t structure_ = 0;
    std::uint64_t epoch_ = 0;
    int scrollListener_ = -1;
    bool usable_ = false;
    bool clearing_ = false;
    bool visitEveryItem_ = false;
    bool stepsLogged_ = false;
};

}  // namespace vantrel::ui
