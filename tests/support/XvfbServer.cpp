// Xvfb started with -displayfd: the server chooses a free display number and writes it to a
// pipe once it accepts connections.
#include "support/XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace vantrel::test {
namespace {

// This limit applies to each wait for one byte in the constructor, not to the whole start.
constexpr int kStartTimeoutMs = 10000;

// The header keeps the connection as void*, so its users do not pull in Xlib and its macros; this
// cast brings the type back.
Display* X(void* client) {
    return static_cast<Display*>(client);
}

/// The window titled `title` among `parent` and its descendants, or 0.
Window Titled(Display* d, Window parent, const std::string& title) {
    // The search is depth first and tests a window before its children, so an outer window wins
    // over an inner one of the same title. Xlib allocates the name, which has to be freed whether
    // it matches or not.
    char* name = nullptr;
    if (XFetchName(d, parent, &name) != 0 && name != nullptr) {
        const bool match = title == name;
        XFree(name);
        if (match) {
            return parent;
        }
    }
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(d, parent, &root, &up, &children, &count) != 0) {
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            found = Titled(d, children[i], title);
        }
        XFree(children);
    }
    return found;
}

}  // namespace

XvfbServer::XvfbServer(int width, int height) {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("Xvfb: cannot make a pipe");
    }
    // The child inherits the write end across exec, because the pipe is made without
    // close-on-exec; Xvfb gets its number as text.
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = ::fork();
    if (pid_ == 0) {
        // The server goes with the test process, even when that one crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(fds[0]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                 "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
        ::close(fds[0]);
        throw std::runtime_error("Xvfb: cannot fork");
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (::poll(&p, 1, kStartTimeoutMs) > 0) {
        char c = 0;
        // A newline ends the number: "12\n" gives "12" and the display ":12". If the child exits
        // early, read returns 0 here, which works because the parent has already closed its own
        // write end.
        if (::read(fds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number.push_back(c);
    }
    ::close(fds[0]);
    // No digit arrived, through timeout or early exit. The destructor does not run when a
    // constructor throws, so the child is killed and reaped here.
    if (number.empty()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    }
    display_ = ":" + number;
    // The old value is copied before setenv, which may invalidate the pointer from getenv.
    if (const char* old = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        oldDisplay_ = old;
    }
    ::setenv("DISPLAY", display_.c_str(), 1);
}

XvfbServer::~XvfbServer() {
    // The connection has to close while the server still runs: Xlib's default handler for a lost
    // connection ends the process.
    if (client_ != nullptr) {
        XCloseDisplay(X(client_));
    }
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    // The flag tells an unset DISPLAY from one that was set but empty.
    if (hadDisplay_) {
        ::setenv("DISPLAY", oldDisplay_.c_str(), 1);
    } else {
        ::unsetenv("DISPLAY");
    }
}

}  // namespace vantrel::test

namespace vantrel::test {

// Each client method calls this first, so the connection opens on first use and is then kept. It
// goes by display_, not by the environment, and so reaches this object's server even if DISPLAY
// has changed since.
void XvfbServer::Connect() {
    if (client_ == nullptr) {
        client_ = XOpenDisplay(display_.c_str());
        if (client_ == nullptr) {
            throw std::runtime_error("cannot connect to Xvfb at " + display_);
        }
    }
}

XvfbServer::WindowId XvfbServer::FindWindow(const std::string& title) {
    Connect();
    Display* d = X(client_);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        const Window w = Titled(d, DefaultRootWindow(d), title);
        XWindowAttributes a;
        // A window can carry its title before it is shown. IsViewable also requires its ancestors
        // to be mapped; until then the search starts again from the root.
        if (w != 0 && XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable) {
            return w;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

std::pair<int, int> XvfbServer::WindowSize(WindowId window) {
    Connect();
    XWindowAttributes a{};
    XGetWindowAttributes(X(client_), window, &a);
    return {a.width, a.height};
}

std::uint32_t XvfbServer::PixelAt(WindowId window, int x, int y) {
    Connect();
    // This waits until the server has handled this client's own requests; drawing still queued in
    // another client is not covered.
    XSync(X(client_), False);
    XImage* image = XGetImage(X(client_), window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // The mask keeps the 24 colour bits of the screen depth set at start. A result of 0 means
    // black or a failed read.
    return static_cast<std::uint32_t>(p & 0xffffffUL);
}

void XvfbServer::MovePointer(WindowId window, int x, int y) {
    Connect();
    Display* d = X(client_);
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTEST takes root coordinates: for a window at (100, 50), its pixel (10, 5) becomes (110,
    // 55). The -1 below means the screen the pointer is on.
    XTranslateCoordinates(d, window, DefaultRootWindow(d), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
    XFlush(d);
}

void XvfbServer::Button(int button, bool down) {
    Connect();
    // The event carries no position and acts where the pointer is, so call MovePointer first.
    XTestFakeButtonEvent(X(client_), static_cast<unsigned int>(button), down ? True : False,
                         CurrentTime);
    XFlush(X(client_));
}

void XvfbServer::Key(const char* keysymName) {
    Connect();
    Display* d = X(client_);
    // A keycode stands for a physical key and no modifier is pressed, so "A" types the same as
    // "a".
    const auto code = XKeysymToKeycode(d, XStringToKeysym(keysymName));
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    XFlush(d);
}

void XvfbServer::Close(WindowId window) {
    Connect();
    Display* d = X(client_);
    XEvent close{};
    // This message is a request: the window's client decides whether to close. With an empty event
    // mask, X delivers it to the client that created the window.
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &close);
    XFlush(d);
}

}  // namespace vantrel::test
