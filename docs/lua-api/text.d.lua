---@meta
-- text.d.lua is generated from the host's registration; do not edit.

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

---@enum FontStyle
FontStyle = {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
}

---@enum HorizontalWrapMode
HorizontalWrapMode = {
    Wrap = 0,
    Overflow = 1,
}

---@enum VerticalWrapMode
VerticalWrapMode = {
    Truncate = 0,
    Overflow = 1,
}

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

---@enum LineType
LineType = {
    SingleLine = 0,
    MultiLineSubmit = 1,
    MultiLineNewline = 2,
}

---A UI graphic showing a string, laid out in its rectangle.
---With rich text on, <b>, <i>, <size=N> and <color=#RRGGBB[AA] or name> style parts of it.
---@class Text : Component
---@field text string
---@field font string The font's family name ("DejaVu Sans", "WenQuanYi Micro Hei").
---@field fontSize integer Size in pixels (drawn within 1..512).
---@field fontStyle FontStyle
---@field lineSpacing number Distance between lines as a multiple of the line height.
---@field supportRichText boolean
---@field alignment TextAnchor
---@field horizontalOverflow HorizontalWrapMode
---@field verticalOverflow VerticalWrapMode
---@field resizeTextForBestFit boolean Picks the largest size from min to max at which the text fits.
---@field resizeTextMinSize integer
---@field resizeTextMaxSize integer
---@field color Color
---@field raycastTarget boolean
---@field preferredWidth number Width in pixels the text needs without wrapping. (read-only)
---@field preferredHeight number Height in pixels the text needs at its rectangle's width. (read-only)
---@field characterCount integer UTF-16 units of the text at its last rebuild (tags included). (read-only)
---@field visibleCharacterCount integer Units shown at the last rebuild (the rest did not fit). (read-only)
---@field lineCount integer (read-only)
---@field fontSizeUsed integer The size of the last rebuild: fontSize, or the one best fit chose. (read-only)
Text = {}

---An editable text shown through a Text. Pressing it focuses it; typed text and the editing keys change it.
---Positions count characters of the text.
---@class InputField : Component
---@field text string The text; setting it keeps what the content type and limit allow and tells the value-changed listeners.
---@field textComponent Text? The Text that shows the text (its rich text is turned off).
---@field placeholder any? A graphic shown only while the text is empty.
---@field interactable boolean
---@field characterLimit integer Most characters; 0 for no limit.
---@field contentType ContentType
---@field lineType LineType
---@field readOnly boolean
---@field selectAllOnFocus boolean
---@field caretBlinkRate number Blinks per second; 0 keeps the caret shown.
---@field caretWidth integer
---@field caretColor Color
---@field selectionColor Color
---@field isFocused boolean (read-only)
---@field caretPosition integer 0..length; setting it empties the selection.
---@field selectionAnchorPosition integer
---@field selectionFocusPosition integer
---@field selectedText string (read-only)
InputField = {}

---Sets the text without telling the listeners.
---@param text string
function InputField:SetTextWithoutNotify(text) end

---Focuses the field (when interactable).
function InputField:ActivateInputField() end

---Ends the edit; the end-edit listeners are told.
function InputField:DeactivateInputField() end

function InputField:SelectAll() end

---Calls `fn(text)` after each change of the text; returns an id for removal.
---@param fn function
---@return integer
function InputField:AddValueChangedListener(fn) end

---Removes a listener by the id AddValueChangedListener gave.
---@param id integer
function InputField:RemoveValueChangedListener(id) end

---Calls `fn(text)` when an edit ends; returns an id for removal.
---@param fn function
---@return integer
function InputField:AddEndEditListener(fn) end

---Removes a listener by the id AddEndEditListener gave.
---@param id integer
function InputField:RemoveEndEditListener(id) end

---Removes every listener added at run time.
function InputField:RemoveAllListeners() end
