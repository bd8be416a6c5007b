// Declaration of the virtualized list, with the script classes of its items and its two
// enumerations.
#include <string>
#include <utility>

#include "platform/engine/NullTest.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/lua/LuaClass.h"
#include "ui/UIList.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

using Item = UIList::Item;
using engine::SceneObject;

// Gives scripts an empty pointer in place of one that engine::IsNull reports as null, so getters
// built on it do not hand out an object the engine counts as gone.
UIList::ObjectPtr Alive(const UIList::ObjectPtr& o) {
    return engine::IsNull(o) ? nullptr : o;
}

// Item fields that the position step reads: a script write makes the list look at every item.
template <class M>
auto Written(M Item::*member) {
    // The member pointer is captured by value, so the setter stays usable after Written has
    // returned.
    return [member](Item& item, M v) {
        item.*member = v;
        // The counter is shared by every UIList, since an item holds no link to its list; one
        // write therefore makes other lists look at their items again as well. It counts even when
        // the value stays the same, and it also moves Epoch(), by which a running view step
        // notices the change.
        UIList::NoteItemWritten();
    };
}

// The way a field is bound decides whether a script write is noticed. x, y, visible and dirty go
// through Written, because the position step reads them; id, index, args and go are stored without
// counting. A new field that the position step reads must use Written too, or the step may go on
// from a stale snapshot.
void RegisterItem(lua::LuaState& state) {
    lua::Class<Item>(state, "UIListItem")
        .Doc("One entry of a UIList; the list hands out the same object every time.")
        .Field("id", &Item::id)
        .Doc("Order of adding: 0, 1, 2, ..., from 0 again after clear.")
        .Field("index", &Item::index)
        .Doc("Place in the list at the last view step that found the item changed.")
        .Property(
            "visible", [](const Item& i) { return i.visible; }, Written(&Item::visible))
        .Doc("Overlaps the view.")
        .Property(
            "dirty", [](const Item& i) { return i.dirty; }, Written(&Item::dirty))
        .Doc("Changed visibility or position in the last position step.")
        .Property(
            "x", [](const Item& i) { return i.x; }, Written(&Item::x))
        .Doc("Offset of the item's left edge from the content's, to the right.")
        .Property(
            "y", [](const Item& i) { return i.y; }, Written(&Item::y))
        .Doc("Offset of the item's top edge from the content's, downwards.")
        .Property(
            "go", [](const Item& i) { return Alive(i.go); },
            [](Item& i, SceneObject* o) { i.go = o != nullptr ? o->shared_from_this() : nullptr; })
        .Doc("The copy of the template showing the item while it is visible, or nil.")
        .Field("args", &Item::args)
        .Doc("The values the item was added with.");
}

// Passed as the companions of the UIList declaration, so the types its members and fields use are
// declared along with it.
void RegisterCompanions(lua::LuaState& state) {
    lua::Enum<UIList::Direction>(state, "UIListDirection")
        .Doc("Scroll direction of a UIList.")
        .Value("Vertical", UIList::Direction::Vertical)
        .Value("Horizontal", UIList::Direction::Horizontal);
    // The script values are the C++ enumerators: Normal 0, Center 1, Invert 2. The names given to
    // the "align" editor field stand in this same order, and a new alignment has to be added in
    // both places.
    lua::Enum<UIList::Align>(state, "UIListAlign")
        .Doc("Alignment of a UIList's items within a line.")
        .Value("Normal", UIList::Align::Normal)
        .Value("Center", UIList::Align::Center)
        .Value("Invert", UIList::Align::Invert);
    // addItem and getItem hand items to scripts, so their class belongs with the list's
    // registration.
    RegisterItem(state);
}

