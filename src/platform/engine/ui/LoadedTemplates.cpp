// Live templates by file: weak handles, dropped once their templates are gone.
#include "platform/engine/ui/LoadedTemplates.h"

#include <filesystem>
#include <map>
#include <vector>

#include "platform/engine/ui/UiTemplate.h"

namespace vantrel::engine::ui {
namespace {

struct Registry {
    bool tracking = false;
    std::map<std::string, std::vector<std::weak_ptr<UiTemplate>>> byFile;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// One name for every way of writing a file's path ("dir//ui/../ui/a.json").
std::string FileKey(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

/// The live templates of `key`; the handles of destroyed ones are dropped.
std::vector<std::shared_ptr<UiTemplate>> Live(const std::string& key) {
    std::vector<std::shared_ptr<UiTemplate>> live;
    auto& byFile = TheRegistry().byFile;
    const auto it = byFile.find(key);
    if (it == byFile.end()) {
        return live;
    }
    std::vector<std::weak_ptr<UiTemplate>> kept;
    for (const auto& handle : it->second) {
        if (auto t = handle.lock()) {
            live.push_back(std::move(t));
            kept.push_back(handle);
        }
    }
    it->second = std::move(kept);
    if (it->second.empty()) {
        byFile.erase(it);
    }
    return live;
}

}  // namespace

void LoadedTemplates::SetTracking(bool on) {
    TheRegistry().tracking = on;
    if (!on) {
        TheRegistry().byFile.clear();
    }
}

bool LoadedTemplates::tracking() {
    return TheRegistry().tracking;
}

void LoadedTemplates::Track(const std::string& path, const std::shared_ptr<UiTemplate>& loaded) {
    if (!TheRegistry().tracking || !loaded) {
        return;
    }
    const std::string key = FileKey(path);
    Live(key);  // a game that reads a file every frame leaves no trail of dead handles
    TheRegistry().byFile[key].push_back(loaded);
}

std::size_t LoadedTemplates::Reload(const std::string& path) {
    const std::vector<std::shared_ptr<UiTemplate>> live = Live(FileKey(path));
    if (live.empty()) {
        return 0;
    }
    // Read once and checked before any template changes.
    const std::shared_ptr<UiTemplate> fresh = UiTemplate::LoadFromFile(path);
    for (const auto& t : live) {
        t->Adopt(*fresh);
    }
    return live.size();
}

}  // namespace vantrel::engine::ui
