/*
 * Makes a WebGL 2 context on the canvas that a selector names, keeps its drawing buffer as large
 * as the canvas is shown, and destroys the context at the end. Open comes first and leaves its
 * context current, which Renderer relies on, since it reads the strings of whichever context is
 * current. Fit is then called again and again and returns the letterbox for the size it finds.
 */
#include "platform/app/html5/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/render/gl/detail/GlApi.h"

std::unique_ptr<WebCanvas> WebCanvas::Open(const std::string& selector, std::string& error) {
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector));
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The frame is drawn into the back end's own target and copied here: the page's
    // buffer needs no depth, stencil, alpha or multisampling.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Handles are positive and errors are zero or negative. `_context` is still 0 here, so the
    // destructor of the half-made canvas destroys nothing.
    if (context <= 0) {
        error = "this browser gives the canvas " + selector + " no WebGL 2 context (error " +
                std::to_string(context) + ")";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    canvas->_context = int(context);
    return canvas;
}

WebCanvas::~WebCanvas() {
    if (_context) emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(_context));
}

Letterbox WebCanvas::Fit() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(_selector.c_str(), &cssWidth, &cssHeight);
    double ratio = std::max(emscripten_get_device_pixel_ratio(), 1.0);
    int windowWidth = std::max(int(std::lround(cssWidth)), 1);
    int windowHeight = std::max(int(std::lround(cssHeight)), 1);
    // A canvas of 390 x 844 CSS pixels at ratio 3 gets a buffer of 1170 x 2532. Sizes are at least
    // 1, so a collapsed canvas never yields a zero size.
    int drawableWidth = std::max(int(std::lround(cssWidth * ratio)), 1);
    int drawableHeight = std::max(int(std::lround(cssHeight * ratio)), 1);
    // Setting a canvas's size clears it, even to the same size, so this is done only on a change.
    // The stored sizes start at 0, so the first call sets it.
    if (drawableWidth != _drawableWidth || drawableHeight != _drawableHeight) {
        emscripten_set_canvas_element_size(_selector.c_str(), drawableWidth, drawableHeight);
        _drawableWidth = drawableWidth;
        _drawableHeight = drawableHeight;
    }
    return Letterbox(windowWidth, windowHeight, drawableWidth, drawableHeight);
}

std::string WebCanvas::Renderer() const {
    const GLubyte* renderer = glGetString(GL_RENDERER);
    const GLubyte* version = glGetString(GL_VERSION);
    return std::string(renderer ? reinterpret_cast<const char*>(renderer) : "?") + ", " +
           (version ? reinterpret_cast<const char*>(version) : "?");
}
