---@meta
-- anim.d.lua is generated from the host's registration; do not edit.

---An action of the scheduler; usable until it finished or was stopped and disposed.
---@class IAction
IAction = {}

---Waits a number of seconds.
---@class CDelayAction : IAction
CDelayAction = {}

---A delay of `delayTime` seconds, or nil when refused.
---@param delayTime number
---@return CDelayAction?
function CDelayAction.Allocate(delayTime) end

---Calls a script function.
---@class CEventAction : IAction
CEventAction = {}

---An action that calls `fn` once each time it steps (an error in `fn` is logged), or nil when refused.
---@param fn function
---@return CEventAction?
function CEventAction.Allocate(fn) end

---Runs one child a number of times.
---@class CRepeatContainer : IAction
CRepeatContainer = {}

---Runs `child` (not a repeat or repeat-forever container) `count` times (0 or less finishes at once); nil when refused.
---@param child IAction
---@param count integer
---@return CRepeatContainer?
function CRepeatContainer.Allocate(child, count) end

---Runs one child until the scheduler stops it.
---@class CRepeatForeverContainer : IAction
CRepeatForeverContainer = {}

---Runs `child` (not a repeat or repeat-forever container) again and again; nil when refused.
---@param child IAction
---@return CRepeatForeverContainer?
function CRepeatForeverContainer.Allocate(child) end

---Runs its children in order.
---@class CSequenceContainer : IAction
CSequenceContainer = {}

---An empty sequence, or nil when refused.
---@return CSequenceContainer?
function CSequenceContainer.Allocate() end

---Appends `child` (an action that belongs to no container and is not running); returns this container.
---@param child IAction
---@return CSequenceContainer?
function CSequenceContainer:Append(child) end

---Runs its children side by side.
---@class CSpawnContainer : IAction
CSpawnContainer = {}

---An empty spawn, or nil when refused.
---@return CSpawnContainer?
function CSpawnContainer.Allocate() end

---Appends `child` (an action that belongs to no container and is not running); returns this container.
---@param child IAction
---@return CSpawnContainer?
function CSpawnContainer:Append(child) end

---The per-frame action scheduler.
---@class CActionMgr
---@field Instance CActionMgr? The scheduler, created on first use. (static, read-only)
CActionMgr = {}

---Sets up the action pools; call once before running actions.
function CActionMgr:Init() end

---Runs a top-level container (one that belongs to no container and is not running); the scheduler disposes it when it finishes.
---@param container IAction
function CActionMgr:RunAction(container) end

---Stops a running top-level container: outside the scheduler's pass it can run again later; inside the pass it is disposed after the pass. Any other container is left as it is (logged).
---@param container IAction
function CActionMgr:StopAction(container) end
