// Desktop window: an SDL window with a streaming texture for the frames, and SDL's mouse,
// keyboard, text and close events as engine input.
//
// Presenting stays cheap (well under a millisecond for a 720 x 1280 frame under Xvfb): the
// frame's rows go into the texture top row first as they are copied in, so SDL copies the
// texture upright without a flipped pass; the texture is opaque, so the copy does not blend;
// and the window's pixels live in memory shared with the X server, not behind a software
// OpenGL context, which SDL would otherwise pick for it and which costs ten times as much.
#include "platform/engine/ui/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/UiRenderer.h"

namespace vantrel::engine::ui {
namespace {

using engine::KeyCode;

/// The pointer that the mouse stands for: the first finger.
constexpr int kMouseFinger = 0;
/// Pixels scrolled per notch of the mouse wheel.
constexpr float kWheelStep = 30.0f;
/// Part of the display a window may take at most.
constexpr float kDisplayShare = 0.9f;

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    // SDL's letter keycodes are consecutive, so the offset carries over: SDLK_c is 2 past SDLK_a
    // and becomes A + 2. This relies on KeyCode keeping its letters in the same unbroken order, as
    // the next test does for the digits.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_MENU:
            return KeyCode::Menu;
        case SDLK_HOME:
        case SDLK_AC_HOME:
            return KeyCode::Home;
        // Keys without a counterpart yield no value, and PumpEvents then injects nothing for them.
        default:
            return std::nullopt;
    }
}

/// The window size for a screen: the screen's own size, shrunk to fit the display.
SDL_Point WindowSize(int width, int height) {
    SDL_Rect usable{};
    // The scale stays 1 when SDL cannot report the usable area, so the window then takes the
    // screen's full size.
    float scale = 1.0f;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The smallest factor wins, which keeps the proportions, and the 1 in the list prevents
        // enlarging. A 1080 by 1920 screen on a usable area of 1920 by 1080 compares 1, 1.6 and
        // about 0.506, so the height decides.
        scale = std::min(
            {1.0f, kDisplayShare * static_cast<float>(usable.w) / static_cast<float>(width),
             kDisplayShare * static_cast<float>(usable.h) / static_cast<float>(height)});
    }
    // Truncation could turn a very thin side into 0, hence the lower bound of 1.
    return {std::max(1, static_cast<int>(static_cast<float>(width) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(height) * scale))};
}

/// Video drivers that show a window to a person; SDL falls back to others (an off-screen
/// one) when no display can be reached, and a run would then draw into nothing.
constexpr std::array<const char*, 3> kDisplayDrivers = {"x11", "wayland", "kmsdrm"};

bool IsDisplayDriver(const char* name) {
    return std::any_of(kDisplayDrivers.begin(), kDisplayDrivers.end(),
                       [name](const char* d) { return SDL_strcasecmp(d, name) == 0; });
}

/// Starts the first display driver that reaches a display; throws with each driver's reason.
void OpenDisplay() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && *asked != '\0' && !IsDisplayDriver(asked)) {
        throw std::runtime_error(std::string("cannot open a window: SDL_VIDEODRIVER=") + asked +
                                 " shows no window (use x11 or wayland)");
    }
    std::string reasons;
    for (const char* driver : kDisplayDrivers) {
        if (asked != nullptr && *asked != '\0' && SDL_strcasecmp(asked, driver) != 0) {
            continue;
        }
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            return;
        }
        reasons += std::string(reasons.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
    }
    throw std::runtime_error("cannot open a window: no display could be reached (" + reasons +
                             "); set DISPLAY to a running X server");
}

}  // namespace

DesktopWindow::DesktopWindow(int width, int height, const std::string& title)
    : width_(width), height_(height) {
    // A click that brings the window to the front is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    OpenDisplay();
    videoUp_ = true;
    const SDL_Point size = WindowSize(width, height);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ != nullptr) {
        // Drawing and mouse positions then use the screen's pixels whatever the window's size.
        SDL_RenderSetLogicalSize(renderer_, width, height);
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
    }
    // The screen is opaque: its pixels replace the window's, whatever alpha drawing left.
    if (frame_ == nullptr || SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE) != 0) {
        const std::string why = SDL_GetError();
        Close();
        throw std::runtime_error("cannot open a window: " + why);
    }
    SDL_StartTextInput();
}

