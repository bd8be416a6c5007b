-- Reports the facts the runner gave the engine and the settings the host made on start-up.
luaMain = {}
function luaMain:start()
    print("platform desktop " .. tostring(Application.platform == RuntimePlatform.Desktop))
    print("version " .. Application.version)
    print("model " .. Application.deviceModel)
    print("background " .. tostring(Application.runInBackground))
    print("multitouch " .. tostring(Input.multiTouchEnabled))
    print("sleep " .. Screen.sleepTimeout)
    print("fps " .. Time.targetFrameRate)
end
