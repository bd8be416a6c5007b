---@meta
-- ui.d.lua is generated from the host's registration; do not edit.

---What the last rebuilt rich text knows of one display character (a copy).
---@class UIRichTextCharInfo
---@field visible boolean Drawn opaque.
---@field outlineDeep integer Tags open around the innermost outline tag over the character (0 for an outermost one, and for none).
---@field gradientDeep integer Tags open around the innermost gradient tag over the character (0 for an outermost one, and for none).
---@field shadowDeep integer Tags open around the innermost shadow tag over the character (0 for an outermost one, and for none).
---@field underlineDeep integer Tags open around the innermost underline tag over the character (0 for an outermost one, and for none).
---@field clickDeep integer Tags open around the innermost click tag over the character (0 for an outermost one, and for none).
---@field line integer The generator's line of the character (0-based).
UIRichTextCharInfo = {}

---An entry with every member false or 0.
---@return UIRichTextCharInfo
function UIRichTextCharInfo.new() end

---A text with effect tags: outlines, line gradients, hidden ranges; shadow, underline and click tags mark their characters in the shared table.
---@class UIRichText : Text
---@field parsedText string The display string of the last rebuild. (read-only)
---@field charsCacheStep integer The step by which the shared character table grows. (static, read-only)
---@field charCount integer Entries of the shared character table (it grows by 32 and never shrinks). (static, read-only)
UIRichText = {}

---Rebuilds the text now, so that the shared character table describes it.
function UIRichText:Rebuild() end

---Where display character `index` (0-based) lies after the last rebuild, in the rectangle's pixels from its pivot, y up: from its left edge, as wide as its advance and as high as its line; empty for a character that was not laid out.
---@param index integer
---@return Rect
function UIRichText:GetCharRect(index) end

---A copy of entry `index` (0-based) of the shared character table.
---@param index integer
---@return UIRichTextCharInfo
function UIRichText.GetChar(index) end

---Replaces entry `index` (0-based) of the shared character table.
---@param index integer
---@param info UIRichTextCharInfo
function UIRichText.SetChar(index, info) end

---Draws its object's particle system as UI quads, on unscaled time.
---@class CUIParticleSystem : MaskableGraphic
CUIParticleSystem = {}

---Finds the particle system again; false when the object has none.
---@return boolean
function CUIParticleSystem:Initialize() end

---Plays its object's particle system on real time while the time scale is 0.
---@class CRealTimeParticle : Component
---@field deltaTime number Seconds of the last real-time step.
---@field timeAtLastFrame number Real time of the last real-time step.
CRealTimeParticle = {}

---Forwards the pointer events of its object to the script table in luaTab; clicks and drags stop at its object.
---@class EventSender : Component
---@field luaTab table? The table whose functions onPointerDown, onPointerUp, onBeginDrag, onEndDrag and onDrag receive (table, sceneObject, pointerEvent); nil sends nothing.
EventSender = {}

---An EventSender for buttons.
---@class UIButton : EventSender
UIButton = {}

---An EventSender that also keeps named script callbacks for the events of a widget.
---@class Proxy : EventSender
Proxy = {}

---Declares callback names; a name already declared keeps its callback.
---@param functionNames string[]
function Proxy:initProxy(functionNames) end

---Attaches `fn` under `name`, replacing what was there: it is called with (tab, data, ...). The form setProxy(name, action) attaches `action`, called with no arguments.
---@param tab? table
---@param name string
---@param fn? function
---@overload fun(self: Proxy, tab: string, name?: function)
function Proxy:setProxy(tab, name, fn) end

---Runs what is attached under `name`: the function with (its table or nil, data, args[1], args[2], ...). An undeclared name raises an error.
---@param name string
---@param data any
---@param args? any[]
function Proxy:invokeProxy(name, data, args) end

