---@meta
-- engine-ui.d.lua is generated from the host's registration; do not edit.

---A rectangle of a texture drawn by images, with borders kept by sliced images.
---@class Sprite
---@field name string The sprite's name. (read-only)
---@field rect Rect The sprite's rectangle of its texture, in texels. (read-only)
---@field textureWidth integer Width of its texture in texels (0 without one). (read-only)
---@field textureHeight integer Height of its texture in texels (0 without one). (read-only)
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

---Where a text sits in its rectangle.
---@enum TextAnchor
TextAnchor = {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
}

---The style of a text's font.
---@enum FontStyle
FontStyle = {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
}

---What a text does with lines wider than its rectangle.
---@enum HorizontalWrapMode
HorizontalWrapMode = {
    Wrap = 0,
    Overflow = 1,
}

---What a text does with lines below its rectangle: cuts them or lets them overflow.
---@enum VerticalWrapMode
VerticalWrapMode = {
    Truncate = 0,
    Overflow = 1,
}

---A graphic showing a string in a font; with rich text on, <b>, <i>, <size=N> and <color=...> style parts of it.
---@class Text : MaskableGraphic
---@field font string The font's family name ("DejaVu Sans", "WenQuanYi Micro Hei").
---@field fontSize integer The font size in pixels.
---@field fontStyle integer Normal, Bold, Italic or BoldAndItalic.
---@field lineSpacing number Distance between lines as a multiple of the line height.
---@field supportRichText boolean True when the tags are read.
---@field alignment integer Where the text sits in its rectangle.
---@field horizontalOverflow integer Wrap at the rectangle's width, or Overflow past it.
---@field verticalOverflow integer Truncate the lines below the rectangle, or Overflow.
---@field resizeTextForBestFit boolean Pick the largest size from min to max that fits.
---@field resizeTextMinSize integer Best fit: the smallest size.
---@field resizeTextMaxSize integer Best fit: the largest size.
---@field text string The shown string.
---@field preferredWidth number Width in pixels the text needs without wrapping. (read-only)
---@field preferredHeight number Height in pixels the text needs at its rectangle's width. (read-only)
---@field characterCount integer UTF-16 units of the text at its last rebuild (tags included). (read-only)
---@field visibleCharacterCount integer Units shown at the last rebuild (the rest did not fit). (read-only)
---@field lineCount integer Lines of the text at its last rebuild. (read-only)
---@field fontSizeUsed integer The size of the last rebuild: fontSize, or the one best fit chose. (read-only)
Text = {}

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
---@field scaleFactor number The scale applied by the last fit (the canvas scaler's factor, or 1). (read-only)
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
---@param fn? function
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
---@param fn? function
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

---True when a live toggle of the group is on.
---@return boolean
function ToggleGroup:AnyTogglesOn() end

---Turns every toggle off (listeners hear of it), even without switching off.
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
---@field normalizedValue number The value as a fraction of the range (0 when the range is empty).
Slider = {}

---Sets the value; listeners hear of a change.
---@param value number
function Slider:SetValue(value) end

---Adds a function called with the new value; returns its id.
---@param fn? function
---@return integer
function Slider:AddListener(fn) end

---Removes the listener with this id.
---@param id integer
function Slider:RemoveListener(id) end

---Removes every listener added at run time.
function Slider:RemoveAllListeners() end

---What an input field accepts and how it shows it.
---@enum ContentType
ContentType = {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
}

---One line or several in an input field, and what Return does.
---@enum LineType
LineType = {
    SingleLine = 0,
    MultiLineSubmit = 1,
    MultiLineNewline = 2,
}

---An editable text shown through a Text.
---@class InputField : Selectable
---@field textComponent Component? The Text that shows the text.
---@field placeholder Component? Shown while the text is empty.
---@field contentType integer Which characters it accepts and how it shows them.
---@field lineType integer What return does: SingleLine, MultiLineSubmit, MultiLineNewline.
---@field characterLimit integer Most characters; 0 for no limit.
---@field readOnly boolean True: typing changes nothing.
---@field selectAllOnFocus boolean Focusing selects all of the text.
---@field caretBlinkRate number Blinks per second; 0 keeps the caret shown.
---@field caretWidth integer Caret width in pixels (1..5).
---@field caretColor Color The caret's colour.
---@field selectionColor Color The selection's colour.
---@field text string The text (kept to what the content type and limit allow).
---@field isFocused boolean The field is being edited. (read-only)
---@field caretPosition integer 0..length; setting it empties the selection.
---@field selectionAnchorPosition integer Where the selection starts; it runs from the anchor to the focus (the caret).
---@field selectionFocusPosition integer Where the selection ends: the caret.
---@field selectedText string The selected text ("" without selection). (read-only)
InputField = {}

---Sets the text (what the content type and limit allow); the value-changed listeners hear of a change. Writing `text` tells nobody.
---@param text string
function InputField:SetText(text) end

---Focuses the field (when interactable).
function InputField:ActivateInputField() end

---Ends the edit; the end-edit listeners are told.
function InputField:DeactivateInputField() end

---Selects the whole text.
function InputField:SelectAll() end

---Calls `fn(text)` after each change of the text; returns an id for removal.
---@param fn? function
---@return integer
function InputField:AddValueChangedListener(fn) end

---Removes a listener by the id AddValueChangedListener gave.
---@param id integer
function InputField:RemoveValueChangedListener(id) end

---Calls `fn(text)` when an edit ends; returns an id for removal.
---@param fn? function
---@return integer
function InputField:AddEndEditListener(fn) end

---Removes a listener by the id AddEndEditListener gave.
---@param id integer
function InputField:RemoveEndEditListener(id) end

---Removes every listener added at run time.
function InputField:RemoveAllListeners() end

---Chooses one of its options from a popup list.
---@class Dropdown : Selectable
---@field template SceneObject? The inactive object the list is copied from.
---@field captionText Component? Shows the chosen option.
---@field captionImage Component? Shows the chosen option's sprite.
---@field itemText Component? The text in the template each item shows its option in.
---@field itemImage Component? The image in the template each item shows its sprite in.
---@field options string[] The options: texts, or {text, sprite} objects.
---@field value integer The chosen index.
---@field isExpanded boolean The list is open. (read-only)
Dropdown = {}

---Adds options with these texts.
---@param texts string[]
function Dropdown:AddOptions(texts) end

---Removes every option and chooses index 0.
function Dropdown:ClearOptions() end

---Sets the sprite of the option at a 0-based index.
---@param index integer
---@param sprite? Sprite
function Dropdown:SetOptionSprite(index, sprite) end

---Chooses an option; listeners hear of a change.
---@param index integer
function Dropdown:SetValue(index) end

---Opens the list (nothing when open, not interactable or without a template).
function Dropdown:Show() end

---Closes the list if open.
function Dropdown:Hide() end

---Adds a function called with the new index; returns its id.
---@param fn? function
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
---@field horizontalNormalizedPosition number The x of normalizedPosition.
---@field verticalNormalizedPosition number The y of normalizedPosition.
---@field velocity Vector2 Content pixels per second.
ScrollView = {}

---Stops the inertial movement.
function ScrollView:StopMovement() end

---Adds a function called with the normalized position when the content moves; returns its id.
---@param fn? function
---@return integer
function ScrollView:AddListener(fn) end

---Removes the listener with this id.
---@param id integer
function ScrollView:RemoveListener(id) end

---Removes every listener added at run time.
function ScrollView:RemoveAllListeners() end

---What the pointer hits.
---@class EventSystem
---@field dragThreshold number Pixels a pressed pointer moves before a drag begins. (static)
EventSystem = {}

---The object of the top-most graphic at a screen position, or nil.
---@param x number
---@param y number
---@return SceneObject?
function EventSystem.Raycast(x, y) end

---A UI template (docs/ui-templates.md); a bad file raises an error naming the file and the object.
---@class UiTemplate
---@field rootName string The name of the template's root object. (read-only)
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
