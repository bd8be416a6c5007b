// Script binding of CGameUtils (static members only).
#include "platform/engine/Camera.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/WebRequest.h"
#include "platform/lua/LuaClass.h"
#include "util/CGameUtils.h"
#include "util/UtilBindings.h"

namespace vantrel::util::detail {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Utils = lua::Class<CGameUtils>;

// Exposes the static functions of CGameUtils to Lua as one class. A single entry function adds the
// native bridge, the host requests and the module call, then passes the same builder to three
// helpers for the device, file and scene members. Many entries bind the C++ function directly;
// lambdas step in where an argument type must be adapted, an argument left out or a result
// wrapped. A name registered twice forms an overload, told apart by its arguments. Ray casts end
// in this helper, which moves the hit record into a new shared object for the push.
lua::FreshObject<CRayCastHit> Fresh(CRayCastHit hit) {
    return {std::make_shared<CRayCastHit>(std::move(hit))};
}

// The two ObjToGameObject entries together work as a type test: the first returns a scene object
// as it came, the second accepts any Lua value and returns an empty pointer, which the script sees
// as nil instead of an argument error. ToLong does its work through its parameter type alone,
// since the value passes through std::int64_t on the way in and out.
void RegisterDeviceMembers(Utils& utils) {
    // Each Doc call describes the entry registered just before it, so a new member and its Doc
    // have to stay next to each other. IsWifi and NetAvailable are static properties: scripts read
    // them without call brackets, unlike the functions around them.
    utils.Static("DeviceID", &CGameUtils::DeviceID)
        .Doc("The device identifier from the native side; a native failure is raised.")
        .Static("GetIPhoneNotchScreenHeight", &CGameUtils::GetIPhoneNotchScreenHeight)
        .Doc("The screen notch's height as the native side's text; a native failure is raised.")
        .Static("NativeShake", &CGameUtils::NativeShake)
        .Doc("Vibrates: the native \"SetVibrator\" with `t` in decimal.", "t")
        .Static("OpenURL", &CGameUtils::OpenURL)
        .Doc("Opens `address` with the system's URL handler.", "address")
        .StaticProperty("IsWifi", &CGameUtils::IsWifi)
        .Doc("True when the internet is reachable through a local network (Wi-Fi or cable).")
        .StaticProperty("NetAvailable", &CGameUtils::NetAvailable)
        .Doc("True when the internet is reachable in any way.")
        .Static("GetSystemLanguage", &CGameUtils::GetSystemLanguage)
        .Doc("The engine's code of the device language (English 1, Chinese 2, ...).")
        .Static("getPlatform", &CGameUtils::getPlatform)
        .Doc("Always \"ANDROID\".")
        .Static("GetClientIP", &CGameUtils::GetClientIP)
        .Doc("The last IPv4 address of the network interfaces, or \"\".")
        .Static("GetTimeStamp", &CGameUtils::GetTimeStamp)
        .Doc("Whole seconds since 1970-01-01 00:00 UTC.")
        .Static("ToLong", [](std::int64_t l) { return l; })
        .Doc("`l` unchanged (a 64-bit integer handed to the host and back).", "l")
        .Static("ObjToGameObject",
                [](const std::shared_ptr<engine::SceneObject>& obj) { return obj; })
        .Doc("`obj` when it is a scene object, else nil.", "obj")
        .Static("ObjToGameObject",
                [](const lua::LuaValue&) { return std::shared_ptr<engine::SceneObject>(); });
}

// Two pairs of text and byte forms meet here and must not be mixed. StringToByteArray copies the
// string's own bytes, so "A" gives the single byte 41 (hex), while StringTotBytes gives 41 00.
// BytesToString reverses only the second form; handed the single byte 41, it sees a lone last byte
// and returns U+FFFD.
void RegisterFileMembers(Utils& utils) {
    utils.Static("GetFileText", &CGameUtils::GetFileText)
        .Doc("The whole text of a file; an error when it cannot be read.", "path")
        .Static("SaveFile",
                [](const Bytes& bytes, const std::string& folderPath, const std::string& fileName) {
                    // Nothing is returned to the script, so success is silent and a failed write
                    // shows only as a raised error.
                    CGameUtils::SaveFile(bytes, folderPath, fileName);
                })
        .Doc(
            "Writes `bytes` to `folderPath/fileName` (the folder made when missing), replacing "
            "any file; an error when it cannot be written.",
            "bytes, folderPath, fileName")
        .Static("ReadBinaryFile", &CGameUtils::ReadBinaryFile)
        .Doc(
            "Every byte of a file; \"\" when it cannot be opened, the bytes read before a "
            "failure midway.",
            "filePath")
        .Static("CreateByteArray", &CGameUtils::CreateByteArray)
        .Doc("`length` bytes of `defaultValue`.", "length, defaultValue")
        .Static("StringToByteArray",
                [](const std::string& str) { return Bytes(str.begin(), str.end()); })
        .Doc("The UTF-8 bytes of `str`.", "str")
        .Static("StringTotBytes", &CGameUtils::StringTotBytes)
        .Doc("The UTF-16 little-endian bytes of `str`, without a byte order mark.", "str")
        .Static("BytesToString",
                [](const Bytes& bytes) { return CGameUtils::BytesToString(bytes); })
        .Doc(
            "UTF-16 little-endian bytes as text; unpaired surrogates and a lone last byte "
            "become U+FFFD.",
            "bytes");
}

// Members that need the running scene, its physics or its textures. MergeLayer sets one bit per
// listed layer: {0, 35} gives 1 | 8 = 9, because 35 modulo 32 is 3.
void RegisterSceneMembers(Utils& utils) {
    // The default lets a script leave out `go`; the null pointer then means that the touch test is
    // not tied to a selected object.
    utils
        .Static(
            "IsTouchOnUI",
            [](const engine::SceneObject* go) { return CGameUtils::IsTouchOnUI(go); },
            lua::Defaults(nullptr))
        .Doc(
            "True when the first touch began or moved in this frame over a UI element and `go` "
            "is nil or the selected object.",
            "go")
        .Static("MergeLayer", [](const std::vector<int>& a) { return CGameUtils::MergeLayer(a); })
        .Doc("The bit mask of the layers in `a` (each taken modulo 32); `a` holds one or more.",
             "a")
        .Static("Reflect", &CGameUtils::Reflect)
        .Doc("`dir` reflected on the plane with normal `normal`.", "dir, normal")
        .Static("SetLayerCollision", &CGameUtils::SetLayerCollision)
        .Doc("Ignores (true) or again considers (false) collisions between two layers.",
             "layer1, layer2, isIgnore")
        .Static("SetSkyBox", &CGameUtils::SetSkyBox)
        .Doc("Makes `mat` the scene's sky box.", "mat")
        // Each cast hands the scripts a new record: pushed without an identity-cache entry.
        .Static("Raycast",
                [](const engine::Ray& ray, const CRayCastHit& ret, float distance) {
                    // The script's record comes in as const and the filled one goes out as another
                    // object. A script therefore has to use the return value; the record it passed
                    // in keeps its old `isHit` and `point`.
                    return Fresh(CGameUtils::Raycast(ray, ret, distance));
                })
        .Doc(
            "Casts `ray` up to `distance` against the default layers; a copy of `ret` filled "
            "on a hit, with only `isHit` false on a miss.",
            "ray, ret, distance")
        .Static(
            "RaycastByPostion",
            [](engine::Vector3 starPosition, engine::Vector3 direction, const CRayCastHit& ret) {
                // Wrapped in the same way as the cast above, so two casts given the same `ret`
                // yield two independent records.
                return Fresh(CGameUtils::RaycastByPostion(starPosition, direction, ret));
            })
        .Doc("The same from `starPosition` along `direction`, without a distance limit.",
             "starPosition, direction, ret")
        .Static("TransToSprite", &CGameUtils::TransToSprite)
        .Doc("A sprite over the whole texture with its pivot at the lower left.", "t")
        .Static("BytesToTextre2D",
                [](const Bytes& bytes, int width, int height) {
                    // The size arguments show in the result only when decoding fails: a readable
                    // 64 × 32 image passed with 10 and 10 still gives a 64 × 32 texture.
                    return CGameUtils::BytesToTextre2D(bytes, width, height);
                })
        .Doc(
            "A texture decoded from PNG or JPEG bytes (the image's own size); the blank "
            "`width` × `height` texture when they are no readable image.",
            "bytes, width, height")
        .Static("ScreenShot", &CGameUtils::ScreenShot)
        .Doc(
            "`rect` (screen pixels) of what `gameCamera` draws, with a transparent "
            "background; saved as PNG to `folderPath/fileName` and returned.",
            "gameCamera, rect, folderPath, fileName")
        .Static("GetWWW", &CGameUtils::GetWWW)
        .Doc(
            "Starts and returns a web request: a POST of `jsonData` when it is not \"\", "
            "else a GET; `headers` maps names to values.",
            "url, jsonData, headers");
}

}  // namespace

