-- The example game's screen, driven as a player would: the list of heroes, the shop's button
-- and the tab bar.
local screen = 'HelloScreen/MainScreen/'

local function textAt(path)
  return host.find(screen .. path):GetComponent('Text').text
end

describe('the hello screen', function()
  setup(function()
    host.start{}
    host.step(2)
  end)

  it('lists 10000 heroes and slides to the last one', function()
    assert.are.equal('10000 heroes', textAt('Pages/Heroes/Caption'))
    host.tap(screen .. 'Pages/Heroes/ToEnd')
    host.advance(1)
    local list = host.find(screen .. 'Pages/Heroes/List'):GetComponent('UIList')
    local last = list:getItem(list:getItemCount() - 1)
    assert.are.equal(10000, last.args[1])
    assert.is_true(last.visible)
  end)

  it('counts the coins up when the shop button is tapped', function()
    -- The start's count of the first 1000 coins ends first: a tap during a count would go on
    -- with that count's remaining steps.
    host.advance(2)
    assert.are.equal('1000', textAt('TopBar/Money/Amount'))
    host.tap(screen .. 'TabBar/Shop')
    host.step(2)
    host.tap(screen .. 'Pages/Shop/Pulse/Collect')
    host.advance(2)
    assert.are.equal('Collected 1 time', textAt('Pages/Shop/Count'))
    assert.are.equal('1800', textAt('TopBar/Money/Amount'))
  end)

  it('logs each tab it selects', function()
    host.log() -- what came before
    host.tap(screen .. 'TabBar/Effects')
    host.step(2)
    local lines = table.concat(host.log(), '\n')
    assert.matches('tab 2 %(Effects%) selected', lines)
  end)
end)
