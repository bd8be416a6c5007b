// The resource manager's loads: asset bundles and files read through web requests.
#include "update/CResourceManager.h"

#include <stdexcept>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WebRequest.h"

namespace vantrel::update {
namespace {

/// @brief The manager that runs a load; the scripts may have replaced or destroyed it.
CResourceManager& Live() {
    // Checked at every load rather than once, because scripts can assign `inst` between loads. The
    // throw comes before a routine exists, so the caller gets the error directly and no callback
    // follows.
    if (engine::IsNull(CResourceManager::inst)) {
        throw std::logic_error("CResourceManager.inst is null");
    }
    return *CResourceManager::inst;
}

/// @brief Calls `fn(lt, result)` when the table is given, else `fn(result)`.
template <class R>
void CallBack(const lua::LuaFunction& fn, const lua::LuaTable& lt, const R& result) {
    if (lt) {
        fn.Call(lt, result);
    } else {
        fn.Call(result);
    }
}

}  // namespace

// `inst` is not assigned here: `Awake` does that when the component wakes. With a second call, the
// manager that woke last is the one the static loads use.
void CResourceManager::Init() {
    const auto object = engine::SceneObject::Create("CResourceManager");
    object->AddComponent<CResourceManager>();
    object->DontDestroyOnLoad();
}

void CResourceManager::Awake() {
    inst = std::static_pointer_cast<CResourceManager>(shared_from_this());
}

void CResourceManager::OnDestroy() {
    // An older manager being destroyed must not clear `inst` once it points to another one.
    if (inst.get() == this) {
        inst.reset();
    }
}

void CResourceManager::LoadResByAsync(const std::string& path, const lua::LuaFunction& luaFunc,
                                      const lua::LuaTable& lt) {
    // The bundle request reaches the scripts only through this function, whereas `LoadLocalImage`
    // can do without one because its record carries the result.
    if (!luaFunc) {
        throw std::invalid_argument("LoadResByAsync: luaFunc is required");
    }
    CResourceManager& manager = Live();
    manager.StartRoutine(manager.LoadFromFileByAsync(path, luaFunc, lt));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the `co_await`.
engine::Routine CResourceManager::LoadFromFileByAsync(std::string path, lua::LuaFunction luaFunc,
                                                      lua::LuaTable lt) {
    auto request = engine::AssetBundleRequest::LoadFromFileAsync(std::move(path));
    co_await engine::WaitFor(request);
    CallBack(luaFunc, lt, request);
}

void CResourceManager::LoadLocalImage(const std::shared_ptr<CLoadInfo>& loadInfo,
                                      const lua::LuaFunction& luaFunc, const lua::LuaTable& lt) {
    if (!loadInfo) {
        throw std::invalid_argument("LoadLocalImage: loadInfo is required");
    }
    CResourceManager& manager = Live();
    manager.StartRoutine(manager.LoadLocalImageByWWW(loadInfo, luaFunc, lt));
}

engine::Routine CResourceManager::LoadLocalImageByWWW(std::shared_ptr<CLoadInfo> loadInfo,
                                                      lua::LuaFunction luaFunc, lua::LuaTable lt) {
    auto request = engine::WebRequest::Get(loadInfo->filePath);
    request->Send();
    co_await engine::WaitFor(request);
    // On failure `bytes` keeps what it held before, so a reused record must be judged by `isError`
    // first.
    if (request->hasError()) {
        engine::Log::Error("Pelko " + loadInfo->filePath);
        engine::Log::Error("Pelko Load local image error : " + request->error());
        loadInfo->isError = true;
    } else {
        // Clears the mark a failed earlier load left on a reused record.
        loadInfo->isError = false;
        loadInfo->bytes = request->bytes();
    }
    if (luaFunc) {
        CallBack(luaFunc, lt, loadInfo);
    }
    request->Dispose();
}

}  // namespace vantrel::update
