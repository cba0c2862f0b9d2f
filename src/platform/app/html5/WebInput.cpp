#include "platform/app/html5/WebInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/app/html5/detail/WebKeyName.h"

namespace {

// Where the canvas's top-left corner is in the page's viewport (events come in viewport
// pixels; the canvas fills the page, but a page may place it otherwise).
// clang-format off
EM_JS(double, CanvasLeft, (const char* selector), {
    var canvas = document.querySelector(UTF8ToString(selector));
    return canvas ? canvas.getBoundingClientRect().left : 0;
});
EM_JS(double, CanvasTop, (const char* selector), {
    var canvas = document.querySelector(UTF8ToString(selector));
    return canvas ? canvas.getBoundingClientRect().top : 0;
});
// clang-format on

using Event = WebInput::Event;
using Kind = WebInput::Kind;
using Holder = WindowInput::Holder;

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* mouse, void* user) {
    if (mouse->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;  // the left button only
    Event event;
    event.kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Kind::Down
                 : type == EMSCRIPTEN_EVENT_MOUSEUP ? Kind::Up
                                                    : Kind::Move;
    event.holder = Holder::Mouse;
    event.x = float(mouse->clientX);
    event.y = float(mouse->clientY);
    static_cast<WebInput*>(user)->Queue(event);
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* touch, void* user) {
    Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Kind::Down
                : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::Move
                                                     : Kind::Up;  // end and cancel
    for (int i = 0; i < touch->numTouches; ++i) {
        const EmscriptenTouchPoint& point = touch->touches[i];
        if (!point.isChanged) continue;
        Event event;
        event.kind = kind;
        event.holder = Holder::Finger;
        event.finger = point.identifier;
        event.x = float(point.clientX);
        event.y = float(point.clientY);
        static_cast<WebInput*>(user)->Queue(event);
    }
    return EM_TRUE;  // the browser neither scrolls nor makes mouse events of it
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* key, void* user) {
    std::string name = detail::WebKeyName(key->key);
    if (name.empty()) return EM_FALSE;
    // Function keys reach the game but stay the browser's too (reload, full screen, tools).
    EM_BOOL taken =
        name.size() > 1 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9' ? EM_FALSE : EM_TRUE;
    if (key->repeat) return taken;
    Event event;
    event.kind = type == EMSCRIPTEN_EVENT_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
    event.key = std::move(name);
    static_cast<WebInput*>(user)->Queue(std::move(event));
    return taken;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    static_cast<WebInput*>(user)->Queue(Event{Kind::Blur});
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* change, void* user) {
    if (change->hidden) static_cast<WebInput*>(user)->Queue(Event{Kind::Blur});
    return EM_FALSE;
}

// Sets every listener on `canvas` and the page to ours (`user` given), or takes them off.
void Listeners(const char* canvas, WebInput* user) {
    bool on = user != nullptr;
    emscripten_set_mousedown_callback(canvas, user, EM_FALSE, on ? OnMouse : nullptr);
    // The mouse is followed on the whole page, so a drag that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, user, EM_FALSE, on ? OnMouse : nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, user, EM_FALSE,
                                      on ? OnMouse : nullptr);
    emscripten_set_touchstart_callback(canvas, user, EM_FALSE, on ? OnTouch : nullptr);
    emscripten_set_touchmove_callback(canvas, user, EM_FALSE, on ? OnTouch : nullptr);
    emscripten_set_touchend_callback(canvas, user, EM_FALSE, on ? OnTouch : nullptr);
    emscripten_set_touchcancel_callback(canvas, user, EM_FALSE, on ? OnTouch : nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, on ? OnKey : nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, on ? OnKey : nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, on ? OnBlur : nullptr);
    emscripten_set_visibilitychange_callback(user, EM_FALSE, on ? OnVisibility : nullptr);
}

}  // namespace

WebInput::~WebInput() {
    if (!_canvas.empty()) Listeners(_canvas.c_str(), nullptr);
}

void WebInput::Listen(const std::string& canvasSelector) {
    _canvas = canvasSelector;
    Listeners(_canvas.c_str(), this);
}

void WebInput::Pump(const Letterbox& box, float dragThreshold) {
    // Asking where the canvas stands makes the browser lay the page out: only for events.
    if (_queued.empty()) return;
    std::vector<Event> events;
    events.swap(_queued);
    Vector2 corner{float(CanvasLeft(_canvas.c_str())), float(CanvasTop(_canvas.c_str()))};
    for (const Event& event : events) Apply(event, box, dragThreshold, corner);
}

void WebInput::Apply(const Event& event, const Letterbox& box, float dragThreshold, Vector2 canvasCorner) {
    Vector2 at{event.x - canvasCorner.x, event.y - canvasCorner.y};
    switch (event.kind) {
        case Kind::Down: _window.PointerDown(event.holder, event.finger, at, box, dragThreshold); break;
        case Kind::Move: _window.PointerMove(event.holder, event.finger, at, box); break;
        case Kind::Up: _window.PointerUp(event.holder, event.finger, at, box); break;
        case Kind::KeyDown: _window.Key(event.key, true); break;
        case Kind::KeyUp: _window.Key(event.key, false); break;
        case Kind::Blur: _window.ReleaseAll(dragThreshold); break;
    }
}

void WebInput::Forget() {
    _queued.clear();
    _window.Forget();
}
