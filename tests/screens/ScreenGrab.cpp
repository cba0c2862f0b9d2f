/*
 * Copies an X server's root window into a texture, over a connection opened and closed within the
 * one call.
 */
#include "screens/ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace screentest {

Texture ScreenGrab::Take(const std::string& display, std::string& error) {
    Display* server = XOpenDisplay(display.c_str());
    if (!server) {
        error = "cannot open the X display " + display;
        return {};
    }
    Window root = DefaultRootWindow(server);
    XWindowAttributes attributes{};
    XGetWindowAttributes(server, root, &attributes);
    XImage* image = XGetImage(server, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    Texture picture;
    if (!image) {
        error = "the X display " + display + " gives no picture of its screen";
    } else {
        picture = Texture(attributes.width, attributes.height);
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x) {
                unsigned long pixel = XGetPixel(image, x, y);
                auto channel = [&](int shift) { return float((pixel >> shift) & 0xFF) / 255.0f; };
                // X counts rows from the top, so row 0 goes to height - 1. Red is read from bits
                // 16 to 23, green from 8 to 15 and blue from 0 to 7: 0xFF8000 becomes 1, 128/255,
                // 0, with alpha always 1.
                picture.SetPixel(x, attributes.height - 1 - y, {channel(16), channel(8), channel(0), 1});
            }
        XDestroyImage(image);
    }
    XCloseDisplay(server);
    return picture;
}

}  // namespace screentest
