// A virtual X display for window tests: starts Xvfb on a display number it picks itself (so
// that tests running at once never share one), points DISPLAY at it, and stops it again. As
// a client of it, a test finds windows, reads their pixels and sends real input through the
// XTEST extension, as a device would.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>

namespace vantrel::test {

/// @brief One Xvfb server for the object's life, and a client connection to it.
class XvfbServer {
  public:
    /// @brief An X window id.
    using WindowId = unsigned long;

    /// @brief Starts Xvfb with one screen of `width` × `height` and sets DISPLAY; throws
    /// std::runtime_error when it does not start within a few seconds.
    XvfbServer(int width = 1024, int height = 768);
    /// @brief Stops the server and restores DISPLAY.
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    /// @brief The display name, e.g. ":12".
    const std::string& display() const { return display_; }

    /// @brief The shown top-level window titled `title`, waiting up to two seconds; 0 if none.
    WindowId FindWindow(const std::string& title);
    /// @brief The window's width and height.
    std::pair<int, int> WindowSize(WindowId window);
    /// @brief The RGB colour (0xRRGGBB) of the window's pixel (x, y) from its upper left.
    std::uint32_t PixelAt(WindowId window, int x, int y);

    /// @brief Moves the pointer to the window's pixel (x, y) from its upper left.
    void MovePointer(WindowId window, int x, int y);
    /// @brief Presses or releases mouse button 1..3.
    void Button(int button, bool down);
    /// @brief Presses and releases the key of an X key name ("Escape", "h").
    void Key(const char* keysymName);
    /// @brief Asks the window to close, as a window manager's close button does.
    void Close(WindowId window);

  private:
    void Connect();

    pid_t pid_ = -1;
    std::string display_;
    std::string oldDisplay_;
    bool hadDisplay_ = false;
    void* client_ = nullptr;
};

}  // namespace vantrel::test