DesktopWindow::~DesktopWindow() {
    Close();
}

// Releases in reverse order of creation, since the texture belongs to the renderer and the
// renderer to the window. Clearing each handle lets this run after a partial construction and
// makes a second call do nothing.
void DesktopWindow::Close() {
    if (frame_ != nullptr) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoUp_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoUp_ = false;
    }
}

std::uint32_t DesktopWindow::id() const {
    return SDL_GetWindowID(window_);
}

// With a height of 720, row 0 at the top maps to 719.5 and row 719 to 0.5.
engine::Vector2 DesktopWindow::ScreenPosition(int x, int y) const {
    // Pixel centres; the engine's screen has its origin at the lower left.
    return {static_cast<float>(x) + 0.5f,
            static_cast<float>(height_) - (static_cast<float>(y) + 0.5f)};
}

void DesktopWindow::PumpEvents() {
    using engine::Input;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                engine::Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                // SDL also raises SDL_QUIT when the last window closes, so one click on the close
                // button can ask to quit twice.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    engine::Application::Quit();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // fingerDown_ keeps the injected stream paired: a press is passed on only while no
                // finger is down, and a release only after such a press.
                if (e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                    fingerDown_ = true;
                    Input::InjectPointerDown(kMouseFinger, ScreenPosition(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // A finger has no position while lifted, so motion without the button held is
                // dropped.
                if (fingerDown_) {
                    Input::InjectPointerMove(kMouseFinger, ScreenPosition(e.motion.x, e.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                    fingerDown_ = false;
                    Input::InjectPointerUp(kMouseFinger, ScreenPosition(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0;
                int y = 0;
                // SDL_GetMouseState answers in window coordinates, while button and motion events
                // already arrive scaled to the renderer's logical size. The wheel position
                // therefore needs its own conversion before ScreenPosition can take it.
                SDL_GetMouseState(&x, &y);
                float lx = 0;
                float ly = 0;
                SDL_RenderWindowToLogical(renderer_, x, y, &lx, &ly);
                // The precise amounts keep the fractions of smooth wheels and touchpads: half a
                // notch scrolls 15 pixels.
                Input::InjectScroll(ScreenPosition(static_cast<int>(lx), static_cast<int>(ly)),
                                    {e.wheel.preciseX * kWheelStep, e.wheel.preciseY * kWheelStep});
                break;
            }
            case SDL_KEYDOWN:
                // The system's auto-repeat is filtered out, so holding a key counts as one press.
                if (const auto key = KeyOf(e.key.keysym.sym); key && e.key.repeat == 0) {
                    Input::InjectKeyDown(*key);
                }
                break;
            case SDL_KEYUP:
                if (const auto key = KeyOf(e.key.keysym.sym)) {
                    Input::InjectKeyUp(*key);
                }
                break;
            // Text comes apart from the key events, as UTF-8 with keyboard layout and modifiers
            // already applied, so key codes are not used to derive characters.
            case SDL_TEXTINPUT:
                Input::InjectText(e.text.text);
                break;
            default:
                break;
        }
    }
}

void DesktopWindow::Present(const UiRenderer& renderer) {
    const SDL_Surface* frame = renderer.surface();
    if (frame->w != width_ || frame->h != height_) {
        return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frame_, nullptr, &pixels, &pitch) != 0) {
        return;
    }
    // The frame keeps the screen's bottom in its first row, the texture its top.
    const auto rowBytes = static_cast<std::size_t>(width_) * 4;
    const auto* bottom = static_cast<const std::uint8_t*>(frame->pixels);
    auto* top = static_cast<std::uint8_t*>(pixels);
    for (int y = 0; y < height_; ++y) {
        std::memcpy(top + static_cast<std::ptrdiff_t>(y) * pitch,
                    bottom + static_cast<std::ptrdiff_t>(height_ - 1 - y) * frame->pitch, rowBytes);
    }
    SDL_UnlockTexture(frame_);
    // Clears the bars beside the frame when the window's shape is not the screen's.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace vantrel::engine::ui
