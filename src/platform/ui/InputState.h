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
//
// Everything fed carries the 60 Hz frame whose input phase a 60 Hz game would have
// applied it in: the one after the 60 Hz frame it was fed in. A frame longer than a 60 Hz
// frame spans several of them and replays those that end before its fixed steps (Engine);
// each hands over what is due by it (Deliver), so a step sees the input a 60 Hz step saw.
// What the replays delivered still reads as this frame's (GetKeyDown in Update), and the
// frame's input phase applies the rest.
class InputState {
public:
    struct PointerEvent {
        enum class Kind { Down, Move, Up };
        Kind kind;
        Vector2 position;
        double fedAt = 0;  // game time
    };

    InputState();

    void PointerDown(Vector2 screen) { FeedPointer(PointerEvent::Kind::Down, screen); }
    void PointerMove(Vector2 screen) { FeedPointer(PointerEvent::Kind::Move, screen); }
    void PointerUp(Vector2 screen) { FeedPointer(PointerEvent::Kind::Up, screen); }
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    // Played after any gesture queued before it.
    void Play(detail::Gesture gesture) { _gestures.push_back(std::move(gesture)); }
    bool IsPlayingGesture() const { return !_gestures.empty(); }

    // The input phase of frame `frame` (frames begun): plays the current gesture's frame,
    // then applies everything fed.
    void BeginFrame(float unscaledDeltaTime, long long frame);
    // The replayed 60 Hz frame `referenceFrame` within frame `frame`: applies what is due
    // by it. True when anything was.
    bool Deliver(long long referenceFrame, long long frame);
    // The pointer events the last BeginFrame or Deliver applied.
    const std::vector<PointerEvent>& Delivered() const { return _delivered; }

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
    template <class Event>
    struct Fed {
        Event event;
        long long due;  // the 60 Hz frame whose input phase applies it
    };
    static std::string Normalize(std::string_view name);
    static long long DueFrame();
    static double Now();
    void FeedPointer(PointerEvent::Kind kind, Vector2 screen);
    // Applies what is due by `referenceFrame`; the first time in `frame` it first clears
    // the last frame's downs and ups.
    void Apply(long long referenceFrame, long long frame);
    void ApplyPointer(const PointerEvent& event);
    void ApplyKey(const KeyEvent& event);

    std::vector<Fed<PointerEvent>> _queue;
    std::vector<Fed<KeyEvent>> _keyQueue;
    std::deque<detail::Gesture> _gestures;
    std::vector<PointerEvent> _delivered;
    bool _keysDelivered = false;
    long long _appliedFrame = -1;  // the frame the downs and ups belong to
    bool _pointerHeld = false;
    bool _pointerWentDown = false;
    bool _pointerWentUp = false;
    Vector2 _pointerPosition{0, 0};
    std::set<std::string, std::less<>> _keysHeld;
    std::set<std::string, std::less<>> _keysDown;
    std::set<std::string, std::less<>> _keysUp;
};
