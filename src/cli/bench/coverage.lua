-- Line coverage of the game's scripts for `vantrel test --coverage`: counts each line of a
-- script of the package that runs (in every coroutine) and writes an lcov tracefile that lists
-- every line that can run of every script of the package, with its count. Arguments: the
-- tracefile and the package's scripts as {name = "lua/framework/luaMain.lua", path = ...}
-- (`name` is how the host names the script's chunk). Returns the function that writes the
-- tracefile.
local tracefile, scripts = ...

local jitUtil = require 'jit.util'

local counts = {}
for _, script in ipairs(scripts) do
  counts['@' .. script.name] = {}
end

local function hook(_, line)
  local lines = counts[debug.getinfo(2, 'S').source]
  if lines then
    lines[line] = (lines[line] or 0) + 1
  end
end

-- Compiled code calls no hooks: everything runs in the interpreter.
jit.off()
debug.sethook(hook, 'l')
local create, wrap = coroutine.create, coroutine.wrap
local function hooked(fn)
  return function(...)
    debug.sethook(hook, 'l')
    return fn(...)
  end
end
coroutine.create = function(fn) return create(hooked(fn)) end
coroutine.wrap = function(fn) return wrap(hooked(fn)) end

-- The lines that hold code of a function and of every function inside it.
local function codeLines(fn, lines)
  local info = jitUtil.funcinfo(fn)
  for pc = 1, info.bytecodes do
    local line = jitUtil.funcinfo(fn, pc).currentline
    if line and line > 0 then
      lines[line] = true
    end
  end
  if info.children then
    for i = 1, info.gcconsts do
      local child = jitUtil.funck(fn, -i)
      if type(child) == 'proto' then
        codeLines(child, lines)
      end
    end
  end
  return lines
end

return function()
  debug.sethook()
  local out = assert(io.open(tracefile, 'w'))
  out:write('TN:\n')
  for _, script in ipairs(scripts) do
    local f = io.open(script.path, 'rb')
    local code = f and f:read('*a')
    if f then
      f:close()
    end
    local chunk = code and loadstring(code, '@' .. script.name)
    if chunk then
      local hits = counts['@' .. script.name]
      local lines = {}
      for line in pairs(codeLines(chunk, {})) do
        lines[#lines + 1] = line
      end
      table.sort(lines)
      out:write('SF:', script.path, '\n')
      local hit = 0
      for _, line in ipairs(lines) do
        local count = hits[line] or 0
        hit = hit + (count > 0 and 1 or 0)
        out:write('DA:', line, ',', count, '\n')
      end
      out:write('LF:', #lines, '\nLH:', hit, '\nend_of_record\n')
    end
  end
  out:close()
end
