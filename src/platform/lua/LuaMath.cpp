// The engine's math values in the scripts: Vector2, Vector3, Quaternion, Color and Rect are
// Lua tables with named fields and a class metatable (operators, methods, constants), copied
// in and out of the host by value.
#include <cmath>

#include "platform/engine/Math.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaInternal.h"

namespace vantrel::lua {

namespace {

// Math values cross between the host and the scripts as tables of named numbers. At set-up
// OpenMath runs an embedded Lua chunk that builds one class table per type and stores each in the
// registry; Push then fills a new table and gives it that class as its metatable, while Get reads
// the fields back into an engine struct. OpenMath has to run before the first Push, or the
// registry lookup yields nil and the value gets no operators or methods. These five variables only
// lend their addresses as registry keys; the chars themselves are never read.
char kVector2Key;
char kVector3Key;
char kQuaternionKey;
char kColorKey;
char kRectKey;

// Each class local is declared before it is assigned so that its constructor captures the local
// and not a global. A constant such as Vector3.up misses in the class table, reaches the __index
// function and is built anew at each read. Quaternion.__mul takes an operand without w as a vector
// and computes t = 2 * cross(q, v), then v + w * t + cross(q, t), which is a rotation for a unit
// quaternion: (0, 0.7071, 0, 0.7071) turns (0, 0, 1) into (1, 0, 0). The order of the returned
// classes has to match the key list in OpenMath.
constexpr const char* kMathPrelude = R"lua(
local host = ...
local sqrt, acos, min, max = math.sqrt, math.acos, math.min, math.max
local setmetatable, type, format = setmetatable, type, string.format

-- A value class: constants are fresh copies, so scripts may change what they get.
local function class(name, ctor, consts)
  local c = { __name = name }
  c.__index = c
  c.new = ctor
  setmetatable(c, { __index = function(_, k)
    local v = consts[k]
    if v ~= nil then return ctor(v[1], v[2], v[3], v[4]) end
    return nil
  end })
  return c
end

local Vector2
Vector2 = class("Vector2", function(x, y)
  return setmetatable({ x = x or 0, y = y or 0 }, Vector2)
end, { zero = { 0, 0 }, one = { 1, 1 }, up = { 0, 1 }, down = { 0, -1 },
       left = { -1, 0 }, right = { 1, 0 } })
local V2 = Vector2.new
Vector2.__add = function(a, b) return V2(a.x + b.x, a.y + b.y) end
Vector2.__sub = function(a, b) return V2(a.x - b.x, a.y - b.y) end
Vector2.__unm = function(a) return V2(-a.x, -a.y) end
Vector2.__mul = function(a, b)
  if type(a) == "number" then return V2(a * b.x, a * b.y) end
  if type(b) == "number" then return V2(a.x * b, a.y * b) end
  return V2(a.x * b.x, a.y * b.y)
end
Vector2.__div = function(a, b) return V2(a.x / b, a.y / b) end
Vector2.__eq = function(a, b) return a.x == b.x and a.y == b.y end
Vector2.__tostring = function(v) return format("(%.2f, %.2f)", v.x, v.y) end
function Vector2.Dot(a, b) return a.x * b.x + a.y * b.y end
function Vector2.Magnitude(v) return sqrt(v.x * v.x + v.y * v.y) end
function Vector2.Distance(a, b) return Vector2.Magnitude(a - b) end
function Vector2.Lerp(a, b, t) return V2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t) end
function Vector2.Normalized(v)
  local m = Vector2.Magnitude(v)
  if m > 1e-5 then return V2(v.x / m, v.y / m) end
  return V2(0, 0)
end

local Vector3
Vector3 = class("Vector3", function(x, y, z)
  return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, Vector3)
end, { zero = { 0, 0, 0 }, one = { 1, 1, 1 }, up = { 0, 1, 0 }, down = { 0, -1, 0 },
       left = { -1, 0, 0 }, right = { 1, 0, 0 }, forward = { 0, 0, 1 }, back = { 0, 0, -1 } })