---A scripted panel: runs start and afterStart of luaTab on its first frame and binds controls to script functions.
---@class CUIBase : Component
---@field luaTab table? The panel table: its start and afterStart run on the panel's first frame.
---@field lastClickObject SceneObject? A slot for the scripts, shared by all panels (the host never sets it). (static)
CUIBase = {}

---Values that start receives after the panel table, each as its own argument.
---@param args? any[]
function CUIBase:SetOpenCallArgs(args) end

---Binds the Button on `go`: a click plays `soundName` ("-1": none; nil or "": "click"), then calls luafunc(lt, go), or luafunc(go) without a table. A second click or end-edit binding of `go` is ignored.
---@param go? SceneObject
---@param luafunc? function
---@param lt? table
---@param soundName? string
function CUIBase:AddClick(go, luafunc, lt, soundName) end

---Removes the run-time click listeners of the Button on `go`; it may be bound again.
---@param go? SceneObject
function CUIBase:RemoveClick(go) end

---The end of editing of the InputField on `go`: luafunc([lt,] go).
---@param go? SceneObject
---@param luafunc? function
---@param lt? table
function CUIBase:AddEndEdit(go, luafunc, lt) end

---Changes of the Slider on `go`: luafunc([lt,] value, go). A second value-change binding of `go` is ignored.
---@param go? SceneObject
---@param luafunc? function
---@param lt? table
function CUIBase:AddSliderOnValueChanged(go, luafunc, lt) end

---Changes of the Toggle on `go`: luafunc([lt,] go, isOn).
---@param go? SceneObject
---@param luafunc? function
---@param lt? table
function CUIBase:AddToggleOnVlaueChanged(go, luafunc, lt) end

---Changes of the Dropdown on `go`: luaFunc(lt, index), lt nil without a table.
---@param go? SceneObject
---@param luaFunc? function
---@param lt? table
function CUIBase:AddDropdownOnValueChanged(go, luaFunc, lt) end

---Text changes of the InputField on `go`: luafunc([lt,] text).
---@param go? SceneObject
---@param luafunc? function
---@param lt? table
function CUIBase:AddInputFieldOnValueChanged(go, luafunc, lt) end

---Press feedback: scales the object down while pressed, or flashes its image; a flashing entry hands drags on to flashBackgroundView.
---@class ClickEffect : EventSender
---@field type integer The feedback: None, Scale or Flash.
---@field scaleTo number Uniform scale reached while pressed.
---@field scaleDownTime number Seconds of the scale-down tween.
---@field scaleUpTime number Seconds of the scale-back tween.
---@field flashStartColor Color Image colour at rest and at the start of a flash.
---@field flashEndColor Color Image colour at the other end of the flash.
---@field flashBackgroundView Component? The scroll view that receives the drags of a flashing entry.
---@field flashTime number Seconds of one flash there and back.
ClickEffect = {}

---0 None, 1 Scale, 2 Flash.
---@param type integer
function ClickEffect:SetType(type) end

---OnHideUIBtnClick flips the own active flag of each object in objs.
---@class CHideUIButton : Component
---@field objs SceneObject[] The objects to toggle, in order.
CHideUIButton = {}

---Flips the own active flag of each object in objs.
function CHideUIButton:OnHideUIBtnClick() end

---A text that counts up from one amount to another in eight quick steps.
---@class UIMoney : Component
---@field moneyText Component? Where the amount is shown.
---@field addMoney integer Added per step.
---@field startMoney integer The amount shown last.
---@field cdTime number Seconds until the next step.
---@field isStart boolean True while counting.
---@field index integer Steps done in this count.
---@field maxTimes integer Steps per count. (read-only)
UIMoney = {}

---Shows `startMoney`, then after the pause counts up by `addMoney` in `maxTimes` steps 0.1 s apart (each step adds `addMoney` divided by `maxTimes`).
---@param startMoney integer
---@param addMoney integer
function UIMoney:goldAnim(startMoney, addMoney) end

---The direction of a UIGradient.
---@enum UIGradientType
UIGradientType = {
    Vertical = 0,
    Horizontal = 1,
}

