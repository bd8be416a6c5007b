// Hot reload: the changes go in path order, scripts (lua/...) before templates (ui/...), and
// the game hears of them in one onReload call.
#include "cli/HotReload.h"

#include <stdexcept>

#include "app/CLuaManager.h"
#include "app/ReportedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/LoadedTemplates.h"
#include "platform/engine/ui/UiTemplate.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/ModuleReload.h"

namespace vantrel::cli {
namespace {

using engine::FileChange;
using engine::Log;

// The watched folders, below the content folder.
constexpr std::string_view kScripts = "lua/";
// The closing slash is part of the prefix that Apply matches, so a sibling such as "ui2/" does not
// count; FolderBelow drops it again.
constexpr std::string_view kTemplates = "ui/";

// "/pkg" and "lua/" give "/pkg/lua". The folder must end with a slash, since its last character is
// cut off.
std::string FolderBelow(const std::string& contentDir, std::string_view folder) {
    return contentDir + "/" + std::string(folder.substr(0, folder.size() - 1));
}
/// The main script runs once, at start-up, and luaMain.start has run since.
constexpr std::string_view kMainScript = "framework/luaMain.lua";

}  // namespace

// "ui/shop/init.lua" loses ".lua", then "/init", and its slash becomes a dot: "ui.shop". A
// top-level "init.lua" has no slash before it and stays "init".
std::string ModuleNameOf(const std::string& relative) {
    std::string name = relative;
    if (!name.ends_with(".lua")) {
        return {};
    }
    name.resize(name.size() - 4);
    if (name.ends_with("/init")) {
        name.resize(name.size() - 5);
    }
    for (char& c : name) {
        c = c == '/' ? '.' : c;
    }
    return name;
}

HotReload::HotReload(std::string contentDir) : contentDir_(std::move(contentDir)) {
    const std::string scripts = FolderBelow(contentDir_, kScripts);
    const std::string templates = FolderBelow(contentDir_, kTemplates);
    const bool watched = watcher_.Watch(scripts);
    // The templates are tried first in this condition, so they are watched even when the scripts
    // already are; one of the two is enough.
    if (!watcher_.Watch(templates) && !watched) {
        throw std::runtime_error("--watch: cannot watch " + scripts + " or " + templates);
    }
    // Turned on only after the watch succeeded: when a constructor throws, the destructor that
    // turns tracking off does not run.
    engine::ui::LoadedTemplates::SetTracking(true);
    Log::Info("--watch: scripts and UI templates are loaded again when they change below " +
              contentDir_);
}

HotReload::~HotReload() {
    engine::ui::LoadedTemplates::SetTracking(false);
}

void HotReload::Step() {
    const auto now = std::chrono::steady_clock::now();
    for (const FileChange& change : watcher_.Poll()) {
        // Each new change starts the quiet time again: with changes at 0 and 80 ms, nothing is
        // reloaded before 180 ms.
        lastChange_ = now;
        // `emplace` leaves an existing entry alone, so a path that is already pending is merged
        // below and keeps a single entry.
        const auto [it, added] = pending_.emplace(change.path, change.kind);
        if (added) {
            continue;
        }
        if (const auto merged = engine::MergeChanges(it->second, change.kind)) {
            it->second = *merged;
        } else {
            // The merge gave nothing, so the two changes cancel out and the path needs no reload.
            pending_.erase(it);
        }
    }
    if (pending_.empty() || now - lastChange_ < kQuietTime) {
        return;
    }
    std::vector<FileChange> changes;
    for (const auto& [path, kind] : pending_) {
        changes.push_back({path, kind});
    }
    // Cleared before Apply, because an error raised by onReload leaves this method and the same
    // changes must not be applied again in the next step.
    pending_.clear();
    Apply(changes);
}

void HotReload::Apply(const std::vector<FileChange>& changes) {
    // Holds only what was really reloaded; if it stays empty, the game is not called.
    std::vector<std::string> names;
    for (const FileChange& change : changes) {
        // The watched folders are below contentDir_ + "/".
        const std::string relative = change.path.substr(contentDir_.size() + 1);
        if (relative.starts_with(kScripts) && relative.ends_with(".lua")) {
            ApplyScript(relative, change.kind, names);
        } else if (relative.starts_with(kTemplates) && relative.ends_with(".json")) {
            ApplyTemplate(change, relative, names);
        }
    }
    if (!names.empty() && app::CLuaManager::Inst().HasLuaState()) {
        app::CallTableReported(app::CLuaManager::Inst().luaMainTable(), "onReload", names);
    }
}

void HotReload::ApplyScript(const std::string& relative, FileChange::Kind kind,
                            std::vector<std::string>& names) {
    const std::string script = relative.substr(kScripts.size());
    // Checked before anything is loaded, so that the main script is never run a second time.
    if (script == kMainScript) {
        SayOnce(relative, "hot reload: " + relative +
                              " cannot be reloaded: it ran once at start-up and luaMain.start "
                              "has run since; restart the run to use it");
        return;
    }
    const std::string name = ModuleNameOf(script);
    // Without a Lua state there is nothing to reload, and the result keeps its default outcome.
    lua::ModuleReload result;
    if (app::CLuaManager::Inst().HasLuaState()) {
        result = lua::ReloadModule(app::CLuaManager::Inst().GetLuaState(), name);
    }
    // A removed file goes through ReloadModule as well, so the message can depend on whether its
    // module was loaded.
    const bool removed = kind == FileChange::Kind::Removed;
    switch (result.outcome) {
        case lua::ModuleReload::Outcome::Reloaded:
            Log::Info("hot reload: reloaded " + name + " from " + relative);
            names.push_back(name);
            break;
        case lua::ModuleReload::Outcome::NotLoaded:
            Log::Info("hot reload: " + relative +
                      (removed ? " was removed" : " is not loaded yet: require reads it as it is"));
            break;
        case lua::ModuleReload::Outcome::NotATable:
            SayOnce(relative, "hot reload: " + name +
                                  " cannot be reloaded: require gives no table for it, so its "
                                  "loaded version keeps running; restart the run to use " +
                                  relative);
            break;
        case lua::ModuleReload::Outcome::Failed:
            // After a removal a failed load is to be expected, so it is logged as information
            // rather than as an error.
            if (removed) {
                Log::Info("hot reload: " + relative + " was removed: the loaded " + name +
                          " keeps running");
            } else {
                Log::Error("hot reload: " + name + " keeps its old version: " + result.error);
            }
            break;
    }
}

void HotReload::ApplyTemplate(const FileChange& change, const std::string& relative,
                              std::vector<std::string>& names) {
    if (change.kind == FileChange::Kind::Removed) {
        Log::Info("hot reload: " + relative +
                  " was removed: templates read from it keep their content");
        return;
    }
    try {
        // A template that no one holds is still checked: the game reads it again on its own.
        if (engine::ui::LoadedTemplates::Reload(change.path) == 0) {
            // The result is dropped: loading serves to raise TemplateError for a broken file now,
            // while its author is still editing.
            engine::ui::UiTemplate::LoadFromFile(change.path);
        }
    } catch (const engine::ui::TemplateError& e) {
        Log::Error("hot reload: " + relative + " keeps its old version: " + e.what());
        // Leaves before the name is added, so onReload does not hear of a template that kept its
        // old version.
        return;
    }
    Log::Info("hot reload: reloaded template " + relative);
    // Templates go by their path ("ui/shop.json"), scripts by their module name ("ui.shop"), and
    // both share one list.
    names.push_back(relative);
}

void HotReload::SayOnce(const std::string& file, const std::string& text) {
    // The key is the file alone, so a later, different text for the same file is not logged
    // either.
    if (said_.insert(file).second) {
        Log::Info(text);
    }
}

}  // namespace vantrel::cli
