// Receiver of generic native messages.
#include "sdk/CSDKManager.h"

#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/TextSplit.h"

namespace vantrel::sdk {

lua::LuaTable CSDKManager::luaTable;

void CSDKManager::Init(const lua::LuaTable& lt) {
    luaTable = lt;
    engine::Log::Info("Pelko: SDKManagerInit....");
}

void CSDKManager::ListenCallBack(const std::string& param) {
    const std::vector<std::string_view> pieces = engine::SplitFields(param, '|');
    const std::string name(pieces.front());
    const lua::LuaFunction function = luaTable.GetFunction(name);
    if (!function) {
        engine::Log::Error("Pelko: luaFunction(" + name + ") is null");
        return;
    }
    // Pieces after the second are dropped; a message without a bar passes no argument.
    if (pieces.size() > 1) {
        function.Call(luaTable, std::string(pieces[1]));
    } else {
        function.Call(luaTable);
    }
}

bool CSDKManager::ReceiveMessage(std::string_view method, std::string_view arg) {
    if (method != "ListenCallBack") {
        return false;
    }
    ListenCallBack(std::string(arg));
    return true;
}

}  // namespace vantrel::sdk
