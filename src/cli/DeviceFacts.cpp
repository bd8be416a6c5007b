// The engine's device and application facts for a run of a package.
#include "cli/DeviceFacts.h"

#include "platform/engine/Application.h"

namespace vantrel::cli {

void SetDeviceFacts(const RunOptions& options, const Package& package, const std::string& platform,
                    const std::string& dataDir) {
    engine::DeviceFacts& facts = engine::Application::facts();
    facts.platform = *engine::ParseRuntimePlatform(platform);
    const auto language = engine::ParseSystemLanguage(options.language);
    if (!language) {
        throw UsageError("option --language: unknown language '" + options.language + "'");
    }
    facts.systemLanguage = *language;
    facts.deviceModel = options.deviceModel;
    facts.reachability = *engine::ParseNetworkReachability(options.reachability);
    facts.version = !options.appVersion.empty() ? options.appVersion : package.version;
    facts.persistentDataPath = dataDir;
    facts.dataPath = package.path;
    facts.screenWidth = options.screenWidth;
    facts.screenHeight = options.screenHeight;
}

}  // namespace vantrel::cli
