/*
 * Opens an SDL window with an OpenGL 3.3 core context and keeps both until destruction. Create
 * works in a fixed order, video driver, window, context, version check, and each step that
 * succeeds is recorded in a member, so the destructor can undo a half-finished attempt. Size and
 * fullscreen go through the X11 helper first and fall back to SDL where it gives no answer.
 */
#include "platform/app/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "platform/app/sdl/detail/DriverAllocations.h"
#include "platform/app/sdl/detail/X11Window.h"

namespace {

// In epoxy's form, ten times the major version plus the minor: 3.3 is 33.
constexpr int RequiredGlVersion = 33;
constexpr int MinimumWidth = 90;  // a 9:16 game still readable
constexpr int MinimumHeight = 160;

// Drivers that start successfully but show nothing on a screen.
bool Invisible(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

std::string NoDisplay(const std::string& why) {
    return "the window back end finds no display to open the game window on (" + why +
           "); run with --headless, or give --screenshot FILE to draw offscreen";
}

// A variable set to an empty string counts as unset too.
bool Unset(const char* name) {
    const char* value = std::getenv(name);
    return !value || !*value;
}

// With neither WAYLAND_DISPLAY nor XDG_RUNTIME_DIR no Wayland compositor can be reached,
// and SDL's probe for one only makes libwayland print an error line of its own on stderr.
// So SDL is given every other driver it has, in its own order.
void SkipUnreachableWayland() {
    // A driver named by the user is left alone, and either Wayland variable is enough to keep the
    // probe.
    if (!Unset("SDL_VIDEODRIVER") || !Unset("WAYLAND_DISPLAY") || !Unset("XDG_RUNTIME_DIR")) return;
    std::string others;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string driver = SDL_GetVideoDriver(i);
        // Builds SDL's comma-separated list: from x11, wayland, offscreen comes "x11,offscreen".
        if (driver != "wayland") others += (others.empty() ? "" : ",") + driver;
    }
    if (!others.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

// Starts SDL's video with the driver SDL_VIDEODRIVER names or the system's; "" on success.
std::string StartVideo(bool offscreenAllowed) {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    SkipUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return "";
    // Copied at once, because later SDL calls may overwrite the message.
    std::string why = SDL_GetError();
    // A driver asked for by name is not replaced by another, even when offscreen is allowed.
    if (named && *named) return "SDL_VIDEODRIVER=" + std::string(named) + " does not start: " + why;
    if (!offscreenAllowed) return NoDisplay("SDL starts no video driver: " + why);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return "";
    return "no video driver starts, not even SDL's offscreen one: " + std::string(SDL_GetError());
}

// SDL reads these attributes when it makes the window and the context, so they have to be set
// before both.
void AskForCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    // The constructor is private, so std::make_unique cannot be used. When Create fails, the
    // destructor releases whatever it had made so far.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (!window->Create(options, error)) return nullptr;
    return window;
}

bool SdlWindow::Create(const Options& options, std::string& error) {
    error = StartVideo(options.offscreenAllowed);
    if (!error.empty()) return false;
    // Set only once video runs, so the destructor's quit matches a successful start.
    _videoStarted = true;
    _driver = SDL_GetCurrentVideoDriver();
    const char* named = std::getenv("SDL_VIDEODRIVER");
    bool asked = named && *named;
    // SDL may start an invisible driver by itself and report success, so the name has to be
    // checked as well. With "offscreen" running, nothing named and no permission, the run is
    // refused here.
    if (Invisible(_driver) && !asked && !options.offscreenAllowed) {
        error = NoDisplay("SDL found only its " + _driver + " driver");
        return false;
    }
    AskForCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    detail::DriverAllocations driver;  // until the context is made and checked
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!_window) {
        error = "the " + _driver + " video driver makes no window: " + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, MinimumWidth, MinimumHeight);
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        error = "the " + _driver + " video driver makes no OpenGL 3.3 core context: " + SDL_GetError();
        return false;
    }
    // A context can be made and still be OpenGL ES or too old: 3.2 gives 32, which is below 33.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < RequiredGlVersion) {
        error = "the " + _driver + " video driver gives OpenGL " + std::to_string(epoxy_gl_version()) +
                "; the game needs 3.3 core";
        return false;
    }
    // The swap interval belongs to the current context, so this comes after its creation. A driver
    // may refuse it, and _vsync is true only when it was both wanted and accepted.
    _vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    return true;
}

// Goes in reverse order of creation, and skips what Create did not reach.
SdlWindow::~SdlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox SdlWindow::CurrentLetterbox() const {
    // On X11 a window's points are its pixels; the server knows its size for sure.
    if (auto real = detail::X11Window::RealSize(_window))
        return Letterbox(real->width, real->height, real->width, real->height);
    // The two sizes differ on a high-density screen: a window of 540 x 960 points may have 1080 x
    // 1920 pixels to draw into.
    int width = 0, height = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(_window, &width, &height);
    SDL_GL_GetDrawableSize(_window, &drawableWidth, &drawableHeight);
    return Letterbox(width, height, drawableWidth, drawableHeight);
}

void SdlWindow::ToggleFullscreen() {
    // Nobody but a window manager makes a window fullscreen on X11; without one the window
    // is moved over the whole display by hand, and put back where it was.
    if (detail::X11Window::ManagerRuns(_window) == false) {
        ToggleCoverDisplay();
        return;
    }
    // The desktop kind keeps the display's mode and only fits the window to it.
    SDL_SetWindowFullscreen(_window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::ToggleCoverDisplay() {
    // A stored rectangle means the window covers the display now, so this call puts it back.
    if (_windowed) {
        SDL_SetWindowSize(_window, _windowed->w, _windowed->h);
        SDL_SetWindowPosition(_window, _windowed->x, _windowed->y);
        _windowed.reset();
        return;
    }
    SDL_Rect display{};
    // SDL gives a negative index on failure, which becomes display 0. If the bounds are unknown
    // too, the window stays as it was and nothing is stored.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &display) != 0) return;
    SDL_Rect was{};
    SDL_GetWindowPosition(_window, &was.x, &was.y);
    SDL_GetWindowSize(_window, &was.w, &was.h);
    // Stored before the window is moved, as this is the only record of where to return to.
    _windowed = was;
    SDL_SetWindowPosition(_window, display.x, display.y);
    SDL_SetWindowSize(_window, display.w, display.h);
}

bool SdlWindow::Fullscreen() const {
    // The desktop flag contains the plain fullscreen bit, so either kind counts, as does covering
    // the display by hand.
    return _windowed || (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

void SdlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(_window, _context);
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(_window, &mode) != 0) return 0;
    return mode.refresh_rate;
}
