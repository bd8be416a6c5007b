---@meta
-- engine-ui.d.lua is generated from the host's registration; do not edit.

---A rectangle of a texture drawn by images, with borders kept by sliced images.
---@class Sprite
---@field name string (read-only)
---@field rect Rect The sprite's rectangle of its texture, in texels. (read-only)
---@field textureWidth integer (read-only)
---@field textureHeight integer (read-only)
Sprite = {}

---The whole image of a PNG or JPEG file as a sprite, or nil.
---@param path string
---@return Sprite?
function Sprite.LoadFile(path) end

---The image asset `name` of a loaded bundle as a sprite, or nil.
---@param bundle? any
---@param name string
---@return Sprite?
function Sprite.FromBundle(bundle, name) end

---Sets the borders a sliced image keeps (texels).
---@param left number
---@param bottom number
---@param right number
---@param top number
function Sprite:SetBorder(left, bottom, right, top) end

---Base of the UI components that draw.
---@class Graphic : Component
---@field color Color The tint (RGBA, 0..1).
---@field raycastTarget boolean True when the pointer can hit it.
Graphic = {}

---Rebuilds the mesh in this frame's rebuild pass.
function Graphic:SetVerticesDirty() end

---A graphic that rectangular masks clip.
---@class MaskableGraphic : Graphic
---@field maskable boolean False: masks above do not clip it.
MaskableGraphic = {}

---A sprite (or a plain rectangle) tinted by the colour.
---@class Image : MaskableGraphic
---@field sprite Sprite? The sprite, by asset name.
---@field type integer Simple, Sliced or Filled.
---@field preserveAspect boolean Keep the sprite's aspect ratio (simple and filled).
---@field fillCenter boolean Sliced: draw the middle.
---@field fillMethod integer Filled: Horizontal, Vertical or Radial360.
---@field fillOrigin integer Filled: where the fill starts (horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left).
---@field fillAmount number Filled: the drawn fraction, 0..1.
---@field fillClockwise boolean Radial fills: clockwise.
Image = {}

---Sizes the rectangle to the sprite.
function Image:SetNativeSize() end

---A mesh effect: an offset, tinted copy of the graphic behind it.
---@class Shadow : Component
---@field effectColor Color The copy's colour.
---@field effectDistance Vector2 The copy's offset (x right, y up).
---@field useGraphicAlpha boolean Multiply the copy's alpha by the graphic's.
Shadow = {}

---A mesh effect: four shadow copies around the graphic.
---@class Outline : Shadow
Outline = {}

---The root of a UI tree drawn over the screen.
---@class Canvas : Component
---@field sortingOrder integer Higher orders draw on top.
---@field scaleFactor number (read-only)
Canvas = {}

---Scales a canvas for the screen size.
---@class CanvasScaler : Component
---@field scaleMode integer ConstantPixelSize or ScaleWithScreenSize.
---@field referenceResolution Vector2 The screen size the layout was made for.
---@field matchWidthOrHeight number 0 follows the width, 1 the height.
---@field scaleFactor number The scale for the device's screen. (read-only)
CanvasScaler = {}

---Alpha, interaction and hits for a subtree.
---@class CanvasGroup : Component
---@field alpha number Multiplies the alpha of everything below, 0..1.
---@field interactable boolean False: the controls below ignore the pointer.
---@field blocksRaycasts boolean False: the pointer passes through the graphics below.
---@field ignoreParentGroups boolean True: the groups above have no effect here.
CanvasGroup = {}

---Clips drawing and hits below it to its rectangle.
---@class RectMask : Component
RectMask = {}

---What the pointer hits.
---@class EventSystem
---@field dragThreshold number Pixels a pressed pointer moves before a drag begins. (static)
EventSystem = {}

---The object of the top-most graphic at a screen position, or nil.
---@param x number
---@param y number
---@return SceneObject?
function EventSystem.Raycast(x, y) end

---Base of the operable controls.
---@class Selectable : Component
---@field interactable boolean False: the pointer does not operate it.
---@field isInteractable boolean Interactable, live and allowed by the canvas groups above. (read-only)
Selectable = {}

---Runs its click listeners on a click.
---@class Button : Selectable
Button = {}

---Clicks the button.
function Button:Press() end

---Adds a function called on a click; returns its id.
---@param fn function
---@return integer
function Button:AddListener(fn) end

---Removes the listener with this id.
---@param id integer
function Button:RemoveListener(id) end

---Removes every listener added at run time.
function Button:RemoveAllListeners() end

---An on/off control; exclusive within a toggle group.
---@class Toggle : Selectable
---@field graphic Component? Shown while on.
---@field isOn boolean The state.
---@field group Component? The group it belongs to.
Toggle = {}

---Sets the state; listeners hear of a change.
---@param on boolean
function Toggle:SetIsOn(on) end

