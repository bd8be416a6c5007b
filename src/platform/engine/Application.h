// Device and application facts: what the phone reports about itself (platform, model, system
// language, reachability), the installed app's version and data paths, and the application
// settings the host changes (background running, sleep time-out). The runner sets the facts
// from its options; everything has a sensible desktop default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::engine {

/// @brief The platform the app runs on.
enum class RuntimePlatform { Android, IOS, Desktop };

/// @brief The device's system language. The codes are this engine's own and stable.
enum class SystemLanguage {
    Unknown = 0,
    English = 1,
    Chinese = 2,
    ChineseSimplified = 3,
    ChineseTraditional = 4,
    Indonesian = 5,
    Japanese = 6,
    Korean = 7,
    Spanish = 8,
    French = 9,
    German = 10,
    Italian = 11,
    Portuguese = 12,
    Russian = 13,
    Arabic = 14,
    Thai = 15,
    Vietnamese = 16,
    Turkish = 17,
    Dutch = 18,
    Polish = 19,
};

/// @brief How the internet can be reached.
enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalAreaNetwork };

/// @brief The language named `name` ("ChineseSimplified", case-insensitive), if any.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
/// @brief The name of a language ("ChineseSimplified").
std::string_view SystemLanguageName(SystemLanguage language);
/// @brief "android", "ios" or "desktop" to a platform.
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);
std::string_view RuntimePlatformName(RuntimePlatform platform);
/// @brief "none", "carrier" or "lan" to a reachability.
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view name);

/// @brief What the device and the installed app report; the runner fills it in.
struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::string deviceModel = "Desktop";
    std::string deviceUniqueIdentifier = "vantrel-device";
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    /// @brief The installed app's version (the store version).
    std::string version = "1.0.0";
    /// @brief Writable per-app directory, without a trailing '/'.
    std::string persistentDataPath = "/tmp/vantrel/persistent";
    /// @brief The installed app: a directory, or on Android the package archive's path.
    std::string dataPath = "/tmp/vantrel/data";
    int screenWidth = 1280;
    int screenHeight = 720;
};

/// @brief The application: its facts, settings the host changes, quit and URL requests.
class Application {
  public:
    /// @brief The facts of this run (mutable: the runner and tests set them).
    static DeviceFacts& facts();

    static bool runInBackground();
    static void SetRunInBackground(bool on);
    /// @brief Seconds until the screen dims; -1 means never, -2 the system setting (default).
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    /// @brief Asks the runner to end the app after this frame; the process then exits with
    /// `exitCode` (the latest request's code counts).
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    /// @brief The exit code of the latest quit request, 0 without one.
    static int exitCode();
    /// @brief Opens a URL in the system browser: recorded and logged as "open URL: <url>".
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();

  private:
    friend class Engine;
    static void Reset();
};

}  // namespace vantrel::engine
