---@meta
-- update.d.lua is generated from the host's registration; do not edit.

---A loaded bundle of named assets (a zip archive; each entry is one asset).
---@class AssetBundle
---@field name string The bundle file's path. (read-only)
AssetBundle = {}

---Every asset name, in archive order.
---@return string[]
function AssetBundle:GetAllAssetNames() end

---True when the bundle holds the asset `name`.
---@param name string
---@return boolean
function AssetBundle:Contains(name) end

---The bytes of the asset `name`, or nil.
---@param name string
---@return string?
function AssetBundle:LoadAsset(name) end

---Releases the bundle; later loads find nothing.
---@param unloadAllLoadedObjects? boolean
function AssetBundle:Unload(unloadAllLoadedObjects) end

---An asynchronous bundle load, done in the frame after it started.
---@class AssetBundleCreateRequest
---@field isDone boolean True once the load has finished, successfully or not. (read-only)
---@field progress number 0 while loading, 1 once done. (read-only)
---@field assetBundle AssetBundle? The bundle, nil when the file is missing or not a bundle. (read-only)
AssetBundleCreateRequest = {}

---The record of one file load (`CResourceManager.LoadLocalImage`).
---@class CLoadInfo
---@field fileName string Free for the scripts.
---@field filePath string What to load: a URL the web request accepts (file://, http(s)://, jar:file://).
---@field otherInfo string Free for the scripts.
---@field bytes string The loaded file's content, set by the host.
---@field isError boolean Set by the host: true when the load failed.
CLoadInfo = {}

---An empty record: no file, no bytes, no error.
---@return CLoadInfo
function CLoadInfo.new() end

---Loads asset bundles and files without blocking a frame; each load calls its
---function once, with `lt` first when a table is given.
---@class CResourceManager : Component
---@field inst CResourceManager? The live manager. (static)
CResourceManager = {}

---Creates the object "CResourceManager" with the manager (the host calls it).
function CResourceManager.Init() end

---Loads the asset bundle file at `path`, then calls `fn([lt,] request)`.
---@param path string
---@param fn? function
---@param lt? table
function CResourceManager.LoadResByAsync(path, fn, lt) end

---Reads `info.filePath` into `info.bytes`, sets `info.isError`, then calls
---`fn([lt,] info)` when `fn` is given.
---@param info? CLoadInfo
---@param fn? function
---@param lt? table
function CResourceManager.LoadLocalImage(info, fn, lt) end

---As `LoadResByAsync`, on this manager.
---@param path string
---@param fn? function
---@param lt? table
function CResourceManager:LoadFromFileByAsync(path, fn, lt) end

---As `LoadLocalImage`, on this manager.
---@param info? CLoadInfo
---@param fn? function
---@param lt? table
function CResourceManager:LoadLocalImageByWWW(info, fn, lt) end