---Colours the vertices of the graphic on its object along a gradient.
---@class UIGradient : Component
---@field GradientType integer UIGradientType.Vertical (bottom to top) or .Horizontal (left to right).
---@field Offset number Shifts the colours towards the top or right (fractions of the extent).
---@field gradient Gradient The colours from the starting edge (0) to the other (1).
UIGradient = {}

---An image hit only inside the polygon collider of its object, with a hole mask for its material.
---@class UIImage : Image
---@field polygonCollider PolygonCollider? The polygon collider found when the image woke, or nil. (read-only)
UIImage = {}

---Sets a new mask of the rectangle's size on the material as "_HollowTex": opaque, with a hole per rect (x, y: its centre from the mask's centre; width, height).
---@param hollows Rect[]
function UIImage:setHollws(hollows) end

---True when the screen point lies inside `points` (local to the rectangle).
---@param target Vector2
---@param points Vector2[]
---@param eventCamera? Camera
---@return boolean
function UIImage:intersect(target, points, eventCamera) end

---True when segment a-b properly crosses segment c-d.
---@param a Vector2
---@param b Vector2
---@param c Vector2
---@param d Vector2
---@return boolean
function UIImage.intersectLine(a, b, c, d) end

---What a UILoopEffectConfig animates.
---@enum UILoopEffectType
UILoopEffectType = {
    Unknown = 0,
    MoveX = 1,
    MoveY = 2,
    Scale = 3,
    Rotate = 4,
    Alpha = 5,
}

---One loop of a UILoopEffect (a copy: assign `configs` to apply changes).
---@class UILoopEffectConfig
---@field type integer A UILoopEffectType value.
---@field a number Where the loop rests: offset (MoveX, MoveY), scale, degrees, or the first alpha.
---@field b number How far it swings back, the scale or degrees it reaches, or the second alpha.
---@field time number Seconds of each half of the loop.
UILoopEffectConfig = {}

---A loop of type Unknown (it animates nothing), a = b = 0, 1 second per half.
---@return UILoopEffectConfig
function UILoopEffectConfig.new() end

---Endless tween loops on its object (sway, bob, pulse, wobble, blink), started when it wakes.
---@class UILoopEffect : EventSender
---@field configs UILoopEffectConfig[] The loops (copies); they take effect at the next start().
---@field valid boolean True from creation until stop(), and again after start(). (read-only)
---@field runningCount integer Loops running now. (read-only)
UILoopEffect = {}

---Stops the running loops and starts one per config from the current pose.
function UILoopEffect:start() end

---Kills the loops where they are.
function UILoopEffect:stop() end