// Binds the script side of the list. Lambdas adapt calls where needed: addItem gathers any number
// of values into one array, and getItemList returns its vector by value, so a caller's copy does
// not change when items are added or removed later. C++ default arguments are not part of a
// function's type, so lua::Defaults repeats them and must be kept in step with UIList.h: refresh()
// forces, refreshView() does not.
void Members(lua::LuaState& /*state*/, lua::Class<UIList>& cls) {
    using lua::LuaFunction;
    // Scripts see the name "template", which C++ reserves as a keyword, hence the underscore in
    // the member.
    cls.Property(
           "template", [](const UIList& l) { return Alive(l.template_); },
           [](UIList& l, SceneObject* o) {
               // shared_from_this joins the ownership the object already has; building a new
               // shared pointer from the raw one would lead to a second delete. Nil empties the
               // pointer. The write replaces this pointer alone: rtTemplate keeps the rectangle it
               // had.
               l.template_ = o != nullptr ? o->shared_from_this() : nullptr;
           })
        .Doc("The item template (found when the list starts).")
        .Property(
            "view", [](const UIList& l) { return Alive(l.view); },
            [](UIList& l, SceneObject* o) {
                // As with the template, just the pointer is replaced; rtView and sr keep referring
                // to the parts they were set to.
                l.view = o != nullptr ? o->shared_from_this() : nullptr;
            })
        .Doc("The view (found when the list starts).")
        .Property(
            "content", [](const UIList& l) { return Alive(l.content); },
            [](UIList& l, SceneObject* o) {
                // rtContent is not touched, so RectContent goes on returning the rectangle it held
                // before this write.
                l.content = o != nullptr ? o->shared_from_this() : nullptr;
            })
        .Doc("The content that scrolls (found when the list starts).")
        .Property("RectContent",
                  [](UIList& l) {
                      // Makes the property usable before the list has started, for example from a
                      // script that runs earlier than the list's Awake; this is why the getter
                      // takes a non-const list. Later reads cost little because the initialisation
                      // runs once. The result is not checked, so with missing scene parts the
                      // caller gets rtContent as it stands.
                      l.Initialize();
                      return l.RectContent();
                  })
        .Doc("The content's rectangle.")
        .Method("addItem",
                [](UIList& l, lua::Rest rest) { return l.addItem(std::move(rest.values)); })
        .Doc("Appends an item holding the values given; returns it. Call refresh to show it.",
             "...")
        .Method("removeItem", [](UIList& l, const Item* item) { l.removeItem(item); })
        .Doc("Removes the item (\"onItemHide\" first when it is visible).", "item")
        .Method("removeAt", &UIList::removeAt)
        .Doc("Removes the item at `index` (0-based); an error outside 0..n-1.", "index")
        .Method("refresh", &UIList::refresh, lua::Defaults(true))
        .Doc(
            "Sizes the content, places the items and shows or hides those that changed; with "
            "`force` (the default) \"onItemRefresh\" for every visible item.",
            "force")
        .Method("refreshContentSize", &UIList::refreshContentSize)
        .Doc("Sizes the content; returns the items per line, 0 when nothing was added.")
        .Method("refreshPositions", &UIList::refreshPositions)
        .Doc("Places the items; returns how many changed place or visibility.")
        .Method("refreshView", &UIList::refreshView, lua::Defaults(false))
        .Doc("Shows and hides the changed items; `force`: refreshes every visible one.", "force")
        .Method("refreshItem", &UIList::refreshItem)
        .Doc("\"onItemRefresh\" for the item when it is visible.", "item")
        .Method("clear", &UIList::clear)
        .Doc("Hides and forgets every item; ids start at 0 again.")
        .Method("getItemList", [](const UIList& l) { return l.getItemList(); })
        .Doc("Every item, in display order.")
        .Method("getItemCount", &UIList::getItemCount)
        .Doc("The number of items.")
        .Method("getItem", [](const UIList& l, int index) { return l.getItem(index); })
        .Doc("The item at `index` (0-based); an error outside 0..n-1.", "index")
        .Method("loopItems", &UIList::loopItems)
        .Doc("Calls `callback(item, values...)` for every item in order.", "callback")
        .Method("moveTo", [](UIList& l, const Item* item) { l.moveTo(item); })
        .Doc("Scrolls at once to the item (nil: to the start), as far as the content goes.", "item")
        .Method(
            "slideTo",
            [](UIList& l, const Item* item, const LuaFunction& fn, float time) {
                // With the defaults below, a script's slideTo(item) arrives here with an empty
                // function and 0.5 seconds, and slideTo(item, fn) with 0.5 seconds.
                l.slideTo(item, fn, time);
            },
            lua::Defaults(LuaFunction{}, 0.5f))
        .Doc(
            "Scrolls to the item over `time` seconds (0.5), as far as the content goes; "
            "`luaFunc()` when it arrives.",
            "item, luaFunc, time")
        .Method("slidToPos", &UIList::slidToPos, lua::Defaults(LuaFunction{}, 0.5f))
        .Doc(
            "Scrolls the content to `pos` (x for a horizontal list, y for a vertical one) over "
            "`time` seconds, without limit; `luaFunc()` when it arrives.",
            "pos, luaFunc, time")
        .Method("slideToEnd", &UIList::slideToEnd, lua::Defaults(LuaFunction{}))
        .Doc("Scrolls to the last item in half a second; nothing for an empty list.", "luaFunc");
}

}  // namespace

// Joins the three parts of the declaration: the editor fields with their help texts, the script
// members from Members, and the companion types. A setting meant for the editor needs an entry in
// the field list here, while one meant for scripts at run time belongs in Members.
const engine::ui::ComponentDeclaration& UIListDeclaration() {
    // A function-local static is built on the first call, once even with several threads, and
    // lives until the program ends, so callers may keep the reference.
    static const engine::ui::Declared<UIList, Proxy> declaration(
        engine::ui::TypeEntry<UIList, Proxy>(
            "UIList",
            "A scrolling list or grid that shows only the items inside its view, on pooled copies "
            "of a template. Its first child is the view (a scroll view), the view's first child "
            "the content and the content's first child the item template.",
            {
                engine::ui::EnumField("direction", "Scroll direction.", {"Vertical", "Horizontal"},
                                      &UIList::direction),
                engine::ui::EnumField("align", "Alignment of the items within a line.",
                                      {"Normal", "Center", "Invert"}, &UIList::align),
                engine::ui::Field("padding", "Margins inside the content.", &UIList::padding),
                engine::ui::Field("spacing",
                                  "Gap between items: x between columns, y between rows.",
                                  &UIList::spacing),
                engine::ui::Field("poolSize",
                                  "Copies of the template made ahead; -1: enough for the view.",
                                  &UIList::poolSize),
                engine::ui::Field(
                    "maxSize",
                    "Most items kept: past it each add removes the oldest, so 0 keeps none; "
                    "-1 (any negative value, the default): no limit.",
                    &UIList::maxSize),
                engine::ui::Field("refreshThreshold", "Kept for older templates; without effect.",
                                  &UIList::refreshThreshold),
                engine::ui::Field("debugSize", "Set to 0 when the list starts; without effect.",
                                  &UIList::debugSize),
            }),
        Members, {.companions = RegisterCompanions});
    return declaration;
}

}  // namespace vantrel::ui::detail
