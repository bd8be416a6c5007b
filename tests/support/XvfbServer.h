// A virtual X display for window tests: starts Xvfb on a display number it picks itself (so
// that tests running at once never share one), points DISPLAY at it, and stops it again.
#pragma once

#include <sys/types.h>

#include <string>

namespace vantrel::test {

/// @brief One Xvfb server for the object's life.
class XvfbServer {
  public:
    /// @brief Starts Xvfb with one screen of `width` × `height` and sets DISPLAY; throws
    /// std::runtime_error when it does not start within a few seconds.
    XvfbServer(int width = 1024, int height = 768);
    /// @brief Stops the server and restores DISPLAY.
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    /// @brief The display name, e.g. ":12".
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::string oldDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace vantrel::test
