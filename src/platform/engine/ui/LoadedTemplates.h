// The templates read from files, kept by file while a development run watches its files: when
// a file changes, every template read from it takes the new content, so that each later copy
// is built from it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace vantrel::engine::ui {

class UiTemplate;

/// @brief Live templates by file (main thread only).
class LoadedTemplates {
  public:
    /// @brief Starts or stops keeping the templates that `UiTemplate::LoadFromFile` reads
    /// (stopping forgets them all).
    static void SetTracking(bool on);
    static bool tracking();
    /// @brief Keeps `loaded`, read from `path`, until it is destroyed (while tracking).
    static void Track(const std::string& path, const std::shared_ptr<UiTemplate>& loaded);
    /// @brief Reads `path` again into every live template read from it; how many there were.
    /// @throws TemplateError when the file is bad now; then every template keeps its content.
    static std::size_t Reload(const std::string& path);
};

}  // namespace vantrel::engine::ui
