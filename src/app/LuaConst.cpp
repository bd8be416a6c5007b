// Script paths derived from the engine's persistent data path.
#include "app/LuaConst.h"

#include "app/AppConst.h"
#include "platform/engine/Application.h"

namespace vantrel::app {

std::string LuaConst::luaResDir() {
    if (!AppConst::DevelopmentResDir.empty()) {
        return AppConst::DevelopmentResDir + "/lua";
    }
    return engine::Application::facts().persistentDataPath + "/" + AppConst::AppNameLower() +
           "/lua";
}

std::string LuaConst::debuggerDir() {
    return luaResDir() + "/mobdebug/";
}

}  // namespace vantrel::app
