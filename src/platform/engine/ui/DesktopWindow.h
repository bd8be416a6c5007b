// Desktop window: shows the frames the UI renderer draws and turns the desktop's input into the
// phone's: the left mouse button is finger 0, the wheel scrolls, Escape (and the browser back
// key) is the back key, typed text goes to the focused input field, and closing the window asks
// the application to quit. Window events become injected input for the next frame.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace vantrel::engine::ui {

class UiRenderer;

/// @brief A desktop window for a screen of a fixed size.
class DesktopWindow {
  public:
    /// @brief Opens a window for a `width` × `height` screen, shrunk to fit the display;
    /// throws std::runtime_error when no window can be opened (no display).
    DesktopWindow(int width, int height, const std::string& title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// @brief Turns every waiting window event into input for the next frame.
    void PumpEvents();
    /// @brief Shows the frame `renderer` drew last (of the window's screen size).
    void Present(const UiRenderer& renderer);

    /// @brief The screen position (pixels from the lower left) of a point of the window's
    /// drawing area given in screen pixels from the upper left.
    engine::Vector2 ScreenPosition(int x, int y) const;
    /// @brief SDL's id of the window.
    std::uint32_t id() const;

  private:
    void Close();

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    bool videoUp_ = false;
    bool fingerDown_ = false;
};

}  // namespace vantrel::engine::ui
