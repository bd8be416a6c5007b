-- The hot update to resource version 1.0.0.2 from a content server on loopback. The update
-- check runs on phones only: the game starts as its android package.
describe('the hot update', function()
  it('retries a file that came cut short and starts the new version', function()
    local content = host.contentServer{ 'StreamingAssets', '../../hello-content/res', version = '1.0.0.2' }
    content:fail('res/lua/hello_update.lua', 'truncate')
    host.start{ platform = 'android', update = content }
    -- The download stopped at the cut file: the error panel asks to try again.
    local retry = host.find('UpdateScreen/popPanel_root/popPanel_btn1')
    assert.is_truthy(retry, host.tree())
    host.click('UpdateScreen/popPanel_root/popPanel_btn1')
    assert.is_true(host.stepUntil(function() return CApp.Inst ~= nil and host.find('HelloScreen') ~= nil end))
    local asked = 0
    for _, path in ipairs(content:requests()) do
      asked = asked + (path == 'res/lua/hello_update.lua' and 1 or 0)
    end
    assert.are.equal(2, asked)
    local lines = table.concat(host.log(), '\n')
    assert.matches('hot update script version 1.0.0.2', lines, 1, true)
  end)
end)
