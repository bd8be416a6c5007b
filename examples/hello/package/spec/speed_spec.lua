-- A start and 300 frames, drawing none of them: the whole file takes well under a second.
describe('a plain run', function()
  it('starts the game and runs 300 frames', function()
    host.start{}
    host.step(300)
    assert.is_truthy(host.find('HelloScreen'))
  end)
end)
