// Script binding of CFrameworkUtils: paths, the local version and digests, all static.
#include "app/AppBindings.h"
#include "app/CFrameworkUtils.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::app::detail {

// Publishes the path, version and digest helpers to scripts as the class CFrameworkUtils.
// Everything is bound statically, so a script needs no object. Errors thrown by the C++ functions,
// such as a missing version.txt, are part of what callers must expect.
void RegisterCFrameworkUtilsBinding(lua::LuaState& state) {
    // LuaPath is the one StaticProperty: scripts read it without parentheses, while the other
    // entries are called. Turning an entry from one form into the other breaks the scripts that
    // use it. Each Doc belongs to the entry before it.
    lua::Class<CFrameworkUtils>(state, "CFrameworkUtils")
        .Doc("Framework paths and file utilities.")
        .Static("ExternalResPath", &CFrameworkUtils::ExternalResPath)
        .Doc("The data directory (with `true` on a desktop platform, the development folder).",
             "isDebug")
        .Static("AppContentPath", &CFrameworkUtils::AppContentPath)
        .Doc("The packaged resources of the installed app.")
        .StaticProperty("LuaPath", &CFrameworkUtils::LuaPath)
        .Doc("The script directory below the data directory.")
        .Static("GetPlatform", &CFrameworkUtils::GetPlatform)
        .Doc("The platform number (12).")
        .Static("GetLocalVersion", &CFrameworkUtils::GetLocalVersion)
        .Doc(
            "The data directory's `version.txt` without line breaks, trimmed; an error when it "
            "is missing.")
        .Static("Md5file", &CFrameworkUtils::Md5file)
        .Doc(
            "MD5 of the file's bytes, 32 lower-case hex digits; errors read "
            "\"md5file() fail, error:...\".",
            "file")
        .Static("LenOfFile", &CFrameworkUtils::LenOfFile)
        .Doc("The file's length in bytes; an error when it is missing.", "file")
        .Static("Md5", &CFrameworkUtils::Md5)
        .Doc("MD5 of the string's bytes, 32 lower-case hex digits.", "source")
        .Static("HashToMD5Hex", &CFrameworkUtils::HashToMD5Hex)
        .Doc("MD5 of the string's bytes, 32 lower-case hex digits (the same as `Md5`).",
             "sourceStr");
}

}  // namespace vantrel::app::detail