---Adds a function called with the new state; returns its id.
---@param fn function
---@return integer
function Toggle:AddListener(fn) end

---Removes the listener with this id.
---@param id integer
function Toggle:RemoveListener(id) end

---Removes every listener added at run time.
function Toggle:RemoveAllListeners() end

---Makes its toggles exclusive.
---@class ToggleGroup : Component
---@field allowSwitchOff boolean True: every toggle may be off.
ToggleGroup = {}

---@return boolean
function ToggleGroup:AnyTogglesOn() end

function ToggleGroup:SetAllTogglesOff() end

---The live toggles of the group that are on.
---@return Toggle[]
function ToggleGroup:ActiveToggles() end

---A value in a range, set by dragging.
---@class Slider : Selectable
---@field fillRect Component? Spans from the start to the value.
---@field handleRect Component? Sits at the value.
---@field direction integer Which way the value grows.
---@field minValue number The start of the range.
---@field maxValue number The end of the range.
---@field wholeNumbers boolean Round the value.
---@field value number The value.
---@field normalizedValue number
Slider = {}

---Sets the value; listeners hear of a change.
---@param value number
function Slider:SetValue(value) end

---Adds a function called with the new value; returns its id.
---@param fn function
---@return integer
function Slider:AddListener(fn) end

---Removes the listener with this id.
---@param id integer
function Slider:RemoveListener(id) end

---Removes every listener added at run time.
function Slider:RemoveAllListeners() end

---Chooses one of its options from a popup list.
---@class Dropdown : Selectable
---@field template SceneObject? The inactive object the list is copied from.
---@field captionText Component? Shows the chosen option.
---@field captionImage Component? Shows the chosen option's sprite.
---@field itemText Component? The text in the template each item shows its option in.
---@field itemImage Component? The image in the template each item shows its sprite in.
---@field options string[] The options: texts, or {text, sprite} objects.
---@field value integer The chosen index.
---@field isExpanded boolean (read-only)
Dropdown = {}

---Adds options with these texts.
---@param texts string[]
function Dropdown:AddOptions(texts) end

function Dropdown:ClearOptions() end

---Sets the sprite of the option at a 0-based index.
---@param index integer
---@param sprite? Sprite
function Dropdown:SetOptionSprite(index, sprite) end

---Chooses an option; listeners hear of a change.
---@param index integer
function Dropdown:SetValue(index) end

function Dropdown:Show() end

function Dropdown:Hide() end

---Adds a function called with the new index; returns its id.
---@param fn function
---@return integer
function Dropdown:AddListener(fn) end

---Removes the listener with this id.
---@param id integer
function Dropdown:RemoveListener(id) end

---Removes every listener added at run time.
function Dropdown:RemoveAllListeners() end

---Moves a content rectangle inside a viewport.
---@class ScrollView : Component
---@field content Component? The moved rectangle.
---@field viewport Component? The visible area (none: the view's own).
---@field horizontal boolean Moves sideways.
---@field vertical boolean Moves up and down.
---@field movementType integer Unrestricted, Elastic or Clamped.
---@field elasticity number Seconds the spring takes to pull back.
---@field inertia boolean Keeps moving after a release.
---@field decelerationRate number Velocity kept after one second, 0..1.
---@field scrollSensitivity number Pixels per scroll unit.
---@field normalizedPosition Vector2 0 at the content's left/bottom end, 1 at its right/top end.
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field velocity Vector2 Content pixels per second.
ScrollView = {}

function ScrollView:StopMovement() end

---Adds a function called with the normalized position when the content moves; returns its id.
---@param fn function
---@return integer
function ScrollView:AddListener(fn) end

---Removes the listener with this id.
---@param id integer
function ScrollView:RemoveListener(id) end

---Removes every listener added at run time.
function ScrollView:RemoveAllListeners() end

---A UI template (docs/ui-templates.md); a bad file raises an error naming the file and the object.
---@class UiTemplate
---@field rootName string (read-only)
UiTemplate = {}

---Reads a template file; its sprites are found beside it.
---@param path string
---@return UiTemplate?
function UiTemplate.LoadFile(path) end

---Reads the template asset `name` of a loaded bundle.
---@param bundle? any
---@param name string
---@return UiTemplate?
function UiTemplate.LoadFromBundle(bundle, name) end

---Reads a template from JSON text (without sprites); `name` names it in errors.
---@param json string
---@param name string
---@return UiTemplate?
function UiTemplate.Parse(json, name) end

---The template of a live tree, as JSON text.
---@param root SceneObject
---@return string
function UiTemplate.Write(root) end

---Builds a copy under `parent` (nil: at the root) and returns its root.
---@param parent? SceneObject
---@return SceneObject?
function UiTemplate:Instantiate(parent) end
