---@meta
-- Editor definitions of the action scheduler (see anim.md).

---@class IAction
IAction = {}

---@class CDelayAction: IAction
CDelayAction = {}
---@param delayTime number seconds to wait
---@return CDelayAction
function CDelayAction.Allocate(delayTime) end

---@class CEventAction: IAction
CEventAction = {}
---@param fn fun() called once each time the action steps
---@return CEventAction
function CEventAction.Allocate(fn) end

---@class CSequenceContainer: IAction
CSequenceContainer = {}
---@return CSequenceContainer
function CSequenceContainer.Allocate() end
---@param action IAction
---@return CSequenceContainer
function CSequenceContainer:Append(action) end

---@class CSpawnContainer: IAction
CSpawnContainer = {}
---@return CSpawnContainer
function CSpawnContainer.Allocate() end
---@param action IAction
---@return CSpawnContainer
function CSpawnContainer:Append(action) end

---@class CRepeatContainer: IAction
CRepeatContainer = {}
---@param action IAction not a repeat or repeat-forever container
---@param count integer number of runs; 0 or less finishes at once
---@return CRepeatContainer|nil
function CRepeatContainer.Allocate(action, count) end

---@class CRepeatForeverContainer: IAction
CRepeatForeverContainer = {}
---@param action IAction not a repeat or repeat-forever container
---@return CRepeatForeverContainer|nil
function CRepeatForeverContainer.Allocate(action) end

---@class CActionMgr
---@field Instance CActionMgr the scheduler (static)
CActionMgr = {}
function CActionMgr:Init() end
---@param container CSequenceContainer|CSpawnContainer|CRepeatContainer|CRepeatForeverContainer
function CActionMgr:RunAction(container) end
---@param container CSequenceContainer|CSpawnContainer|CRepeatContainer|CRepeatForeverContainer
function CActionMgr:StopAction(container) end
