// The virtualized list: initialisation, the three refresh steps, items, and scrolling.
//
// A scroll step costs the lines that were or become visible, not the whole list. Items sit on
// uniform lines, so the place of item i depends only on i and on the layout settings
// (ListLayout). When neither those settings nor the items (added, removed, or written by a
// script) changed since the last position step, no item moved, and an item can change its
// visibility only if it was visible before (its line lies between the first and last line that
// held a visible item) or can be visible now (its line lies in ListLayout::CandidateLines).
// Every other item keeps its place, stays hidden and comes out not dirty, which is all the
// full walk would do to it; so the position step clears the dirty flags it left last time and
// recomputes, through the same PlaceItem, only the items of those lines. The view step acts
// only on dirty items and, when forced, on visible ones: with the dirty places and the visible
// lines known, it visits those places in ascending order. A callback may change the list
// under a view step; the step then goes on from the next place over every item, exactly as
// the full walk would from there. Anything that breaks these conditions (a layout change, a
// NaN size, lines that do not step forward) makes the step walk every item.
#include "ui/UIList.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/NullTest.h"
#include "platform/tween/Shortcuts.h"

namespace vantrel::ui {

namespace {

using engine::Vector2;

std::shared_ptr<engine::RectTransform> RectOf(const UIList::ObjectPtr& o) {
    engine::RectTransform* rt = o ? o->rectTransform() : nullptr;
    if (rt == nullptr) {
        return nullptr;
    }
    return std::static_pointer_cast<engine::RectTransform>(rt->shared_from_this());
}

bool Live(const UIList::ObjectPtr& o) {
    return o && !o->destroyed();
}

}  // namespace

UIList::UIList(const UIList& other)
    : CloneableComponent(other),
      direction(other.direction),
      align(other.align),
      padding(other.padding),
      spacing(other.spacing),
      poolSize(other.poolSize),
      maxSize(other.maxSize),
      refreshThreshold(other.refreshThreshold),
      debugSize(other.debugSize) {}

UIList::~UIList() = default;

void UIList::Awake() {
    Proxy::Awake();
    Initialize();
}

bool UIList::Initialize() {
    if (initialized) {
        return usable_;
    }
    debugSize = 0.0f;
    initialized = true;
    initProxy({std::string(kOnItemShow), std::string(kOnItemHide), std::string(kOnItemRefresh)});

    const ObjectPtr self = sceneObjectPtr();
    view = self ? self->GetChild(0) : nullptr;
    content = view ? view->GetChild(0) : nullptr;
    template_ = content ? content->GetChild(0) : nullptr;
    rtView = RectOf(view);
    rtContent = RectOf(content);
    rtTemplate = RectOf(template_);
    sr = view ? view->GetComponent<engine::ui::ScrollView>() : nullptr;
    if (!rtView || !rtContent || !rtTemplate || !sr) {
        engine::Log::Error(
            "UIList: expected a view with a scroll view as the first child, its content as the "
            "view's first child and the item template as the content's first child");
        return false;
    }
    template_->SetActive(false);

    const Vector2 v = rtView->rect().size();
    const Vector2 t = rtTemplate->rect().size();
    if (poolSize == -1 && !StepsForward()) {
        poolSize = 0;
    } else if (poolSize == -1) {
        const bool vertical = direction == Direction::Vertical;
        const double columns =
            (v.x - static_cast<float>(padding.horizontal()) + spacing.x) / (t.x + spacing.x) +
            (vertical ? 0.0 : 2.0);
        const double rows =
            (v.y - static_cast<float>(padding.vertical()) + spacing.y) / (t.y + spacing.y) +
            (vertical ? 2.0 : 0.0);
        const auto product = static_cast<std::int64_t>(TruncToInt(columns)) * TruncToInt(rows);
        poolSize = static_cast<int>(std::clamp<std::int64_t>(product, -1, kMaxPoolSize));
    }
    poolSize = std::min(poolSize, kMaxPoolSize);
    pool_ = std::make_unique<ObjectPool>(
        poolSize,
        [this]() -> ObjectPtr {
            if (!Live(template_) || !Live(content)) {
                return nullptr;
            }
            ObjectPtr copy = template_->Clone(content.get());
            if (copy) {
                copy->SetActive(false);
            }
            return copy;
        },
        [](const ObjectPtr& o) {
            if (Live(o)) {
                o->Destroy();
            }
        },
        [](const ObjectPtr& o) {
            if (Live(o)) {
                o->SetActive(true);
            }
        },
        [](const ObjectPtr& o) {
            if (Live(o)) {
                o->SetActive(false);
            }
        });
    pool_->create();

    sr->SetHorizontal(direction == Direction::Horizontal);
    sr->SetVertical(direction == Direction::Vertical);
    const std::weak_ptr<UIList> weak = std::static_pointer_cast<UIList>(shared_from_this());
    scrollListener_ = sr->onValueChanged().AddListener([weak](Vector2) {
        if (auto list = weak.lock()) {
            list->RefreshFromEngine();
        }
    });
    usable_ = true;
    refresh(true);
    return true;
}

void UIList::OnDestroy() {
    Proxy::OnDestroy();
    if (!usable_) {
        return;
    }
    const auto keep = shared_from_this();
    try {
        clear();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    pool_->destroy();
    // Copies made beyond the pool's own and still handed out go with the list too.
    for (const ObjectPtr& go : out_) {
        if (Live(go)) {
            go->Destroy();
        }
    }
    out_.clear();
    if (sr) {
        sr->onValueChanged().RemoveListener(scrollListener_);
    }
    usable_ = false;
}

bool UIList::StepsForward() {
    if (ListStepsForward(spacing, rtTemplate->rect().size())) {
        return true;
    }
    if (!stepsLogged_) {
        stepsLogged_ = true;
        engine::Log::Error(
            "UIList: the item template plus the spacing does not step forward, so not one item "
            "fits a line; no item is shown");
    }
    return false;
}

ListLayout UIList::CurrentLayout() const {
    ListLayout l;
    l.direction = direction;
    l.align = align;
    l.padding = padding;
    l.spacing = spacing;
    l.item = rtTemplate->rect().size();
    l.view = rtView->rect().size();
    l.content = rtContent->rect().size();
    l.capacity = capacity;
    l.count = getItemCount();
    return l;
}

UIList::ItemPtr UIList::addItem(lua::LuaValue::Array args) {
    resized = true;
    auto item = std::make_shared<Item>();
    item->id = ++gid;
    item->args = std::move(args);
    items_.push_back(item);
    ++structure_;
    ++epoch_;
    if (maxSize >= 0 && getItemCount() > maxSize) {
        const ItemPtr first = items_.front();
        removeItem(first.get());
    }
    return item;
}

std::ptrdiff_t UIList::Find(const Item* item) const {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [item](const ItemPtr& p) { return p.get() == item; });
    return it == items_.end() ? -1 : it - items_.begin();
}

void UIList::removeItem(const Item* item) {
    const std::ptrdiff_t at = Find(item);
    // An item whose removal is under way (its "onItemHide" is running) is not removed again.
    if (at < 0 || removing_.contains(item)) {
        return;
    }
    const auto keep = shared_from_this();
    const ItemPtr held = items_[static_cast<std::size_t>(at)];
    resized = true;
    if (held->visible) {
        const ObjectPtr go = held->go;
        removing_.insert(item);
        const struct Done {
            std::unordered_set<const Item*>& set;
            const Item* item;
            ~Done() { set.erase(item); }
        } done{removing_, item};
        Raise(kOnItemHide, held);
        Drop(go);
    }
    // The callback may have moved or removed the item already.
    const std::ptrdiff_t now = Find(item);
    if (now >= 0) {
        items_.erase(items_.begin() + now);
        ++structure_;
        ++epoch_;
    }
}

void UIList::removeAt(int index) {
    removeItem(getItem(index).get());
}

const UIList::ItemPtr& UIList::getItem(int index) const {
    if (index < 0 || index >= getItemCount()) {
        throw std::out_of_range("index " + std::to_string(index) + " out of range for " +
                                std::to_string(getItemCount()) + " items");
    }
    return items_[static_cast<std::size_t>(index)];
}

void UIList::refresh(bool force) {
    const auto keep = shared_from_this();
    refreshContentSize();
    refreshPositions();
    refreshView(force);
}

int UIList::refreshContentSize() {
    if (!Initialize() || !resized) {
        return 0;
    }
    ++epoch_;
    const Vector2 v = rtView->rect().size();
    const Vector2 t = rtTemplate->rect().size();
    const int perLine = StepsForward() ? ListCapacity(direction, padding, spacing, t, v) : 0;
    const int n = getItemCount();
    const int lines = perLine == 0 ? 0 : n / perLine + (n % perLine != 0 ? 1 : 0);
    if (direction == Direction::Vertical) {
        rtContent->SetSizeDelta(
            {v.x, std::max(v.y, static_cast<float>(lines) * (t.y + spacing.y) +
                                    static_cast<float>(padding.vertical()) - spacing.y)});
    } else {
        rtContent->SetSizeDelta(
            {std::max(v.x, static_cast<float>(lines) * (t.x + spacing.x) +
                               static_cast<float>(padding.horizontal()) - spacing.x),
             v.y});
    }
    capacity = perLine;
    return perLine;
}

bool UIList::PlaceItem(int index, const ListLayout& layout, Vector2 anchored) {
    Item& item = *items_[static_cast<std::size_t>(index)];
    const Vector2 position = layout.Position(index);
    const bool visible = layout.Visible(position, anchored);
    const float dx = position.x - item.x;
    const float dy = position.y - item.y;
    item.dirty = visible != item.visible || dx * dx + dy * dy >= 1e-10f;
    item.visible = visible;
    item.x = position.x;
    item.y = position.y;
    return item.dirty;
}

int UIList::refreshPositions() {
    if (!Initialize()) {
        return 0;
    }
    ++epoch_;
    if (capacity < 1) {
        return 0;
    }
    const ListLayout layout = CurrentLayout();
    const Vector2 anchored = rtContent->anchoredPosition();
    int first = 0;
    int last = -1;
    const bool scrollOnly = !visitEveryItem_ && last_.valid && last_.layout == layout &&
                            last_.structure == structure_ && last_.writes == itemWrites_ &&
                            layout.CandidateLines(anchored, first, last);

    Snapshot next;
    next.valid = true;
    next.layout = layout;
    next.structure = structure_;
    next.writes = itemWrites_;
    next.firstVisibleLine = layout.Lines();
    auto place = [&](int i) {
        if (PlaceItem(i, layout, anchored)) {
            next.dirty.push_back(i);
        }
        if (items_[static_cast<std::size_t>(i)]->visible) {
            next.firstVisibleLine = std::min(next.firstVisibleLine, i / layout.capacity);
            next.lastVisibleLine = std::max(next.lastVisibleLine, i / layout.capacity);
        }
    };
    const int n = layout.count;
    if (scrollOnly) {
        for (const int i : last_.dirty) {
            items_[static_cast<std::size_t>(i)]->dirty = false;
        }
        // The lines that held visible items and those that can now, in ascending order.
        const int a0 = last_.firstVisibleLine;
        const int a1 = last_.lastVisibleLine;
        auto lines = [&](int from, int to) {
            for (int i = from * layout.capacity; i < std::min(n, (to + 1) * layout.capacity); ++i) {
                place(i);
            }
        };
        if (a0 > a1) {
            lines(first, last);
        } else if (first > last) {
            lines(a0, a1);
        } else if (std::max(a0, first) <= std::min(a1, last) + 1) {
            lines(std::min(a0, first), std::max(a1, last));
        } else {
            lines(std::min(a0, first), std::min(a1, last));
            lines(std::max(a0, first), std::max(a1, last));
        }
    } else {
        for (int i = 0; i < n; ++i) {
            place(i);
        }
    }
    const int changed = static_cast<int>(next.dirty.size());
    last_ = std::move(next);
    if (changed >= 1) {
        dirties = true;
    }
    return changed;
}

void UIList::Raise(std::string_view name, const ItemPtr& item) {
    const lua::LuaValue::Array args = item->args;
    invokeProxy(name, item, args);
}

UIList::ObjectPtr UIList::Fetch() {
    // A copy that a script destroyed stays recorded in the pool as handed out; skip it. Each
    // such copy is met once, so this ends after the recorded copies and one new one.
    for (int attempt = 0; attempt < std::max(0, poolSize) + 2; ++attempt) {
        ObjectPtr go = pool_->fetch();
        if (!go) {
            return nullptr;
        }
        if (Live(go)) {
            out_.insert(go);
            return go;
        }
    }
    return nullptr;
}

void UIList::Drop(const ObjectPtr& go) {
    // Only copies handed out and not given back yet: a second drop of the same copy (from a
    // callback that removed its own item) does nothing.
    if (!go || out_.erase(go) == 0 || !Live(go)) {
        return;
    }
    pool_->drop(go);
}

void UIList::ShowItem(int index, bool force) {
    const ItemPtr item = items_[static_cast<std::size_t>(index)];
    if (item->dirty) {
        item->index = index;
        if (item->visible) {
            if (!Live(item->go)) {
                item->go = Fetch();
            }
            if (!Live(item->go)) {
                return;  // the template is gone: nothing to show the item on
            }
            item->go->SetName("item" + std::to_string(item->id));
            if (engine::RectTransform* rt = item->go->rectTransform()) {
                rt->SetAnchoredPosition({item->x, -item->y});
            }
            Raise(kOnItemShow, item);
        } else if (Live(item->go)) {
            const ObjectPtr go = item->go;
            Raise(kOnItemHide, item);
            if (!item->visible) {
                Drop(go);
                item->go = nullptr;
            } else if (item->go != go) {
                // The callback scrolled the item back into view and destroyed its copy: the
                // nested step showed it on another one.
                Drop(go);
            }
            // Otherwise the callback scrolled it back and it keeps its copy.
        }
    }
    if (item->visible && force) {
        Raise(kOnItemRefresh, item);
    }
}

void UIList::ShowFrom(int from, bool force) {
    for (int i = from; i < getItemCount() && capacity >= 1; ++i) {
        ShowItem(i, force);
    }
}

void UIList::refreshView(bool force) {
    if (!dirties && !force) {
        return;
    }
    const auto keep = shared_from_this();
    if (visitEveryItem_ || !last_.valid || last_.structure != structure_ ||
        last_.writes != itemWrites_) {
        ShowFrom(0, force);
        return;
    }
    // The places to visit: the dirty ones and, when forced, those of the visible lines.
    std::vector<int> places = last_.dirty;
    if (force && last_.firstVisibleLine <= last_.lastVisibleLine) {
        const int cap = last_.layout.capacity;
        const int end = std::min(getItemCount(), (last_.lastVisibleLine + 1) * cap);
        for (int i = last_.firstVisibleLine * cap; i < end; ++i) {
            places.push_back(i);
        }
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
    }
    const std::uint64_t epoch = Epoch();
    for (const int i : places) {
        if (i >= getItemCount() || capacity < 1) {
            return;
        }
        ShowItem(i, force);
        if (Epoch() != epoch) {
            ShowFrom(i + 1, force);
            return;
        }
    }
}

void UIList::refreshItem(const Item& item) {
    const std::ptrdiff_t at = Find(&item);
    if (at < 0) {
        engine::Log::Error("refresh item error , item with index " + std::to_string(item.index) +
                           " not exist");
        return;
    }
    if (item.visible) {
        Raise(kOnItemRefresh, items_[static_cast<std::size_t>(at)]);
    }
}

void UIList::clear() {
    // A clear from a callback of clear would remove items under the walk: it fails at once
    // rather than walking again.
    if (clearing_) {
        throw std::logic_error("UIList.clear: called from a callback of clear");
    }
    const auto keep = shared_from_this();
    const std::uint64_t structure = structure_;
    clearing_ = true;
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{clearing_};
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const ItemPtr item = items_[i];
        if (!item->visible) {
            continue;
        }
        const ObjectPtr go = item->go;
        Raise(kOnItemHide, item);
        Drop(go);
        if (structure_ != structure) {
            throw std::logic_error("UIList.clear: a callback added or removed items");
        }
    }
    gid = -1;
    items_.clear();
    ++structure_;
    ++epoch_;
    refresh(true);
}

