#pragma once
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/detail/Gesture.h"

// The pointer and the keys, fed by the front end or the automation script and read by
// the game. What is fed takes effect at the next input phase (BeginFrame), in the order
// fed, so one frame sees one consistent state. Key names are case-blind ("Space" is
// "space"). Owned by the EventSystem; game code reads it through Input.
class InputState {
public:
    struct PointerEvent {
        enum class Kind { Down, Move, Up };
        Kind kind;
        Vector2 position;
    };

    void PointerDown(Vector2 screen) { _queue.push_back({PointerEvent::Kind::Down, screen}); }
    void PointerMove(Vector2 screen) { _queue.push_back({PointerEvent::Kind::Move, screen}); }
    void PointerUp(Vector2 screen) { _queue.push_back({PointerEvent::Kind::Up, screen}); }
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    // Played after any gesture queued before it.
    void Play(detail::Gesture gesture) { _gestures.push_back(std::move(gesture)); }
    bool IsPlayingGesture() const { return !_gestures.empty(); }

    // The input phase: plays the current gesture's frame, then applies what was fed.
    void BeginFrame(float unscaledDeltaTime);
    // The pointer events applied this frame, in order.
    const std::vector<PointerEvent>& FramePointerEvents() const { return _framePointer; }

    bool PointerHeld() const { return _pointerHeld; }
    bool PointerWentDown() const { return _pointerWentDown; }
    bool PointerWentUp() const { return _pointerWentUp; }
    Vector2 PointerPosition() const { return _pointerPosition; }
    bool Key(std::string_view name) const;
    bool KeyWentDown(std::string_view name) const;
    bool KeyWentUp(std::string_view name) const;
    bool AnyKey() const { return !_keysHeld.empty(); }

private:
    struct KeyEvent {
        bool down;
        std::string name;
    };
    static std::string Normalize(std::string_view name);

    std::vector<PointerEvent> _queue;
    std::vector<KeyEvent> _keyQueue;
    std::deque<detail::Gesture> _gestures;
    std::vector<PointerEvent> _framePointer;
    bool _pointerHeld = false;
    bool _pointerWentDown = false;
    bool _pointerWentUp = false;
    Vector2 _pointerPosition{0, 0};
    std::set<std::string, std::less<>> _keysHeld;
    std::set<std::string, std::less<>> _keysDown;
    std::set<std::string, std::less<>> _keysUp;
};
