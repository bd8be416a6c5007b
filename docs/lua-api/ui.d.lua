---@meta
-- ui.d.lua is generated from the host's registration; do not edit.

---What the last rebuilt rich text knows of one display character (a copy).
---@class UIRichTextCharInfo
---@field visible boolean Drawn opaque.
---@field outlineDeep integer
---@field gradientDeep integer
---@field shadowDeep integer
---@field underlineDeep integer
---@field clickDeep integer
---@field line integer The generator's line of the character (0-based).
UIRichTextCharInfo = {}

---@return UIRichTextCharInfo
function UIRichTextCharInfo.new() end

---A text with effect tags: outlines, line gradients, hidden ranges; shadow, underline and click tags mark their characters in the shared table.
---@class UIRichText : Text
---@field parsedText string The display string of the last rebuild. (read-only)
---@field charsCacheStep integer The step by which the shared character table grows. (static, read-only)
---@field charCount integer Entries of the shared character table (it grows by 32 and never shrinks). (static, read-only)
UIRichText = {}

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
