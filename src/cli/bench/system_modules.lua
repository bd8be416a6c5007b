-- Lets `require` reach the Lua modules installed on this machine (the test framework and its
-- helpers) after the game's own scripts. Only the test bench installs it: a game run keeps to
-- the package's scripts, as a phone does.
local luaDirs, nativeDirs = ...

local function exists(file)
  local f = io.open(file, 'rb')
  if f then
    f:close()
  end
  return f ~= nil
end

local function search(name)
  local file = name:gsub('%.', '/')
  local tried = {}
  for _, dir in ipairs(luaDirs) do
    for _, candidate in ipairs({ dir .. '/' .. file .. '.lua', dir .. '/' .. file .. '/init.lua' }) do
      if exists(candidate) then
        return assert(loadfile(candidate))
      end
      tried[#tried + 1] = "\n\tno file '" .. candidate .. "'"
    end
  end
  -- "a.b" is luaopen_a_b in a/b.so, or in a.so holding every submodule.
  local entry = 'luaopen_' .. name:gsub('%.', '_')
  local top = name:match('^[^.]+')
  for _, dir in ipairs(nativeDirs) do
    for _, candidate in ipairs({ dir .. '/' .. file .. '.so', dir .. '/' .. top .. '.so' }) do
      if exists(candidate) then
        return assert(package.loadlib(candidate, entry))
      end
      tried[#tried + 1] = "\n\tno file '" .. candidate .. "'"
    end
  end
  return table.concat(tried)
end

table.insert(package.loaders, search)