local V3 = Vector3.new
Vector3.__add = function(a, b) return V3(a.x + b.x, a.y + b.y, a.z + b.z) end
Vector3.__sub = function(a, b) return V3(a.x - b.x, a.y - b.y, a.z - b.z) end
Vector3.__unm = function(a) return V3(-a.x, -a.y, -a.z) end
Vector3.__mul = function(a, b)
  if type(a) == "number" then return V3(a * b.x, a * b.y, a * b.z) end
  if type(b) == "number" then return V3(a.x * b, a.y * b, a.z * b) end
  return V3(a.x * b.x, a.y * b.y, a.z * b.z)
end
Vector3.__div = function(a, b) return V3(a.x / b, a.y / b, a.z / b) end
Vector3.__eq = function(a, b) return a.x == b.x and a.y == b.y and a.z == b.z end
Vector3.__tostring = function(v) return format("(%.2f, %.2f, %.2f)", v.x, v.y, v.z) end
function Vector3.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
function Vector3.Cross(a, b)
  return V3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end
function Vector3.Magnitude(v) return sqrt(v.x * v.x + v.y * v.y + v.z * v.z) end
function Vector3.Distance(a, b) return Vector3.Magnitude(a - b) end
function Vector3.Lerp(a, b, t)
  return V3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t)
end
function Vector3.Normalized(v)
  local m = Vector3.Magnitude(v)
  if m > 1e-5 then return V3(v.x / m, v.y / m, v.z / m) end
  return V3(0, 0, 0)
end

local Quaternion
Quaternion = class("Quaternion", function(x, y, z, w)
  return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, Quaternion)
end, { identity = { 0, 0, 0, 1 } })
local Q = Quaternion.new
Quaternion.__mul = function(a, b)
  if b.w == nil then
    -- rotates a vector
    local qx, qy, qz, qw = a.x, a.y, a.z, a.w
    local tx = 2 * (qy * b.z - qz * b.y)
    local ty = 2 * (qz * b.x - qx * b.z)
    local tz = 2 * (qx * b.y - qy * b.x)
    return V3(b.x + qw * tx + (qy * tz - qz * ty), b.y + qw * ty + (qz * tx - qx * tz),
              b.z + qw * tz + (qx * ty - qy * tx))
  end
  return Q(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
           a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z)
end
Quaternion.__eq = function(a, b) return a.x == b.x and a.y == b.y and a.z == b.z and a.w == b.w end
Quaternion.__tostring = function(q) return format("(%.5f, %.5f, %.5f, %.5f)", q.x, q.y, q.z, q.w) end
function Quaternion.Euler(x, y, z)
  if type(x) == "table" then return host.euler(x) end
  return host.euler(V3(x, y, z))
end
Quaternion.AngleAxis = host.angleAxis
Quaternion.Slerp = host.slerp
Quaternion.Angle = host.angle
Quaternion.EulerAngles = host.eulerAngles
function Quaternion.Inverse(q) return Q(-q.x, -q.y, -q.z, q.w) end

local Color
Color = class("Color", function(r, g, b, a)
  return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, Color)
end, { white = { 1, 1, 1, 1 }, black = { 0, 0, 0, 1 }, clear = { 0, 0, 0, 0 },
       red = { 1, 0, 0, 1 }, green = { 0, 1, 0, 1 }, blue = { 0, 0, 1, 1 },
       yellow = { 1, 0.92156863, 0.015686275, 1 }, gray = { 0.5, 0.5, 0.5, 1 } })
local C = Color.new
Color.__mul = function(p, q)
  if type(q) == "number" then return C(p.r * q, p.g * q, p.b * q, p.a * q) end
  return C(p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a)
