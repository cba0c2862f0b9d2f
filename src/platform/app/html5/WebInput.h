#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/app/sdl/KeySteering.h"
#include "platform/app/sdl/Letterbox.h"

// The page's mouse, touch and key events as the game's input, by the desktop's rules
// (SdlInput): mouse and touch are one pointer, whichever goes down first has it until it
// goes up (other fingers are ignored meanwhile); a press on the bars is not the game's,
// a held pointer that leaves the game area is held at its edge; keys go to the game by
// the desktop's names ("Escape", "Space", "Left", "A") and the arrows and A/D also steer.
// Touches are taken from the browser (no scrolling, no zoom, no mouse events made up from
// them), so a tap counts once. The browser hands events over between frames; they wait
// here until the frame's Pump, where the desktop polls its window.
class WebInput {
public:
    explicit WebInput(KeySteering& steering) : _steering(steering) {}
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Listens on the canvas (pointer) and the page (keys, focus).
    void Listen(const std::string& canvasSelector);
    // Feeds what came since the last pump to Input.
    void Pump(const Letterbox& box, float dragThreshold);
    // Forgets what is held and queued without a word to Input (a new engine).
    void Forget();
    bool PointerHeld() const { return _holder != Holder::None; }

    enum class Holder { None, Mouse, Finger };
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Blur };
    struct Event {
        Kind kind = Kind::Move;
        Holder holder = Holder::Mouse;
        int64_t finger = 0;
        float x = 0, y = 0;  // page pixels from the canvas's top-left (Module.canvas)
        std::string key;
    };
    void Queue(Event event) { _queued.push_back(std::move(event)); }
    const std::string& Canvas() const { return _canvas; }

private:
    void Apply(const Event& event, const Letterbox& box, float dragThreshold);
    void PointerDown(const Event& event, const Letterbox& box, float dragThreshold);
    void PointerMove(const Event& event, const Letterbox& box);
    void PointerUp(const Event& event, const Letterbox& box);
    void Key(const std::string& name, bool down);
    void ReleaseAll(float dragThreshold);
    bool Holds(Holder holder, int64_t finger) const;

    KeySteering& _steering;
    std::string _canvas;
    std::vector<Event> _queued;
    Holder _holder = Holder::None;
    int64_t _finger = 0;
    Vector2 _last{0, 0};  // game pixels
    std::set<std::string> _keysHeld;
};
