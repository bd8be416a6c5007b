// Where the host's files live (data, package content, scripts), the local version and MD5 digests.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel::app {

/// @brief Static paths and file helpers used by the host and the scripts.
class CFrameworkUtils {
  public:
    /// @brief The data directory ("{persistent data path}/vantrel/", or in a development run
    /// `AppConst::DevelopmentResDir` + "/"); with `isDebug` on a desktop platform, the
    /// project's development resource folder instead.
    static std::string ExternalResPath(bool isDebug);
    /// @brief The read-only package content directory (a jar URL on Android), ending with "/".
    static std::string AppContentPath();
    /// @brief The script directory, `LuaConst::luaResDir()`.
    static std::string LuaPath();
    /// @brief Platform code for the scripts: always 12.
    static int GetPlatform();
    /// @brief The data directory's version.txt with every line break removed and trimmed.
    /// @throws std::runtime_error when the file cannot be read.
    static std::string GetLocalVersion();
    /// @brief MD5 of a file's bytes as 32 lower-case hex digits.
    /// @throws std::runtime_error "md5file() fail, error:..." on any failure.
    static std::string Md5file(const std::string& file);
    /// @brief Length of a file in bytes. @throws std::runtime_error when it cannot be read.
    static std::int64_t LenOfFile(const std::string& file);
    /// @brief MD5 of the string's UTF-8 bytes as 32 lower-case hex digits.
    static std::string Md5(const std::string& source);
    /// @brief The same digest as `Md5`.
    static std::string HashToMD5Hex(const std::string& sourceStr);
};

}  // namespace vantrel::app