// Creates the builder once and keeps it for the whole function, so that the members added here and
// those added by the helpers land in the same script class.
void RegisterCGameUtilsBinding(lua::LuaState& state) {
    // Without a third argument the Java method is called without one; nil does the same.
    Utils utils(state, "CGameUtils");
    // The two-argument lambdas and the directly bound three-argument functions share a name, which
    // is how `param` becomes optional for scripts. Only the first of each pair carries a Doc text,
    // and that text covers both forms.
    utils
        .Doc(
            "Game utilities: the native bridge, the host's request routines and calls into "
            "the scripts by module and function name.")
        .Static("CallNativeFunction",
                [](const std::string& className, const std::string& funcName) {
                    // An empty optional means no argument at all, so this form suits a Java method
                    // without parameters.
                    CGameUtils::CallNativeFunction(className, funcName, std::nullopt);
                })
        .Doc(
            "Calls the static Java method `funcName` of `className`; without `param` (or with "
            "nil) no argument is passed.",
            "className, funcName")
        .Static("CallNativeFunction", &CGameUtils::CallNativeFunction)
        .Static("CallNativeFunction2",
                [](const std::string& className, const std::string& funcName) {
                    // The return matters here: it carries the Java method's string back to the
                    // script, while the lambda for CallNativeFunction has nothing to hand on.
                    return CGameUtils::CallNativeFunction2(className, funcName, std::nullopt);
                })
        .Doc("The same for a Java method that returns a string; returns that string.",
             "className, funcName")
        .Static("CallNativeFunction2", &CGameUtils::CallNativeFunction2)
        .Static("GetServerTime", &CGameUtils::GetServerTime)
        .Doc(
            "`CApp.Inst:GetServerTime(...)`: POSTs `jsonData` and calls `luaFunc` once with "
            "the reply or \"\"; an error while no host runs.",
            "url, jsonData, headers, luaFunc")
        .Static("DowloadGlobalCfg", &CGameUtils::DowloadGlobalCfg)
        .Doc(
            "`CApp.Inst:DowloadGlobalCfg(...)`: GET or POST under a 20-second stall "
            "watchdog; calls `luaFunc` once with the reply or \"\"; an error while no host "
            "runs.",
            "url, jsonData, headers, luaFunc")
        .Static("ShowAlertDialog", &CGameUtils::ShowAlertDialog)
        .Doc("`CApp.Inst:ShowAlertDialog(...)`.", "title, message, confirmText, cancelText")
        .Static("CallMethod", &CGameUtils::CallMethod)
        .Doc(
            "Calls the global function `module.func` (every \"(Clone)\" removed) with `args` "
            "as its one argument; its first result as an array, or nil.",
            "module, func, args");
    // The helpers take the builder by reference and extend the class described above. They share
    // no member name with each other or with the entries above, so no overload is spread over
    // several functions.
    RegisterDeviceMembers(utils);
    RegisterFileMembers(utils);
    RegisterSceneMembers(utils);
}

}  // namespace vantrel::util::detail
