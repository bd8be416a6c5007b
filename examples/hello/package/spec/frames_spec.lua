-- The three pages of the example's screen against their reference frames in spec/frames/.
-- `vantrel test package --update-frames` rewrites the references after an intended change.
local tabs = 'HelloScreen/MainScreen/TabBar/'

describe('the pages', function()
  setup(function()
    host.start{}
    -- The start's coin count ends before anything is looked at.
    host.advance(2)
  end)

  it('shows the heroes', function()
    assert.frame_matches('heroes', { tolerance = 2 })
  end)

  it('shows the shop', function()
    host.tap(tabs .. 'Shop')
    host.step(2)
    assert.frame_matches('shop', { tolerance = 2 })
  end)

  it('shows the effects', function()
    host.tap(tabs .. 'Effects')
    -- The sparks play on real time: only the texts above them are compared.
    host.step(2)
    assert.frame_matches('effects', { tolerance = 2, region = { x = 0, y = 700, width = 720, height = 580 } })
  end)
end)
