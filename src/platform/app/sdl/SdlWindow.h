#pragma once
#include <SDL2/SDL_rect.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/app/sdl/Letterbox.h"

struct SDL_Window;

// The game's window with its OpenGL 3.3 core context (current from creation on), through
// SDL2. Portrait by default, resizable (the letterbox keeps the game 9:16), F11 toggles
// desktop fullscreen (on an X server without a window manager: the window is moved over
// the display and back). Its size is what the window system has, which on X11 is asked of
// the server: SDL's word can be wrong there.
//
// The video driver: the one SDL_VIDEODRIVER names, else the system's. SDL falls back to
// its offscreen driver where there is no display at all; a window nobody can see is only
// of use to a run that saves pictures, so without `offscreenAllowed` that is refused with
// a message saying so, and with it SDL's offscreen driver is also tried when no other
// driver starts.
class SdlWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title;
        bool offscreenAllowed = false;
        bool vsync = true;
    };

    // nullptr with the reason in `error` when no window or no GL 3.3 context can be made.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Where the game sits in the window as it is now.
    Letterbox CurrentLetterbox() const;
    void ToggleFullscreen();
    bool Fullscreen() const;
    // Changes the window's size (in window points), as a player dragging its border would.
    void Resize(int width, int height);
    void Swap();
    void MakeCurrent();

    // "x11", "wayland", "offscreen" ...
    const std::string& DriverName() const { return _driver; }
    bool VsyncOn() const { return _vsync; }
    // The display's refresh rate in Hz, 0 when unknown.
    int RefreshRate() const;
    SDL_Window* Handle() const { return _window; }

private:
    SdlWindow() = default;
    bool Create(const Options& options, std::string& error);
    void ToggleCoverDisplay();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
    std::string _driver;
    bool _videoStarted = false;
    bool _vsync = false;
    std::optional<SDL_Rect> _windowed;  // where the window was while it covers the display by hand
};
