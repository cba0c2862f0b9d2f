#pragma once
#include <memory>
#include <string>

#include "platform/app/sdl/Letterbox.h"

// The page's canvas and its WebGL 2 context. The page's style sizes the canvas (it fills
// the page); each frame its drawing buffer is set to that size in device pixels, so a
// phone's high-density screen is drawn at its own resolution, and the portrait game sits
// in it letterboxed as in a desktop window.
class WebCanvas {
public:
    // nullptr with the reason in `error` when the browser gives no WebGL 2 context.
    static std::unique_ptr<WebCanvas> Open(const std::string& selector, std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Follows the canvas's size on the page; the letterbox of that size.
    Letterbox Fit();
    const std::string& Selector() const { return _selector; }
    std::string Renderer() const;

private:
    explicit WebCanvas(std::string selector) : _selector(std::move(selector)) {}
    std::string _selector;
    int _context = 0;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
};