void UIList::loopItems(const lua::LuaFunction& callback) {
    if (!callback) {
        throw std::invalid_argument("no function");
    }
    const auto keep = shared_from_this();
    const std::uint64_t structure = structure_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const ItemPtr item = items_[i];
        const lua::LuaValue::Array args = item->args;
        callback.CallWithRest(args, item);
        if (structure_ != structure) {
            throw std::logic_error("UIList.loopItems: the function added or removed items");
        }
    }
}

float UIList::ScrollExtent() const {
    const Vector2 c = rtContent->rect().size();
    const Vector2 v = rtView->rect().size();
    return direction == Direction::Horizontal ? c.x - v.x : c.y - v.y;
}

void UIList::moveTo(const Item* item) {
    if (!Initialize()) {
        return;
    }
    const bool horizontal = direction == Direction::Horizontal;
    float target = 0.0f;
    if (item != nullptr) {
        target = horizontal ? item->x : item->y + static_cast<float>(padding.left);
    }
    const float v = std::min(target, ScrollExtent());
    rtContent->SetAnchoredPosition(horizontal ? Vector2{-v, 0.0f} : Vector2{0.0f, v});
    refresh(false);
}

void UIList::slideTo(const Item* item, const lua::LuaFunction& luaFunc, float time) {
    if (item == nullptr) {
        throw std::invalid_argument("no item");
    }
    if (!Initialize()) {
        return;
    }
    sr->StopMovement();
    const bool horizontal = direction == Direction::Horizontal;
    const float v = std::min(horizontal ? item->x : item->y, ScrollExtent());
    Slide(horizontal ? -v : v, luaFunc, time);
}

