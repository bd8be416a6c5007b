-- cjson needs no file, and host values keep their kinds.
local cjson = require("cjson")
local text = cjson.encode({ list = { 1, 2, 3 }, name = "n" })
local back = cjson.decode(text)
assert(#back.list == 3 and back.name == "n")
assert(cjson.decode("null") == cjson.null)

-- 64-bit integers beyond 2^53 are boxed and exact
local big = 9007199254740993LL
assert(tostring(big + 1) == "9007199254740994LL")

-- unknown members read as nil; class tables are open for script helpers
assert(SceneObject.NoSuchThing == nil)
function SceneObject.ScriptHelper() return "helper" end
assert(SceneObject.ScriptHelper() == "helper")
assert(KeyCode.Escape ~= nil and KeyCode.A ~= KeyCode.B)
