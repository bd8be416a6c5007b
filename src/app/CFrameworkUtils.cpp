// Framework paths, the local resource version and file digests.
#include "app/CFrameworkUtils.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/AppConst.h"
#include "app/LuaConst.h"
#include "app/Md5Digest.h"
#include "platform/engine/Application.h"
#include "platform/engine/TextSplit.h"
#include "platform/engine/WholeFile.h"

namespace vantrel::app {
namespace {

using engine::Application;
using engine::RuntimePlatform;

// Builds the host's directory paths from the platform facts and reads version, size and digest of
// files. ExternalResPath and AppContentPath end with "/", so a file name can be appended directly,
// as GetLocalVersion does with version.txt. Files that cannot be opened or measured are reported
// as std::runtime_error, with the file name and the system's reason in the message.
std::ifstream OpenOrThrow(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Could not open file '" + file + "': " + std::strerror(errno));
    }
    return in;
}

}  // namespace

std::string CFrameworkUtils::ExternalResPath(bool isDebug) {
    const auto& facts = Application::facts();
    const bool mobile =
        facts.platform == RuntimePlatform::Android || facts.platform == RuntimePlatform::IOS;
    // This case comes before DevelopmentResDir and is ignored on phones. The path climbs two
    // levels: a dataPath of "/p/game/Data" leads to "/p/resource/Android/StreamingAssets/".
    if (isDebug && !mobile) {
        return facts.dataPath + "/../../resource/Android/StreamingAssets/";
    }
    if (!AppConst::DevelopmentResDir.empty()) {
        return AppConst::DevelopmentResDir + "/";
    }
    return facts.persistentDataPath + "/" + AppConst::AppNameLower() + "/";
}

std::string CFrameworkUtils::AppContentPath() {
    const auto& facts = Application::facts();
    switch (facts.platform) {
        case RuntimePlatform::Android:
            return "jar:file://" + facts.dataPath + "!/assets/";
        case RuntimePlatform::IOS:
            return facts.dataPath + "/Raw/";
        case RuntimePlatform::Desktop:
            break;
    }
    return facts.dataPath + "/StreamingAssets/";
}

std::string CFrameworkUtils::LuaPath() {
    return LuaConst::luaResDir();
}

int CFrameworkUtils::GetPlatform() {
    return 12;
}

std::string CFrameworkUtils::GetLocalVersion() {
    const std::string file = ExternalResPath(false) + "version.txt";
    std::string text;
    try {
        text = engine::ReadWholeFile(file);
    } catch (const std::filesystem::filesystem_error& e) {
        // Rethrown so that the message has the same form as the one from OpenOrThrow.
        throw std::runtime_error("Could not open file '" + file + "': " + e.code().message());
    }
    // Files saved by some editors begin with a UTF-8 byte order mark.
    std::string version(engine::SkipUtf8Bom(text));
    // Breaks inside the text go too, not only those at the end: "1.2", a line break and "3" become
    // "1.23".
    std::erase_if(version, [](char c) { return c == '\n' || c == '\r'; });
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(version.begin(), version.end(), isSpace);
    // base() turns the reverse position into one past the last non-space character. For "  1.0.3 "
    // the range is 2 to 7. In a blank text first is the end and last the beginning, so the test
    // below yields an empty string.
    const auto last = std::find_if_not(version.rbegin(), version.rend(), isSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string CFrameworkUtils::Md5file(const std::string& file) {
    try {
        // Opened inside the try block, so a file that cannot be opened gets the "md5file() fail"
        // prefix as well.
        std::ifstream in = OpenOrThrow(file);
        return Md5Hex(in);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("md5file() fail, error:") + e.what());
    }
}

std::int64_t CFrameworkUtils::LenOfFile(const std::string& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // With an error code file_size does not throw, and its result means nothing on failure, so ec
    // is tested before size is used.
    if (ec) {
        throw std::runtime_error("Could not find file '" + file + "': " + ec.message());
    }
    return static_cast<std::int64_t>(size);
}

std::string CFrameworkUtils::HashToMD5Hex(const std::string& sourceStr) {
    return Md5Hex(sourceStr);
}

// MD5 always gives 16 bytes, so the 32-digit text needs no padding.
std::string CFrameworkUtils::Md5(const std::string& source) {
    return Md5Hex(source);
}

}  // namespace vantrel::app
