-- The runner's parent process: runs each test file in a child process and replays the events
-- the child wrote into one instance of the test framework, so that its chosen output handler
-- reports every file as one suite. Arguments: the output handler's name, whether to be
-- verbose and the test files. The global `vantrel_test_children.run(file)` runs one file's
-- child and returns the path of its events file and, when the child failed, why.
local output, verbose, files = ...
local function runFile(file)
  local result = vantrel_test_children.run(file)
  return result[1], result[2]
end

local json = require 'dkjson'

local busted = require 'busted.core'()
require 'busted'(busted)
local loadOutputHandler = require 'busted.modules.output_handler_loader'()
local isatty = io.type(io.stdout) == 'file' and require('term').isatty(io.stdout)
loadOutputHandler(busted, output or (isatty and 'utfTerminal' or 'plainTerminal'), {
  defaultOutput = 'plainTerminal',
  verbose = verbose,
  suppressPending = false,
  language = 'en',
  deferPrint = false,
  arguments = {},
})

local failed = false
busted.subscribe({ 'error' }, function()
  failed = true
  return nil, true
end)
busted.subscribe({ 'failure' }, function()
  failed = true
  return nil, true
end)

local function readEvents(path)
  local events = {}
  local f = io.open(path, 'r')
  if not f then
    return events
  end
  for line in f:lines() do
    local event = json.decode(line)
    if event then
      events[#events + 1] = event
    end
  end
  f:close()
  return events
end

-- Replays one child's events: each element is made again, attached below its parent as the
-- framework's own run would, so that full names and files come out the same.
local function replay(file, events, unfinished)
  local elements = {}
  local open = {}
  local function element(e)
    local made = elements[e.id]
    if not made then
      made = e
      made.attributes = {}
      elements[e.id] = made
    else
      -- The end of a block brings its duration.
      for k, v in pairs(e) do
        made[k] = v
      end
    end
    return made
  end
  local finished = false
  for _, event in ipairs(events) do
    local e = event.element and element(event.element)
    local parent = event.parent and elements[event.parent]
    if event.kind == 'done' then
      finished = true
    elseif event.phase == 'start' then
      busted.context.attach(e)
      busted.publish({ event.kind, 'start' }, e, parent)
      if event.kind ~= 'test' then
        busted.context.push(e)
        open[#open + 1] = e
      end
    elseif event.phase == 'end' then
      if event.kind ~= 'test' then
        busted.context.pop()
        open[#open] = nil
      end
      busted.publish({ event.kind, 'end' }, e, parent, event.status)
    else
      busted.publish({ event.kind, e.descriptor }, e, busted.context.parent(e), event.message, event.trace)
    end
  end
  if finished and not unfinished then
    return
  end
  -- A child that crashed or was killed (also after its last test, while it shut down): its
  -- file fails with the reason, and what it left open is closed.
  local top = open[1]
  if not top then
    top = { descriptor = 'file', name = file, attributes = {} }
    busted.context.attach(top)
    busted.publish({ 'file', 'start' }, top)
    busted.context.push(top)
    open[1] = top
  end
  local trace = { short_src = file, currentline = 0, traceback = '' }
  busted.publish({ 'error', 'file' }, top, nil, unfinished or 'the test file did not finish', trace)
  for i = #open, 1, -1 do
    busted.context.pop()
    busted.publish({ open[i].descriptor, 'end' }, open[i], i > 1 and open[i - 1] or nil)
  end
end

local root = busted.context.get()
root.starttick = busted.monotime()
root.starttime = os.time()
busted.publish({ 'suite', 'start' }, root, 1, 1)
for _, file in ipairs(files) do
  local eventsPath, unfinished = runFile(file)
  replay(file, readEvents(eventsPath), unfinished)
end
root.endtick = busted.monotime()
root.endtime = os.time()
root.duration = root.endtick - root.starttick
busted.publish({ 'suite', 'end' }, root, 1, 1)
busted.publish({ 'exit' })
return not failed