void UIList::slidToPos(engine::Vector3 pos, const lua::LuaFunction& luaFunc, float time) {
    if (!Initialize()) {
        return;
    }
    sr->StopMovement();
    Slide(direction == Direction::Horizontal ? -pos.x : pos.y, luaFunc, time);
}

void UIList::slideToEnd(const lua::LuaFunction& luaFunc) {
    if (items_.empty()) {
        return;
    }
    const ItemPtr last = items_.back();
    slideTo(last.get(), luaFunc, 0.5f);
}

void UIList::Slide(float end, const lua::LuaFunction& luaFunc, float time) {
    tween::Tween& t = direction == Direction::Horizontal ? tween::AnchorXTo(*rtContent, end, time)
                                                         : tween::AnchorYTo(*rtContent, end, time);
    const std::weak_ptr<UIList> weak = std::static_pointer_cast<UIList>(shared_from_this());
    t.OnUpdate([weak] {
        if (auto list = weak.lock()) {
            list->RefreshFromEngine();
        }
    });
    t.OnComplete([luaFunc] {
        try {
            luaFunc.Call();
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        }
    });
}

void UIList::RefreshFromEngine() {
    if (!usable_ || destroyed()) {
        return;
    }
    try {
        refresh(false);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

}  // namespace vantrel::ui
