// Receiver of generic native messages.
#include "sdk/CSDKManager.h"

#include <vector>

#include "platform/engine/Log.h"

namespace vantrel {

lua::LuaTable CSDKManager::luaTable;

namespace {

std::vector<std::string> SplitAtBars(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        pieces.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) {
            return pieces;
        }
        start = bar + 1;
    }
}

}  // namespace

void CSDKManager::Init(const lua::LuaTable& lt) {
    luaTable = lt;
    engine::Log::Info("Pelko: SDKManagerInit....");
}

void CSDKManager::ListenCallBack(const std::string& param) {
    const std::vector<std::string> pieces = SplitAtBars(param);
    const std::string& name = pieces.front();
    const lua::LuaFunction function = luaTable.GetFunction(name);
    if (!function) {
        engine::Log::Error("Pelko: luaFunction(" + name + ") is null");
        return;
    }
    // Pieces after the second are dropped; a message without a bar passes no argument.
    if (pieces.size() > 1) {
        function.Call(luaTable, pieces[1]);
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

}  // namespace vantrel
