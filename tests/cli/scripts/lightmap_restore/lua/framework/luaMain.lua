-- Lightmaps carried by templates: copies of a merging piece share one copy of its lightmaps, a
-- replacing room swaps the scene's whole set, and a room without renderer records changes
-- nothing.
luaMain = {}

local function set()
    local names = {}
    for i = 0, LightmapSettings.count - 1 do
        local dir = LightmapSettings.GetDirection(i)
        names[#names + 1] = LightmapSettings.GetColor(i).name .. "/" .. (dir and dir.name or "-")
    end
    return table.concat(names, " ") .. " mode " .. LightmapSettings.lightmapsMode
end

local function placement(root, path)
    local r = root:Find(path):GetComponent("MeshRenderer")
    return string.format("%s %d (%.2f %.2f %.2f %.2f)", path, r.lightmapIndex, r.lightmapScale.x,
        r.lightmapScale.y, r.lightmapOffset.x, r.lightmapOffset.y)
end

function luaMain:start()
    local dir = CFrameworkUtils.ExternalResPath() .. "lua/pieces/"
    local piece = UiTemplate.LoadFile(dir .. "piece.json")
    local first = piece:Instantiate(nil)
    local second = piece:Instantiate(nil)
    print("two pieces: " .. set())
    print("first: " .. placement(first, "Rock") .. ", " .. placement(first, "Rock/Stone"))
    print("second: " .. placement(second, "Rock") .. ", " .. placement(second, "Rock/Stone"))

    local room = UiTemplate.LoadFile(dir .. "room.json"):Instantiate(nil)
    print("room: " .. set() .. "; " .. placement(room, "Floor") .. "; first still " .. placement(first, "Rock"))

    UiTemplate.LoadFile(dir .. "bare.json"):Instantiate(nil)
    print("bare room: " .. set())

    piece:Instantiate(nil)
    print("third piece: " .. set())

    -- The same from a script: records read back and written, the merge run again by hand.
    local data = first:GetComponent("TemplateLightmapData")
    local infos = data.m_RendererInfo
    print(string.format("records %d, first %s %d {%s}", #infos, infos[1].renderer.sceneObject.name,
        infos[1].lightmapIndex, table.concat(infos[1].lightmapOffsetScale, ", ")))
    infos[2].lightmapIndex = 1
    data.m_RendererInfo = infos
    data:Apply()
    print("applied: " .. placement(first, "Rock/Stone") .. ", set " .. LightmapSettings.count)
    Application.Quit()
end
