/*
 * Holds fed pointer and key events in two queues, each stamped with a due frame, and later moves
 * them into the state the queries read. Feeding alone changes no query result; Apply does that,
 * called by Deliver with a frame limit and by BeginFrame without one. Down and up flags gather
 * over all calls with the same frame number, while the delivered list covers just the latest call.
 */
#include "platform/ui/InputState.h"

#include <cctype>
#include <limits>

#include "platform/time/Clock.h"
#include "platform/time/FrameRate.h"

std::string InputState::Normalize(std::string_view name) {
    std::string lower(name);
    // The cast matters: tolower is undefined for negative char values other than EOF.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// With 2 reference frames ended the stamp is 3, so Deliver(2, ...) leaves the event queued and
// Deliver(3, ...) applies it.
long long InputState::DueFrame() {
    const Clock* clock = Clock::Current();
    return clock ? FrameRate::ReferenceFramesEnded(clock->GameTime()) + 1 : 0;
}

// A frame's few pointer events fit from the start: the first press of a run mid-play
// allocates nothing.
InputState::InputState() {
    constexpr size_t FewEvents = 16;
    _queue.reserve(FewEvents);
    _delivered.reserve(FewEvents);
}

double InputState::Now() {
    const Clock* clock = Clock::Current();
    return clock ? clock->GameTime() : 0;
}

void InputState::FeedPointer(PointerEvent::Kind kind, Vector2 screen) {
    _queue.push_back({{kind, screen, Now()}, DueFrame()});
}

void InputState::KeyDown(std::string_view name) {
    _keyQueue.push_back({{true, Normalize(name)}, DueFrame()});
}

void InputState::KeyUp(std::string_view name) {
    _keyQueue.push_back({{false, Normalize(name)}, DueFrame()});
}

void InputState::BeginFrame(float unscaledDeltaTime, long long frame) {
    // Runs before Apply so that what the gesture feeds here shows in this same frame. A finished
    // gesture's successor starts on the next call.
    if (!_gestures.empty() && _gestures.front().Advance(*this, unscaledDeltaTime)) _gestures.pop_front();
    Apply(std::numeric_limits<long long>::max(), frame);
}

bool InputState::Deliver(long long referenceFrame, long long frame) {
    Apply(referenceFrame, frame);
    return !_delivered.empty() || _keysDelivered;
}

void InputState::Apply(long long referenceFrame, long long frame) {
    // If Deliver(5, 40) applied a key press, BeginFrame for frame 40 keeps it in _keysDown; the
    // first call for frame 41 clears it.
    if (frame != _appliedFrame) {
        _appliedFrame = frame;
        _pointerWentDown = _pointerWentUp = false;
        _keysDown.clear();
        _keysUp.clear();
    }
    _delivered.clear();
    // Fed in time order, so what is due is a prefix.
    size_t pointers = 0;
    while (pointers < _queue.size() && _queue[pointers].due <= referenceFrame) ++pointers;
    for (size_t i = 0; i < pointers; ++i) ApplyPointer(_queue[i].event);
    _queue.erase(_queue.begin(), _queue.begin() + std::ptrdiff_t(pointers));
    size_t keys = 0;
    while (keys < _keyQueue.size() && _keyQueue[keys].due <= referenceFrame) ++keys;
    _keysDelivered = keys > 0;
    for (size_t i = 0; i < keys; ++i) ApplyKey(_keyQueue[i].event);
    _keyQueue.erase(_keyQueue.begin(), _keyQueue.begin() + std::ptrdiff_t(keys));
}

void InputState::ApplyPointer(const PointerEvent& event) {
    _delivered.push_back(event);
    _pointerPosition = event.position;
    if (event.kind == PointerEvent::Kind::Down) {
        _pointerHeld = true;
        _pointerWentDown = true;
    } else if (event.kind == PointerEvent::Kind::Up) {
        // For down, up, up in one frame, the second up finds nothing held; the old flag keeps the
        // first one reported.
        _pointerWentUp = _pointerHeld || _pointerWentUp;
        _pointerHeld = false;
    }
}

void InputState::ApplyKey(const KeyEvent& event) {
    if (event.down) {
        // A repeated down of a held key inserts nothing, so it isn't reported as a new press.
        if (_keysHeld.insert(event.name).second) _keysDown.insert(event.name);
    } else if (_keysHeld.erase(event.name) > 0) {
        _keysUp.insert(event.name);
    }
}

bool InputState::Key(std::string_view name) const {
    return _keysHeld.count(Normalize(name)) > 0;
}

bool InputState::KeyWentDown(std::string_view name) const {
    return _keysDown.count(Normalize(name)) > 0;
}

bool InputState::KeyWentUp(std::string_view name) const {
    return _keysUp.count(Normalize(name)) > 0;
}
