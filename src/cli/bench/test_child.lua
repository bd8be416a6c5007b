-- Runs one test file with the test framework inside the host's Lua state and writes what
-- happens, one JSON object a line, to the events file; the runner's parent process replays the
-- events of every test file into one report. Arguments: the events file and the framework's
-- command line (options, then the test file). The global `vantrel_bench_support` (taken out of
-- the game's globals here) gives the game's script errors seen since the last call and the
-- comparison of the current frame with a reference frame.
local eventsFile, args = ...
local support = vantrel_bench_support
vantrel_bench_support = nil
local takeScriptErrors = support.takeScriptErrors

local json = require 'dkjson'
local cjson = require 'cjson'

-- `host.start` and `host.contentServer` take one table and `host.journal` gives decoded
-- entries; the host's own functions below them take and give plain values.
do
  local start, journal, contentServer = host.start, host.journal, host.contentServer
  rawset(host, 'start', function(settings)
    settings = settings or {}
    local native = settings.native
    if type(native) == 'table' then
      native = cjson.encode(native)
    end
    local update = settings.update
    if update ~= nil and type(update) ~= 'string' then
      update = update.url
    end
    return start(settings.platform, settings.language, native, update)
  end)
  rawset(host, 'contentServer', function(files)
    local dirs = {}
    for i, dir in ipairs(files or {}) do
      dirs[i] = dir
    end
    return contentServer(dirs, files and files.version)
  end)
  rawset(host, 'journal', function()
    local entries = {}
    for i, line in ipairs(journal()) do
      entries[i] = cjson.decode(line)
    end
    return entries
  end)
end
local pretty = require 'pl.pretty'

local out = assert(io.open(eventsFile, 'w'))

local function emit(event)
  out:write(json.encode(event), '\n')
  out:flush()
end

-- The plain fields of a trace or an element (functions, environments and tables go).
local function plain(t)
  if type(t) ~= 'table' then
    return nil
  end
  local copy = {}
  for k, v in pairs(t) do
    local kind = type(v)
    if type(k) == 'string' and (kind == 'string' or kind == 'number' or kind == 'boolean') then
      copy[k] = v
    end
  end
  return copy
end

local function text(message)
  if message == nil or type(message) == 'string' then
    return message
  end
  return pretty.write(message)
end

-- A reference frame written by the running test makes it pending, when nothing else failed.
local writtenFrame

do
  local luassert = require 'luassert'
  rawset(luassert, 'frame_matches', function(name, options)
    options = options or {}
    local region = options.region
    if region and region.x then
      region = { region.x, region.y, region.width, region.height }
    end
    local verdict = support.matchFrame(name, options.tolerance or 0, region)
    if verdict[1] == 'written' then
      writtenFrame = verdict[2]
    end
    luassert(verdict[1] ~= 'differs', verdict[2])
  end)
end

package.preload['vantrel_bench_events'] = function()
  return function()
    local busted = require 'busted'
    local ids, count = {}, 0
    local function id(element)
      if element == nil then
        return nil
      end
      if not ids[element] then
        count = count + 1
        ids[element] = count
      end
      return ids[element]
    end
    local function describe(element)
      local e = plain(element)
      e.id = id(element)
      e.trace = plain(element.trace)
      return e
    end
    local function record(kind, phase)
      busted.subscribe(phase and { kind, phase } or { kind }, function(element, parent, a, b)
        if kind == 'file' and phase == 'end' then
          -- Script errors of the game that no host call turned into a test's error.
          for _, message in ipairs(takeScriptErrors()) do
            emit({ kind = 'error', element = describe(element), message = message })
          end
        end
        if kind == 'test' and phase == 'start' then
          writtenFrame = nil
        end
        local event = { kind = kind, phase = phase, element = describe(element), parent = id(parent) }
        if kind == 'test' and phase == 'end' then
          event.status = a
          if a == 'success' and writtenFrame then
            event.status = 'pending'
            emit({ kind = 'pending', element = event.element, parent = event.parent,
                   message = writtenFrame, trace = plain(element.trace) })
          end
        elseif kind == 'failure' or kind == 'error' or kind == 'pending' then
          event.message = text(a)
          event.trace = plain(b)
        end
        emit(event)
        return nil, true
      end, { priority = 1 })
    end
    return {
      subscribe = function()
        for _, kind in ipairs({ 'file', 'describe', 'test' }) do
          record(kind, 'start')
          record(kind, 'end')
        end
        record('failure')
        record('error')
        record('pending')
      end,
    }
  end
end

arg = args
arg[0] = 'vantrel test'
-- With failures the framework ends by raising an error without a message: the events are
-- written by then. It is called from a function of this file, not from pcall itself: the
-- framework ends the process at once when its caller is not a Lua file.
local runner = require('busted.runner')
pcall(function()
  runner({ standalone = false, output = 'vantrel_bench_events' })
end)
emit({ kind = 'done' })
out:close()
