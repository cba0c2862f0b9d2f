#include "platform/app/html5/WebInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <optional>

#include "platform/ui/Input.h"

namespace {

using Event = WebInput::Event;
using Kind = WebInput::Kind;
using Holder = WebInput::Holder;

// The desktop's key names for the page's KeyboardEvent.key values; empty for keys the
// game has no name for.
std::string KeyName(const EmscriptenKeyboardEvent& event) {
    std::string key = event.key;
    if (key.size() == 1) {
        char c = key[0];
        if (c == ' ') return "Space";
        if (c >= 'a' && c <= 'z') return std::string(1, char(c - 'a' + 'A'));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return key;
        return "";
    }
    if (key == "ArrowLeft") return "Left";
    if (key == "ArrowRight") return "Right";
    if (key == "ArrowUp") return "Up";
    if (key == "ArrowDown") return "Down";
    if (key == "Enter") return "Return";
    for (const char* same :
         {"Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown"})
        if (key == same) return key;
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9') return key;
    return "";
}

std::optional<KeySteering::Side> SteeringSide(const std::string& name) {
    if (name == "Left" || name == "A") return KeySteering::Side::Left;
    if (name == "Right" || name == "D") return KeySteering::Side::Right;
    return std::nullopt;
}

// Where the canvas's top left corner is on the page. The events' own canvasX/Y are not
// filled by this emscripten (its deprecated target lookup is off), so positions are the
// event's client position less this.
// clang-format off
EM_JS(void, velkarn_canvas_origin, (const char* selector, double* left, double* top), {
    var canvas = document.querySelector(UTF8ToString(selector));
    var rect = canvas ? canvas.getBoundingClientRect() : {left: 0, top: 0};
    HEAPF64[left >> 3] = rect.left;
    HEAPF64[top >> 3] = rect.top;
});
// clang-format on

Vector2 OnCanvas(const WebInput& input, long clientX, long clientY) {
    double left = 0, top = 0;
    velkarn_canvas_origin(input.Canvas().c_str(), &left, &top);
    return {float(double(clientX) - left), float(double(clientY) - top)};
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* mouse, void* user) {
    if (mouse->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;  // the left button only
    Event event;
    event.kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Kind::Down
                 : type == EMSCRIPTEN_EVENT_MOUSEUP ? Kind::Up
                                                    : Kind::Move;
    event.holder = Holder::Mouse;
    auto* input = static_cast<WebInput*>(user);
    Vector2 at = OnCanvas(*input, mouse->clientX, mouse->clientY);
    event.x = at.x;
    event.y = at.y;
    input->Queue(event);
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
        Vector2 at = OnCanvas(*static_cast<WebInput*>(user), point.clientX, point.clientY);
        event.x = at.x;
        event.y = at.y;
        static_cast<WebInput*>(user)->Queue(event);
    }
    return EM_TRUE;  // the browser neither scrolls nor makes mouse events of it
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* key, void* user) {
    std::string name = KeyName(*key);
    if (name.empty()) return EM_FALSE;
    if (key->repeat) return EM_TRUE;
    Event event;
    event.kind = type == EMSCRIPTEN_EVENT_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
    event.key = std::move(name);
    static_cast<WebInput*>(user)->Queue(std::move(event));
    return EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    static_cast<WebInput*>(user)->Queue(Event{Kind::Blur});
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* change, void* user) {
    if (change->hidden) static_cast<WebInput*>(user)->Queue(Event{Kind::Blur});
    return EM_FALSE;
}

}  // namespace

WebInput::~WebInput() {
    if (_canvas.empty()) return;
    const char* canvas = _canvas.c_str();
    emscripten_set_mousedown_callback(canvas, nullptr, EM_FALSE, nullptr);
    // The mouse is followed on the whole page, so a drag that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchstart_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}

void WebInput::Listen(const std::string& canvasSelector) {
    _canvas = canvasSelector;
    const char* canvas = _canvas.c_str();
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, OnMouse);
    emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnBlur);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
}

void WebInput::Pump(const Letterbox& box, float dragThreshold) {
    std::vector<Event> events;
    events.swap(_queued);
    for (const Event& event : events) Apply(event, box, dragThreshold);
}

void WebInput::Apply(const Event& event, const Letterbox& box, float dragThreshold) {
    switch (event.kind) {
        case Kind::Down: PointerDown(event, box, dragThreshold); break;
        case Kind::Move: PointerMove(event, box); break;
        case Kind::Up: PointerUp(event, box); break;
        case Kind::KeyDown: Key(event.key, true); break;
        case Kind::KeyUp: Key(event.key, false); break;
        case Kind::Blur: ReleaseAll(dragThreshold); break;
    }
}

bool WebInput::Holds(Holder holder, int64_t finger) const {
    return _holder == holder && (holder != Holder::Finger || _finger == finger);
}

void WebInput::PointerDown(const Event& event, const Letterbox& box, float dragThreshold) {
    Vector2 at = box.WindowToGame({event.x, event.y});
    if (_holder != Holder::None || !box.InGame(at)) return;
    _steering.Lift(dragThreshold);  // the hand takes the pointer from the keys
    _holder = event.holder;
    _finger = event.finger;
    _last = at;
    Input::FeedPointerDown(at);
}

void WebInput::PointerMove(const Event& event, const Letterbox& box) {
    Vector2 at = box.WindowToGame({event.x, event.y});
    if (Holds(event.holder, event.finger)) {
        _last = box.ClampToGame(at);
        Input::FeedPointerMove(_last);
    } else if (_holder == Holder::None && event.holder == Holder::Mouse && !_steering.Dragging() &&
               box.InGame(at)) {
        Input::FeedPointerMove(at);  // hovering
    }
}

void WebInput::PointerUp(const Event& event, const Letterbox& box) {
    if (!Holds(event.holder, event.finger)) return;
    _last = box.ClampToGame(box.WindowToGame({event.x, event.y}));
    Input::FeedPointerUp(_last);
    _holder = Holder::None;
}

void WebInput::Key(const std::string& name, bool down) {
    if (auto side = SteeringSide(name)) _steering.SetHeld(*side, down);
    if (down && !_keysHeld.count(name)) {
        _keysHeld.insert(name);
        Input::FeedKeyDown(name);
    } else if (!down && _keysHeld.erase(name)) {
        Input::FeedKeyUp(name);
    }
}

void WebInput::Forget() {
    _queued.clear();
    _holder = Holder::None;
    _keysHeld.clear();
    _steering.Forget();
}

void WebInput::ReleaseAll(float dragThreshold) {
    if (_holder != Holder::None) Input::FeedPointerUp(_last);
    _holder = Holder::None;
    _steering.Reset(dragThreshold);
    for (const std::string& name : _keysHeld) Input::FeedKeyUp(name);
    _keysHeld.clear();
}
