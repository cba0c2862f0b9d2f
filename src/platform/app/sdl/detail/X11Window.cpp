/*
 * Asks the X server about an SDL window's size and about a window manager announced on the root
 * window. Both queries go through OnX11 first for the display and window handles, and return
 * nothing when it fails.
 */
#include "platform/app/sdl/detail/X11Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace detail {

namespace {

bool OnX11(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL checks this version to see which struct layout the caller was built with, so it must be
    // set before the query.
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

std::optional<X11Window::Size> X11Window::RealSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!OnX11(window, info)) return std::nullopt;
    ::Window root;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border,
                      &depth))
        return std::nullopt;
    return Size{int(width), int(height)};
}

std::optional<bool> X11Window::ManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!OnX11(window, info)) return std::nullopt;
    Display* display = info.info.x11.display;
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;  // no manager ever announced itself on this server
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    // A missing property also returns Success, with type None and count 0, so all three are
    // checked below.
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                    &format, &count, &after, &value);
    bool runs = status == Success && type == XA_WINDOW && count == 1;
    if (value) XFree(value);
    return runs;
}

}  // namespace detail