---A tab of a UITabs bar.
---@class UITab : EventSender
---@field active SceneObject? Shown while the tab is selected.
---@field inactive SceneObject? Shown while the tab is not selected.
---@field content SceneObject? The tab's page, shown while the tab is selected.
---@field tabs UITabs? The owning bar (set on the bar's first frame), or nil. (read-only)
---@field selected boolean Selection state; the bar keeps one tab selected when only it changes this.
UITab = {}

---Shows `active` and hides `inactive`.
function UITab:onSelect() end

---Hides `active` and shows `inactive`.
function UITab:onDeselect() end

---Does nothing.
function UITab:select() end

---Does nothing.
function UITab:deselect() end

---A bar of tabs with one selected, raising "onSelect" and "onDeselect".
---@class UITabs : Proxy
---@field tabs UITab[] The tabs in order of place.
UITabs = {}

---Selects the tab at `index` (0-based), raising onSelect even when it is selected already; an index outside the tabs raises an error.
---@param index integer
function UITabs:select(index) end

---Deselects the other tabs, then selects `tab` unless it is selected already.
---@param tab? UITab
function UITabs:selectTab(tab) end

---Scroll direction of a UIList.
---@enum UIListDirection
UIListDirection = {
    Vertical = 0,
    Horizontal = 1,
}

---Alignment of a UIList's items within a line.
---@enum UIListAlign
UIListAlign = {
    Normal = 0,
    Center = 1,
    Invert = 2,
}

---One entry of a UIList; the list hands out the same object every time.
---@class UIListItem
---@field id integer Order of adding: 0, 1, 2, ..., from 0 again after clear.
---@field index integer Place in the list at the last view step that found the item changed.
---@field visible boolean Overlaps the view.
---@field dirty boolean Changed visibility or position in the last position step.
---@field x number Offset of the item's left edge from the content's, to the right.
---@field y number Offset of the item's top edge from the content's, downwards.
---@field go SceneObject? The copy of the template showing the item while it is visible, or nil.
---@field args any[] The values the item was added with.
UIListItem = {}

---A scrolling list or grid that shows only the items inside its view, on pooled copies of a template. Its first child is the view (a scroll view), the view's first child the content and the content's first child the item template.
---@class UIList : Proxy
---@field direction integer Scroll direction.
---@field align integer Alignment of the items within a line.
---@field padding RectOffset Margins inside the content.
---@field spacing Vector2 Gap between items: x between columns, y between rows.
---@field poolSize integer Copies of the template made ahead; -1: enough for the view.
---@field maxSize integer Most items kept: past it each add removes the oldest, so 0 keeps none; -1 (any negative value, the default): no limit.
---@field refreshThreshold number Kept for older templates; without effect.
---@field debugSize number Set to 0 when the list starts; without effect.
---@field template SceneObject? The item template (found when the list starts).
---@field view SceneObject? The view (found when the list starts).
---@field content SceneObject? The content that scrolls (found when the list starts).
---@field RectContent RectTransform? The content's rectangle. (read-only)
UIList = {}

---Appends an item holding the values given; returns it. Call refresh to show it.
---@param ... any
---@return UIListItem?
function UIList:addItem(...) end

---Removes the item ("onItemHide" first when it is visible).
---@param item? UIListItem
function UIList:removeItem(item) end

---Removes the item at `index` (0-based); an error outside 0..n-1.
---@param index integer
function UIList:removeAt(index) end

---Sizes the content, places the items and shows or hides those that changed; with `force` (the default) "onItemRefresh" for every visible item.
---@param force? boolean
function UIList:refresh(force) end

---Sizes the content; returns the items per line, 0 when nothing was added.
---@return integer
function UIList:refreshContentSize() end

---Places the items; returns how many changed place or visibility.
---@return integer
function UIList:refreshPositions() end

---Shows and hides the changed items; `force`: refreshes every visible one.
---@param force? boolean
function UIList:refreshView(force) end

---"onItemRefresh" for the item when it is visible.
---@param item UIListItem
function UIList:refreshItem(item) end

---Hides and forgets every item; ids start at 0 again.
function UIList:clear() end

---Every item, in display order.
---@return UIListItem[]
function UIList:getItemList() end

---The number of items.
---@return integer
function UIList:getItemCount() end

---The item at `index` (0-based); an error outside 0..n-1.
---@param index integer
---@return UIListItem?
function UIList:getItem(index) end

---Calls `callback(item, values...)` for every item in order.
---@param callback? function
function UIList:loopItems(callback) end

---Scrolls at once to the item (nil: to the start), as far as the content goes.
---@param item? UIListItem
function UIList:moveTo(item) end

---Scrolls to the item over `time` seconds (0.5), as far as the content goes; `luaFunc()` when it arrives.
---@param item? UIListItem
---@param luaFunc? function
---@param time? number
function UIList:slideTo(item, luaFunc, time) end

---Scrolls the content to `pos` (x for a horizontal list, y for a vertical one) over `time` seconds, without limit; `luaFunc()` when it arrives.
---@param pos Vector3
---@param luaFunc? function
---@param time? number
function UIList:slidToPos(pos, luaFunc, time) end

---Scrolls to the last item in half a second; nothing for an empty list.
---@param luaFunc? function
function UIList:slideToEnd(luaFunc) end