end
Color.__add = function(p, q) return C(p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a) end
Color.__eq = function(p, q) return p.r == q.r and p.g == q.g and p.b == q.b and p.a == q.a end
Color.__tostring = function(c) return format("RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a) end
function Color.Lerp(p, q, t)
  t = min(max(t, 0), 1)
  return C(p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t)
end

local Rect
Rect = class("Rect", function(x, y, width, height)
  return setmetatable({ x = x or 0, y = y or 0, width = width or 0, height = height or 0 }, Rect)
end, { zero = { 0, 0, 0, 0 } })
Rect.__eq = function(a, b)
  return a.x == b.x and a.y == b.y and a.width == b.width and a.height == b.height
end
Rect.__tostring = function(r)
  return format("(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height)
end
function Rect.Contains(r, p)
  return p.x >= r.x and p.x < r.x + r.width and p.y >= r.y and p.y < r.y + r.height
end
function Rect.Overlaps(r, o)
  return o.x + o.width > r.x and o.x < r.x + r.width and o.y + o.height > r.y and o.y < r.y + r.height
end
function Rect.Center(r) return V2(r.x + r.width / 2, r.y + r.height / 2) end

_G.Vector2, _G.Vector3, _G.Quaternion, _G.Color, _G.Rect = Vector2, Vector3, Quaternion, Color, Rect
return Vector2, Vector3, Quaternion, Color, Rect
)lua";

// Leaves one value on the stack: the class stored under the address `key`, or nil when OpenMath
// has not stored it. The raw read replaces the pushed key with the result.
void PushMeta(lua_State* L, char* key) {
    lua_pushlightuserdata(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

// Builds the table directly, without calling the script constructor, and leaves it on top of the
// stack. `key` selects the class that becomes its metatable.
void PushFields(lua_State* L, char* key,
                std::initializer_list<std::pair<const char*, float>> fields) {
    // No array slots and one hash slot per field, so filling the table does not have to grow it.
    lua_createtable(L, 0, static_cast<int>(fields.size()));
    for (const auto& [name, value] : fields) {
        lua_pushnumber(L, value);
        lua_setfield(L, -2, name);
    }
    // Attached after the fields are set, so those writes hit a table without a metatable and run
    // no metamethods.
    PushMeta(L, key);
    lua_setmetatable(L, -2);
}

// The field names of the math types, in the order of the key table below.
enum FieldKey { kX, kY, kZ, kW, kR, kG, kB, kA, kWidth, kHeight };

// Pushes a sequence of the field names as script strings, made once per state (a field read
// by its C text would measure, hash and look the text up at every read); returns its index.
// A conversion pops it when done; an argument error leaves it to the error's unwinding.
int PushFieldKeys(lua_State* L) {
    // The core may be null for a state the binding does not own; the key table is then built
    // afresh at each call and not cached.
    detail::StateCore* core = detail::CoreOf(L);
    if (core != nullptr && core->mathKeysRef != LUA_NOREF) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, core->mathKeysRef);
        return lua_gettop(L);
    }
    // kHeight is the last enumerator, so kHeight + 1 is the number of names, 10. A field added
    // after it has to update this size too.
    lua_createtable(L, kHeight + 1, 0);
    int i = 0;
    // The order has to follow FieldKey, because ReadField turns an enumerator into a position
    // here: kX (0) is element 1 and kHeight (9) is element 10.
    for (const char* name : {"x", "y", "z", "w", "r", "g", "b", "a", "width", "height"}) {
        lua_pushstring(L, name);
        lua_rawseti(L, -2, ++i);
    }
    if (core != nullptr) {
        // luaL_ref pops what it stores, so a copy is pushed for it and the original stays on the
        // stack for the caller.
        lua_pushvalue(L, -1);
        core->mathKeysRef = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    // The top is an absolute index, which stays valid while ReadField pushes and pops above it.
    return lua_gettop(L);
}

// Field `key` (or element `pos` of a plain sequence) of the table at `idx`, with the key table
// at `keys`; `fallback` when both are missing.
float ReadField(lua_State* L, int idx, int keys, FieldKey key, int pos, float fallback,
                const char* type) {
    // Replaces the key string with the field's value. This read honours metatables, so a missing
    // field of a math value goes on to its class and constants before it comes back nil; `idx` and
    // `keys` have to be absolute, since the stack grows here.
    lua_rawgeti(L, keys, key + 1);
    lua_gettable(L, idx);
    // Name and position are tried per field, so mixed tables work: {x = 1, 5, 7} read as a Vector2
    // gives x = 1 by name and y = 7 from element 2. Only nil leads to the second try; false stays
    // and is reported as an argument error.
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_rawgeti(L, idx, pos);
    }
    float v = fallback;
    // Tests the exact type because lua_isnumber would also accept numeric strings; here "1" is an
    // argument error, not 1.
    if (lua_type(L, -1) == LUA_TNUMBER) {
        v = static_cast<float>(lua_tonumber(L, -1));
    } else if (!lua_isnil(L, -1)) {
        detail::ArgError(L, idx, type);
    }
    // Drops the value whether it came by name or by position, so each read leaves the stack at the
    // height it found.
    lua_pop(L, 1);
    return v;
}

// Rejects anything but a table, then makes the index absolute: a relative index such as -1 would
// point at the key table as soon as PushFieldKeys pushes it.
int CheckTable(lua_State* L, int idx, const char* type) {
    if (!lua_istable(L, idx)) {
        detail::ArgError(L, idx, type);
    }
    return detail::AbsIndex(L, idx);
}

}  // namespace

