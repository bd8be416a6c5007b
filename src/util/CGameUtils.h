// Static services for the scripts: native calls, the application host's request routines and
// alert dialog, calls back into the scripts by module and function name, device and network
// facts, time, files and byte conversions, textures and a transparent screenshot, touch and
// physics queries, and web requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "util/CRayCastHit.h"

namespace vantrel::engine {
class Camera;
class Material;
class SceneObject;
class Texture2D;
class WebRequest;
struct Sprite;
}  // namespace vantrel::engine

namespace vantrel::lua {
class LuaFunction;
class LuaValue;
}  // namespace vantrel::lua

namespace vantrel::util {

/// @brief Static utilities shared by the host and the scripts.
class CGameUtils {
  public:
    /// @brief Request headers as the scripts pass them (name to value).
    using Headers = std::map<std::string, std::string>;

    /// @brief Calls the static Java method `funcName` of `className`, with no argument when
    /// `param` is empty, else with `param` as its one string argument; no result.
    static void CallNativeFunction(const std::string& className, const std::string& funcName,
                                   const std::optional<std::string>& param);
    /// @brief The same for a Java method that returns a string; returns that string.
    static std::string CallNativeFunction2(const std::string& className,
                                           const std::string& funcName,
                                           const std::optional<std::string>& param);

    /// @brief Starts `CApp::GetServerTime` on the live application host.
    /// @throws std::runtime_error when no host runs yet.
    static void GetServerTime(const std::string& url, const std::string& jsonData,
                              const Headers& headers, const lua::LuaFunction& luaFunc);
    /// @brief Starts `CApp::DowloadGlobalCfg` (stall watchdog) on the live application host.
    /// @throws std::runtime_error when no host runs yet.
    static void DowloadGlobalCfg(const std::string& url, const std::string& jsonData,
                                 const Headers& headers, const lua::LuaFunction& luaFunc);
    /// @brief `CApp::ShowAlertDialog` on the live application host.
    static void ShowAlertDialog(const std::string& title, const std::string& message,
                                const std::string& confirmText, const std::string& cancelText);
    /// @brief Calls the global script function `module.func` (every "(Clone)" removed) with one
    /// array argument; its first result as an array, or nothing when there is no such function.
    static std::optional<std::vector<lua::LuaValue>> CallMethod(
        const std::string& module, const std::string& func, const std::vector<lua::LuaValue>& args);

    /// @brief The text of the activity's "NativeGetUUID"; a native failure reaches the caller.
    static std::string DeviceID();
    /// @brief The text of the activity's "getIPhoneNotchScreenHeight"; a native failure reaches
    /// the caller.
    static std::string GetIPhoneNotchScreenHeight();
    /// @brief Vibrates for `t`: "SetVibrator" of the device utility class with `t` in decimal.
    static void NativeShake(int t);
    /// @brief Opens `address` with the system's URL handler; the native journal records it.
    static void OpenURL(const std::string& address);

    /// @brief The internet is reachable through a local area network (Wi-Fi or cable).
    static bool IsWifi();
    /// @brief The internet is reachable in any way.
    static bool NetAvailable();
    /// @brief The engine's code of the device language.
    static int GetSystemLanguage();
    /// @brief Always "ANDROID".
    static std::string getPlatform();
    /// @brief The text form of the last IPv4 unicast address of the interfaces, or "".
    static std::string GetClientIP();
    /// @brief Whole seconds since 1970-01-01 00:00 UTC, as a 32-bit signed integer.
    static std::int32_t GetTimeStamp();

    /// @brief The first touch began or moved in this frame over a UI element, and `go` is
    /// empty or the event system's selected object.
    static bool IsTouchOnUI(const engine::SceneObject* go);

    /// @brief The whole text of a file; throws std::runtime_error when it cannot be read.
    static std::string GetFileText(const std::string& path);
    /// @brief Creates `folderPath` when missing and writes `bytes` to `folderPath/fileName`,
    /// replacing any file there; throws std::runtime_error on a file error.
    static void SaveFile(std::span<const std::uint8_t> bytes, const std::string& folderPath,
                         const std::string& fileName);
    /// @brief Every byte of the file: empty when it cannot be opened, the bytes read so far
    /// when a read fails midway.
    static std::vector<std::uint8_t> ReadBinaryFile(const std::string& filePath);
    /// @brief `length` bytes of `defaultValue`; throws std::invalid_argument when negative.
    static std::vector<std::uint8_t> CreateByteArray(int length, std::uint8_t defaultValue);
    /// @brief UTF-16 little-endian bytes without a byte order mark.
    static std::vector<std::uint8_t> StringTotBytes(const std::string& str);
    /// @brief UTF-16 little-endian bytes decoded: an unpaired surrogate, and a last byte
    /// without its partner, each become U+FFFD.
    static std::string BytesToString(std::span<const std::uint8_t> bytes);

    /// @brief The mask with bit `a[i] mod 32` set for every entry; throws
    /// std::invalid_argument when `a` is empty.
    static std::int32_t MergeLayer(std::span<const int> a);
    /// @brief `dir` reflected on the plane with normal `normal`.
    static engine::Vector3 Reflect(engine::Vector3 dir, engine::Vector3 normal);
    /// @brief Ignores (or again considers) collisions between two layers.
    static void SetLayerCollision(int layer1, int layer2, bool isIgnore);
    /// @brief Makes `mat` the scene's sky box.
    static void SetSkyBox(std::shared_ptr<engine::Material> mat);

    /// @brief Casts `ray` up to `distance` against the default layers; `ret` filled by
    /// CRayCastHit::Filled.
    static CRayCastHit Raycast(const engine::Ray& ray, CRayCastHit ret, float distance);
    /// @brief The same from `startPosition` along `direction`, without a distance limit.
    static CRayCastHit RaycastByPostion(engine::Vector3 startPosition, engine::Vector3 direction,
                                        CRayCastHit ret);

    /// @brief A sprite over the whole of `t` with its pivot at the lower left corner.
    static std::shared_ptr<engine::Sprite> TransToSprite(std::shared_ptr<engine::Texture2D> t);
    /// @brief A `width` × `height` texture into which the PNG or JPEG `bytes` are decoded
    /// (taking the image's own size); the blank texture, with an error line, when they are
    /// not a readable image or too large. Throws std::invalid_argument for a size outside
    /// 0..8192.
    static std::shared_ptr<engine::Texture2D> BytesToTextre2D(std::span<const std::uint8_t> bytes,
                                                              int width, int height);
    /// @brief Captures `rect` (screen pixels) of what `gameCamera` draws with a transparent
    /// background, saves it as PNG to `folderPath/fileName` and returns it.
    static std::shared_ptr<engine::Texture2D> ScreenShot(engine::Camera& gameCamera,
                                                         engine::Rect rect,
                                                         const std::string& folderPath,
                                                         const std::string& fileName);

    /// @brief Starts and returns a POST of `jsonData` (UTF-8) when it is not "", else a GET,
    /// with `headers`.
    static std::shared_ptr<engine::WebRequest> GetWWW(const std::string& url,
                                                      const std::string& jsonData,
                                                      const Headers& headers);
};

}  // namespace vantrel::util
