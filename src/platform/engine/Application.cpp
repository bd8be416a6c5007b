// Device and application facts, the quit request and opened URLs.
#include "platform/engine/Application.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/engine/Log.h"

namespace vantrel::engine {
namespace {

// Keeps the process-wide application state and translates its enums to and from text. The static
// methods of Application read and write one shared instance reached through State(), and they only
// record: a quit request or an opened URL is stored here for other code to query. Name lookups in
// both directions walk small constant tables through ByName and NameOf.
struct AppState {
    DeviceFacts facts;
    bool runInBackground = false;
    int sleepTimeout = -2;
    bool quit = false;
    int exitCode = 0;
    std::vector<std::string> urls;
};

// Built on first use, so code that runs during static initialisation can call it too. The object
// itself is never replaced, which keeps references from facts() and openedUrls() valid for the
// rest of the run.
AppState& State() {
    static AppState state;
    return state;
}

// The size test comes first because std::equal takes only the start of `b` and would read past a
// shorter one. The casts matter since std::tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Unknown must stay in the first row, as NameOf falls back to it. The array size has to follow the
// row count: too few rows still compile and leave blank entries at the end.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 20> kLanguages{{
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::Polish, "Polish"},
}};

// The first row doubles as the fallback of NameOf, so a value outside the enum is named "android".
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 3> kPlatforms{{
    {RuntimePlatform::Android, "android"},
    {RuntimePlatform::IOS, "ios"},
    {RuntimePlatform::Desktop, "desktop"},
}};

constexpr std::array<std::pair<NetworkReachability, std::string_view>, 3> kReachability{{
    {NetworkReachability::NotReachable, "none"},
    {NetworkReachability::ViaCarrier, "carrier"},
    {NetworkReachability::ViaLocalAreaNetwork, "lan"},
}};

// Compares whole names, ignoring case: "chinese" finds Chinese and not ChineseSimplified. An
// unmatched name gives an empty result instead of a default.
template <class E, std::size_t N>
std::optional<E> ByName(const std::array<std::pair<E, std::string_view>, N>& table,
                        std::string_view name) {
    for (const auto& [value, text] : table) {
        if (SameText(text, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// The returned view points at a string literal, so callers may keep it.
template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [v, text] : table) {
        if (v == value) {
            return text;
        }
    }
    return table.front().second;
}

}  // namespace

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    return ByName(kLanguages, name);
}

std::string_view SystemLanguageName(SystemLanguage language) {
    return NameOf(kLanguages, language);
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
    return ByName(kPlatforms, name);
}

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    return NameOf(kPlatforms, platform);
}

std::optional<NetworkReachability> ParseNetworkReachability(std::string_view name) {
    return ByName(kReachability, name);
}

DeviceFacts& Application::facts() {
    return State().facts;
}

bool Application::runInBackground() {
    return State().runInBackground;
}

void Application::SetRunInBackground(bool on) {
    State().runInBackground = on;
}

int Application::sleepTimeout() {
    return State().sleepTimeout;
}

void Application::SetSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
}

// A later call overwrites the code: Quit(3) followed by Quit() leaves 0. The flag stays set until
// Reset.
void Application::Quit(int exitCode) {
    State().quit = true;
    State().exitCode = exitCode;
}

bool Application::quitRequested() {
    return State().quit;
}

int Application::exitCode() {
    return State().exitCode;
}

void Application::OpenURL(std::string_view url) {
    // Stores a copy, so the caller's text need not outlive the call. Growth may move the elements,
    // so iterators into openedUrls() do not survive it.
    State().urls.emplace_back(url);
    Log::Info("open URL: " + std::string(url));
}

const std::vector<std::string>& Application::openedUrls() {
    return State().urls;
}

// Assigns fresh defaults into the same object: facts, settings, the quit request and recorded URLs
// all go back together.
void Application::Reset() {
    State() = AppState{};
}

}  // namespace vantrel::engine
