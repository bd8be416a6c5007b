-- A 3D scene from a template: ray casts into it (default layers, distance, nearest hit, the
-- triangle of a mesh collider) and transparent screenshots through its camera.
luaMain = {}

local function cast(x, y, z, distance)
    local ray = Ray.new(Vector3.new(x, y, z), Vector3.new(0, 0, 1))
    return CGameUtils.Raycast(ray, CRayCastHit.new(), distance or 1000)
end

local function describe(hit)
    if not hit.isHit then
        return "miss"
    end
    return string.format("%s at %.2f", hit.transform.sceneObject.name, hit.distance)
end

function luaMain:start()
    local dir = CFrameworkUtils.ExternalResPath() .. "lua/"
    local world = UiTemplate.LoadFile(dir .. "scene.json"):Instantiate(nil)
    local cam = Camera.main
    print("main camera on " .. cam.sceneObject.name .. ", clear flags " .. cam.clearFlags)

    -- The box on layer 2 is skipped by the default layers; the box behind it is nearest.
    print("centre: " .. describe(cast(0, 0, 0)))
    print("through the camera: " .. describe(CGameUtils.Raycast(cam:ScreenPointToRay(Vector3.new(20, 15, 0)), CRayCastHit.new(), 100)))
    local short = cast(0, 0, 0, 4)
    print("within 4: " .. describe(short) .. ", distance kept " .. short.distance)
    local ball = cast(0, 0, 6)
    print("past the box: " .. describe(ball) .. ", rigid body " .. tostring(ball.rigidbody ~= nil))
    local low = cast(3, -3, 0)
    local high = cast(-3, 3, 0)
    print(string.format("wall: %s triangle %d, %s triangle %d, u %.2f",
        describe(low), low.triangleIndex, describe(high), high.triangleIndex, low.textureCoord.x))

    -- Colliders added from the script join the same queries.
    local extra = SceneObject.Create("Extra")
    extra:AddComponent("SphereCollider").radius = 0.25
    extra.transform.position = Vector3.new(0, 0, 1)
    print("after adding: " .. describe(cast(0, 0, 0)))
    extra:GetComponent("SphereCollider").enabled = false
    luaMain.world = world
end

-- Screenshots once the UI has built its meshes (in the frame's rebuild pass).
local function screenshots(cam)
    -- The left half of the screen is an opaque image, the right half nothing.
    local shotDir = Application.persistentDataPath .. "/shots"
    local shot = CGameUtils.ScreenShot(cam, Rect.new(0, 0, 40, 30), shotDir, "scene.png")
    local left, right = shot:GetPixel(5, 5), shot:GetPixel(35, 5)
    print(string.format("shot %dx%d: left %.1f %.1f %.1f %.1f, right %.1f %.1f %.1f %.1f",
        shot.width, shot.height, left.r, left.g, left.b, left.a, right.r, right.g, right.b, right.a))
    print("saved: " .. tostring(#CGameUtils.ReadBinaryFile(shotDir .. "/scene.png") > 0))

    -- A camera that does not draw the canvas's layer sees nothing there.
    cam.cullingMask = CGameUtils.MergeLayer({ 0 })
    local culled = CGameUtils.ScreenShot(cam, Rect.new(0, 0, 40, 30), shotDir, "culled.png")
    print(string.format("culled: left alpha %.1f", culled:GetPixel(5, 5).a))
end

local frames = 0
function luaMain:update()
    frames = frames + 1
    if frames == 2 then
        screenshots(Camera.main)
        luaMain.world:Destroy()
    elseif frames == 3 then
        print("after destroying: main camera " .. tostring(Camera.main) .. ", centre " .. describe(cast(0, 0, 0)))
        Application.Quit()
    end
end