namespace detail {

// Gathers the host's quaternion functions in a table, passes it to the prelude as its one argument
// and files the five classes it returns. The stack ends at the height it started with.
void OpenMath(lua_State* L) {
    lua_newtable(L);
    const auto add = [L](const char* name, std::unique_ptr<BoundBase> fn) {
        // The name has to be set before the move below, which hands the function over to the
        // state. "euler" becomes "Quaternion.euler".
        fn->name = std::string("Quaternion.") + name;
        PushFunction(L, std::move(fn));
        lua_setfield(L, -2, name);
    };
    // The functions have to be in the table before the prelude runs: it copies angleAxis, slerp,
    // angle and eulerAngles into Quaternion at load, and a missing one would silently become nil
    // there. Quaternion.Euler wraps this one, so that three numbers or one table both arrive as a
    // single vector.
    add("euler", Bind([](engine::Vector3 e) { return engine::Quaternion::Euler(e); }));
    add("angleAxis", Bind([](float degrees, engine::Vector3 axis) {
            return engine::Quaternion::AngleAxis(degrees, axis);
        }));
    add("slerp", Bind([](engine::Quaternion a, engine::Quaternion b, float t) {
            return engine::Quaternion::Slerp(a, b, t);
        }));
    add("angle", Bind([](engine::Quaternion a, engine::Quaternion b) {
            return engine::Quaternion::Angle(a, b);
        }));
    add("eulerAngles", Bind([](engine::Quaternion q) { return q.EulerAngles(); }));
    // Consumes the host table as the argument and leaves the five classes, with Rect on top.
    RunInternal(L, kMathPrelude, "=(math)", 1, 5);
    // Runs in the reverse of the prelude's return order because the last result is on top. Since
    // the host finds the classes through the registry, a script that reassigns the global Vector2
    // does not change the metatable of pushed values.
    for (char* key : {&kRectKey, &kColorKey, &kQuaternionKey, &kVector3Key, &kVector2Key}) {
        lua_pushlightuserdata(L, key);
        // lua_rawset expects the key below the value, so the key just pushed is moved under the
        // class; the call then pops both and uncovers the next class.
        lua_insert(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
}

}  // namespace detail

void Convert<engine::Vector2>::Push(lua_State* L, const engine::Vector2& v) {
    PushFields(L, &kVector2Key, {{"x", v.x}, {"y", v.y}});
}
// Accepts any table, whatever its class or fields, so this test cannot tell a Vector2 from a Color
// or an empty table. The other math types test the same way.
bool Convert<engine::Vector2>::Is(lua_State* L, int idx) {
    return lua_istable(L, idx);
}
// Missing components read as 0 and extra ones are ignored: {5} gives (5, 0), and a Vector3 passed
// here loses its z.
engine::Vector2 Convert<engine::Vector2>::Get(lua_State* L, int idx) {
    idx = CheckTable(L, idx, kName);
    const int k = PushFieldKeys(L);
    const auto v = engine::Vector2{ReadField(L, idx, k, kX, 1, 0, kName),
                                   ReadField(L, idx, k, kY, 2, 0, kName)};
    // Removes the key table, the only value still left above the caller's stack.
    lua_pop(L, 1);
    return v;
}

void Convert<engine::Vector3>::Push(lua_State* L, const engine::Vector3& v) {
    PushFields(L, &kVector3Key, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
}
bool Convert<engine::Vector3>::Is(lua_State* L, int idx) {
    return lua_istable(L, idx);
}
// A Vector2 is accepted too: its class has no z and it has no element 3, so z becomes 0.
engine::Vector3 Convert<engine::Vector3>::Get(lua_State* L, int idx) {
    idx = CheckTable(L, idx, kName);
    const int k = PushFieldKeys(L);
    const auto v = engine::Vector3{ReadField(L, idx, k, kX, 1, 0, kName),
                                   ReadField(L, idx, k, kY, 2, 0, kName),
                                   ReadField(L, idx, k, kZ, 3, 0, kName)};
    lua_pop(L, 1);
    return v;
}

void Convert<engine::Quaternion>::Push(lua_State* L, const engine::Quaternion& v) {
    PushFields(L, &kQuaternionKey, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}
bool Convert<engine::Quaternion>::Is(lua_State* L, int idx) {
    return lua_istable(L, idx);
}
// w falls back to 1 and the rest to 0, as in the script constructor, so an empty table reads as
// the identity rotation (0, 0, 0, 1).
engine::Quaternion Convert<engine::Quaternion>::Get(lua_State* L, int idx) {
    idx = CheckTable(L, idx, kName);
    const int k = PushFieldKeys(L);
    const auto v = engine::Quaternion{
        ReadField(L, idx, k, kX, 1, 0, kName), ReadField(L, idx, k, kY, 2, 0, kName),
        ReadField(L, idx, k, kZ, 3, 0, kName), ReadField(L, idx, k, kW, 4, 1, kName)};
    lua_pop(L, 1);
    return v;
}

void Convert<engine::Color>::Push(lua_State* L, const engine::Color& v) {
    PushFields(L, &kColorKey, {{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}});
}
bool Convert<engine::Color>::Is(lua_State* L, int idx) {
    return lua_istable(L, idx);
}
// Alpha falls back to 1, so {1, 0, 0} reads as opaque red. Components are not clamped to the range
// 0 to 1.
engine::Color Convert<engine::Color>::Get(lua_State* L, int idx) {
    idx = CheckTable(L, idx, kName);
    const int k = PushFieldKeys(L);
    const auto v =
        engine::Color{ReadField(L, idx, k, kR, 1, 0, kName), ReadField(L, idx, k, kG, 2, 0, kName),
                      ReadField(L, idx, k, kB, 3, 0, kName), ReadField(L, idx, k, kA, 4, 1, kName)};
    lua_pop(L, 1);
    return v;
}

void Convert<engine::Rect>::Push(lua_State* L, const engine::Rect& v) {
    PushFields(L, &kRectKey, {{"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}});
}
bool Convert<engine::Rect>::Is(lua_State* L, int idx) {
    return lua_istable(L, idx);
}
// By position the order is x, y, width, height: {10, 20, 30, 40} is 30 wide and 40 high. A table
// that gives only x and y yields an empty rectangle at that point.
engine::Rect Convert<engine::Rect>::Get(lua_State* L, int idx) {
    idx = CheckTable(L, idx, kName);
    const int k = PushFieldKeys(L);
    const engine::Rect v{
        ReadField(L, idx, k, kX, 1, 0, kName), ReadField(L, idx, k, kY, 2, 0, kName),
        ReadField(L, idx, k, kWidth, 3, 0, kName), ReadField(L, idx, k, kHeight, 4, 0, kName)};
    lua_pop(L, 1);
    return v;
}

}  // namespace vantrel::lua
