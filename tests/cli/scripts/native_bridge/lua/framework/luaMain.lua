-- Native calls made by the scripts and messages from the native side to the host object.
luaMain = {}

function luaMain:start()
    CGameUtils.ShowAlertDialog("A", "B", "OK", "Cancel")
    CGameUtils.ShowAlertDialog("x,y", "m", "c", "d")
    CGameUtils.CallNativeFunction("com.example.Native", "noArg")
    CGameUtils.CallNativeFunction("com.example.Native", "emptyArg", "")
    print("uuid " .. CGameUtils.CallNativeFunction2("com.example.Native", "NativeGetUUID"))
    local ok, err = pcall(CGameUtils.CallNativeFunction2, "com.example.Native", "broken")
    print("native failure reaches the script: " .. tostring(not ok and err:find("no device") ~= nil))
end
