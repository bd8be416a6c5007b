---@meta
-- host.d.lua: the `host` table and the game server of test files run by `vantrel test`
-- (docs/testing.md), written by hand. Only test files see them; the game's own scripts do not
-- run under `vantrel test` any differently.

---Drives the game of one test file: start-up, frames on the fixed clock, input, looking.
host = {}

---@class HostStartSettings
---@field platform? "android"|"ios"|"desktop" what the engine reports (desktop for a directory)
---@field language? string the system language (English)
---@field native? table the native side's configuration, as the runner's --native file holds it
---@field update? string|ContentServer a content server: its URL, or one from host.contentServer
---(the update check runs on phones only: "android" runs a package directory from its archive)

---Runs the start-up flow: extraction into a fresh data folder, the update check when `update`
---names a content server, then `luaMain.start`. Raises when the game does not start within 30
---seconds, or with the first script error of the start.
---@param settings? HostStartSettings
function host.start(settings) end

---Runs `frames` frames (1); raises with the first game script error they produced.
---@param frames? integer
function host.step(frames) end

---Runs frames until `seconds` of game time have passed.
---@param seconds number
function host.advance(seconds) end

---Runs frames until `condition()` returns true, at most `seconds` (5) of real time: servers
---answer in real time, frames do not wait for them. False when the time ran out.
---@param condition fun(): boolean
---@param seconds? number
---@return boolean
function host.stepUntil(condition, seconds) end

---Runs the quit path (`luaMain.onApplicationQuit`, the settings saved).
function host.quit() end

---A finger taps (pressed, released in the next frame) at screen pixels from the lower left, or
---at the centre of the active object at a path; it reaches what the pointer hit test finds there.
---Input applies at the start of the next frame that runs.
---@param x number|string
---@param y? number
function host.tap(x, y) end

---A click straight on the active object at `path`, whatever covers it.
---@param path string
function host.click(path) end

---A finger pressed at `from`, moved to `to` over `seconds` (0.2) of frames and released; each
---place is a path or `{x, y}`.
---@param from string|number[]
---@param to string|number[]
---@param seconds? number
function host.drag(from, to, seconds) end

---Types `text` into the focused input field.
---@param text string
function host.type(text) end

---Presses the key `name` ("Escape", "Return", "A", ...): down in one frame, up in the next.
---@param name string
function host.key(name) end

---A message from the native side to the scene object `object`: `method(text)`.
---@param object string
---@param method string
---@param text? string
function host.nativeMessage(object, method, text) end

---The app goes to the background.
function host.background() end

---The app returns from the background.
function host.foreground() end

---The active scene object at a path from a root, or nil.
---@param path string
---@return SceneObject?
function host.find(path) end

---The scene as text: one line per object, "PATH [Component, ...]", then " (inactive)" or
---" (inactive in hierarchy)".
---@return string
function host.tree() end

---The log lines since the last call, each as "[info] text" or "[error] text".
---@return string[]
function host.log() end

---The native and SDK calls since the last call, each a decoded journal entry
---(`{type = "java-call", class = ..., method = ..., arg = ...}`, ...).
---@return table[]
function host.journal() end

---Serves the folders (named from the package; later ones win) as resource version `files.version`
---with its update control file, over HTTP on a free loopback port.
---@param files {[integer]: string, version?: string}
---@return ContentServer
function host.contentServer(files) end

---A loopback content server for the hot update.
---@class ContentServer
---@field url string the update control file's URL
local ContentServer = {}

---The paths asked for so far ("update_control.txt", "res/files.txt", ...).
---@return string[]
function ContentServer:requests() end

---Answers the next `times` (1) requests of `path` wrongly.
---@param path string "res/lua/a.lua", "update_control.txt", ...
---@param fault "404"|"truncate"|"stall"
---@param times? integer
function ContentServer:fail(path, fault, times) end

---Closes the connections and stops listening.
function ContentServer:close() end

---Starts a game server on a free loopback port.
---@return GameServer
function host.gameServer() end

---A loopback game server that speaks the connection's framing.
---@class GameServer
---@field host string "127.0.0.1"
---@field port integer
local GameServer = {}

---Sends one message body, framed.
---@param body string|ByteBuffer
function GameServer:send(body) end

---The message bodies received so far, oldest first.
---@return string[]
function GameServer:received() end

---Closes the connections and stops listening.
function GameServer:close() end
