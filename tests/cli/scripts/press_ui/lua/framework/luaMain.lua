-- A button in the middle of a 720x1280 screen; each press is logged with what it hit.
luaMain = {}
local line = nil -- what the current press has met so far
local ended = false

function luaMain:start()
    local canvas = SceneObject.CreateUI("Canvas")
    canvas:AddComponent("Canvas")
    local button = SceneObject.CreateUI("Button", canvas)
    button.rectTransform.sizeDelta = Vector2.new(300, 100)
    button:AddComponent("Image")
    button:AddComponent("Button"):AddListener(function() line = line .. ", click" end)
    local label = SceneObject.CreateUI("Label", button)
    label:AddComponent("Text").text = "Tap"
end

function luaMain:update()
    if ended then
        print(line)
        line, ended = nil, false
    end
    if Input.GetMouseButtonDown(0) then
        local hit = EventSystem.Raycast(Input.mousePosition.x, Input.mousePosition.y)
        line = "down on " .. (hit and hit.name or "nothing")
    elseif Input.GetMouseButtonUp(0) and line then
        line, ended = line .. ", up", true
    end
end

function luaMain.getAudioManager() return {} end
