// The resource manager: the persistent component through which the scripts load asset bundles
// and files without blocking a frame. Every load is a routine on the manager's object that
// ends by calling a script function with the result.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/lua/LuaRef.h"
#include "update/CLoadInfo.h"

namespace vantrel::update {

/// @brief The resource manager component.
class CResourceManager : public engine::Component {
  public:
    /// @brief The live manager, set when the component wakes; the scripts can replace it.
    static inline std::shared_ptr<CResourceManager> inst;

    /// @brief Creates the object "CResourceManager" with the manager, surviving scene changes.
    static void Init();
    /// @brief Starts `LoadFromFileByAsync` on `inst`.
    /// @throws std::invalid_argument without `luaFunc`; std::logic_error when `inst` is null.
    static void LoadResByAsync(const std::string& path, const lua::LuaFunction& luaFunc,
                               const lua::LuaTable& lt);
    /// @brief Loads the asset bundle file at `path` and calls `luaFunc([lt,] request)`; the
    /// request holds the bundle, or none when the load failed.
    engine::Routine LoadFromFileByAsync(std::string path, lua::LuaFunction luaFunc,
                                        lua::LuaTable lt);
    /// @brief Starts `LoadLocalImageByWWW` on `inst`.
    /// @throws std::invalid_argument without a record; std::logic_error when `inst` is null.
    static void LoadLocalImage(const std::shared_ptr<CLoadInfo>& loadInfo,
                               const lua::LuaFunction& luaFunc, const lua::LuaTable& lt);
    /// @brief Reads `loadInfo.filePath` through a web request, fills the record and, when
    /// `luaFunc` is present, calls `luaFunc([lt,] loadInfo)`.
    engine::Routine LoadLocalImageByWWW(std::shared_ptr<CLoadInfo> loadInfo,
                                        lua::LuaFunction luaFunc, lua::LuaTable lt);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vantrel::update
