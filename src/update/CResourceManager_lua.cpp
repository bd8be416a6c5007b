// Script binding of the resource manager, its load record and the asset bundle it hands out.
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Component.h"
#include "platform/lua/LuaClass.h"
#include "update/CResourceManager.h"
#include "update/UpdateBindings.h"

namespace vantrel::update::detail {

void RegisterCResourceManagerBinding(lua::LuaState& state) {
    using engine::AssetBundle;
    using engine::AssetBundleRequest;

    lua::Class<AssetBundle>(state, "AssetBundle")
        .Doc("A loaded bundle of named assets (a zip archive; each entry is one asset).")
        .Property("name", [](const AssetBundle& b) { return b.path(); })
        .Doc("The bundle file's path.")
        .Method("GetAllAssetNames", [](const AssetBundle& b) { return b.assetNames(); })
        .Doc("Every asset name, in archive order.")
        .Method("Contains",
                [](const AssetBundle& b, const std::string& name) { return b.Contains(name); })
        .Doc("True when the bundle holds the asset `name`.", "name")
        .Method("LoadAsset",
                [](const AssetBundle& b, const std::string& name) { return b.LoadAsset(name); })
        .Doc("The bytes of the asset `name`, or nil.", "name")
        .Method(
            "Unload", [](AssetBundle& b, bool /*unloadAllLoadedObjects*/) { b.Unload(); },
            lua::Defaults(false))
        .Doc("Releases the bundle; later loads find nothing.", "unloadAllLoadedObjects");

    lua::Class<AssetBundleRequest>(state, "AssetBundleCreateRequest")
        .Doc("An asynchronous bundle load, done in the frame after it started.")
        .Property("isDone", [](const AssetBundleRequest& r) { return r.isDone(); })
        .Doc("True once the load has finished, successfully or not.")
        .Property("progress", [](const AssetBundleRequest& r) { return r.progress(); })
        .Doc("0 while loading, 1 once done.")
        .Property("assetBundle", [](const AssetBundleRequest& r) { return r.bundle(); })
        .Doc("The bundle, nil when the file is missing or not a bundle.");

    lua::Class<CLoadInfo>(state, "CLoadInfo")
        .Doc("The record of one file load (`CResourceManager.LoadLocalImage`).")
        .Constructor<>()
        .Doc("An empty record: no file, no bytes, no error.")
        .Field("fileName", &CLoadInfo::fileName)
        .Doc("Free for the scripts.")
        .Field("filePath", &CLoadInfo::filePath)
        .Doc("What to load: a URL the web request accepts (file://, http(s)://, jar:file://).")
        .Field("otherInfo", &CLoadInfo::otherInfo)
        .Doc("Free for the scripts.")
        .Field("bytes", &CLoadInfo::bytes)
        .Doc("The loaded file's content, set by the host.")
        .Field("isError", &CLoadInfo::isError)
        .Doc("Set by the host: true when the load failed.");

    // The engine's classes are registered first, so the manager is also a script component.
    lua::Class<CResourceManager>(state, "CResourceManager")
        .Base<engine::Component>()
        .Doc(
            "Loads asset bundles and files without blocking a frame; each load calls its\n"
            "function once, with `lt` first when a table is given.")
        .StaticProperty(
            "inst", [] { return CResourceManager::inst; },
            [](std::shared_ptr<CResourceManager> m) { CResourceManager::inst = std::move(m); })
        .Doc("The live manager.")
        .Static("Init", &CResourceManager::Init)
        .Doc("Creates the object \"CResourceManager\" with the manager (the host calls it).")
        .Static("LoadResByAsync", &CResourceManager::LoadResByAsync, lua::Defaults(lua::LuaTable()))
        .Doc("Loads the asset bundle file at `path`, then calls `fn([lt,] request)`.",
             "path, fn, lt")
        .Static("LoadLocalImage", &CResourceManager::LoadLocalImage,
                lua::Defaults(lua::LuaFunction(), lua::LuaTable()))
        .Doc(
            "Reads `info.filePath` into `info.bytes`, sets `info.isError`, then calls\n"
            "`fn([lt,] info)` when `fn` is given.",
            "info, fn, lt")
        .Method(
            "LoadFromFileByAsync",
            [](CResourceManager& m, const std::string& path, const lua::LuaFunction& fn,
               const lua::LuaTable& lt) { m.StartRoutine(m.LoadFromFileByAsync(path, fn, lt)); },
            lua::Defaults(lua::LuaTable()))
        .Doc("As `LoadResByAsync`, on this manager.", "path, fn, lt")
        .Method(
            "LoadLocalImageByWWW",
            [](CResourceManager& m, const std::shared_ptr<CLoadInfo>& info,
               const lua::LuaFunction& fn,
               const lua::LuaTable& lt) { m.StartRoutine(m.LoadLocalImageByWWW(info, fn, lt)); },
            lua::Defaults(lua::LuaTable()))
        .Doc("As `LoadLocalImage`, on this manager.", "info, fn, lt");
}

}  // namespace vantrel::update::detail
