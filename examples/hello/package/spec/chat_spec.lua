-- The game's connection: its message to the game server and the server's echo.
describe('the chat', function()
  it('sends its greeting and logs the echo', function()
    local server = host.gameServer()
    -- The game asks the native side for the server's address.
    host.start{ native = { java = { methods = {
      ['*.GetGameServer'] = { returns = server.host .. ':' .. server.port },
    } } } }
    assert.is_true(host.stepUntil(function() return #server:received() > 0 end))
    local greeting = ByteBuffer.new(server:received()[1])
    assert.are.equal('hello, server', greeting:ReadUTF())
    assert.are.equal(42, greeting:ReadInt())

    local echo = ByteBuffer.new()
    echo:WriteUTF('hello, server')
    echo:WriteInt(42)
    server:send(echo)
    host.log()
    assert.is_true(host.stepUntil(function()
      return table.concat(host.log(), '\n'):find("echo 'hello, server' 42", 1, true) ~= nil
    end))
    server:close()
  end)
end)
