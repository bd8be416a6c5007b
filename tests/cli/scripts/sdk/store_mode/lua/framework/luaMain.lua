-- Store mode: login at once, payment and product list through the activity and its messages.
luaMain = {}
local t = {}

function t:initSDKResult(ok)
    print("initSDKResult " .. tostring(ok))
    CQxGameSDK.Login()
end
function t:loginResult(ok, uid)
    print("loginResult " .. tostring(ok) .. " [" .. uid .. "]")
    CQxGameSDK.GetProductListInfo("gem_1,gem_2")
    CQxGameSDK.Pay("gem_1", "order-1")
end
function t:productListInfoResult(list)
    print("productListInfoResult " .. tostring(list))
end
function t:payResult(receipt)
    print("payResult " .. tostring(receipt))
end

function luaMain:start()
    CQxGameSDK.InitSDK(t, false)
end
