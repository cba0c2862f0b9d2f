#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/sdl/KeySteering.h"
#include "platform/app/sdl/Letterbox.h"
#include "platform/app/sdl/WindowInput.h"

// The page's mouse, touch and key events as the game's input, by WindowInput's rules
// (the desktop's: one pointer for mouse and touch, the letterbox, the key names and the
// steering keys). Touches are taken from the browser (no scrolling, no zoom, no mouse
// events made up from them), so a tap counts once; the mouse is followed on the whole
// page, so a drag that leaves the canvas still ends. The browser hands events over
// between frames; they wait here until the frame's Pump, where the desktop polls its
// window.
class WebInput {
public:
    explicit WebInput(KeySteering& steering) : _window(steering) {}
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Listens on the canvas (pointer) and the page (keys, focus).
    void Listen(const std::string& canvasSelector);
    // Feeds what came since the last pump to Input.
    void Pump(const Letterbox& box, float dragThreshold);
    // Forgets what is held and queued without a word to Input (a new engine).
    void Forget();
    bool PointerHeld() const { return _window.PointerHeld(); }

    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Blur };
    struct Event {
        Kind kind = Kind::Move;
        WindowInput::Holder holder = WindowInput::Holder::Mouse;
        int64_t finger = 0;
        float x = 0, y = 0;  // viewport pixels (the event's client point)
        std::string key;
    };
    void Queue(Event event) { _queued.push_back(std::move(event)); }

private:
    void Apply(const Event& event, const Letterbox& box, float dragThreshold, Vector2 canvasCorner);

    WindowInput _window;
    std::string _canvas;
    std::vector<Event> _queued;
};
