#pragma once
#include <optional>

struct SDL_Window;

namespace detail {

// What only the X server knows about the game's window. Without a window manager SDL's
// desktop fullscreen changes nothing on screen while SDL reports the display's size, so
// the frame would be laid out for a window that is not there; the server's answer is the
// truth. Both return nothing off X11 (Wayland, offscreen), where SDL's own word holds.
class X11Window {
public:
    struct Size {
        int width;
        int height;
    };

    // The window's size on the server, in pixels (X11 windows have no other unit).
    static std::optional<Size> RealSize(SDL_Window* window);
    // Whether a window manager runs on the window's screen (one that announces itself as
    // the freedesktop standard asks); nothing when the window is not on X11.
    static std::optional<bool> ManagerRuns(SDL_Window* window);
};

}  // namespace detail
