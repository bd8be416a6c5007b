// Script binding of CFrameworkUtils: paths, the local version and digests, all static.
#include "app/AppBindings.h"
#include "app/CFrameworkUtils.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::detail {

void RegisterCFrameworkUtilsBinding(lua::LuaState& state) {
    lua::Class<CFrameworkUtils>(state, "CFrameworkUtils")
        .Static("ExternalResPath", &CFrameworkUtils::ExternalResPath)
        .Static("AppContentPath", &CFrameworkUtils::AppContentPath)
        .StaticProperty("LuaPath", &CFrameworkUtils::LuaPath)
        .Static("GetPlatform", &CFrameworkUtils::GetPlatform)
        .Static("GetLocalVersion", &CFrameworkUtils::GetLocalVersion)
        .Static("Md5file", &CFrameworkUtils::Md5file)
        .Static("LenOfFile", &CFrameworkUtils::LenOfFile)
        .Static("Md5", &CFrameworkUtils::Md5)
        .Static("HashToMD5Hex", &CFrameworkUtils::HashToMD5Hex);
}

}  // namespace vantrel::detail
