#include "crowd/AboutMove.h"

#include <algorithm>
#include <cmath>

#include "crowd/PlayerPos.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(AboutMove);

namespace {

constexpr float SpeedPerPixel = 50;
constexpr float DegreesPerRadian = 57.29578f;

// The angle between two unit vectors, in degrees.
float AngleBetween(Vector2 a, Vector2 b) {
    float dot = std::clamp(a.x * b.x + a.y * b.y, -1.0f, 1.0f);
    return std::acos(dot) * DegreesPerRadian;
}

}  // namespace

// The speed was balanced on the pixels of one 60 Hz frame, so a movement counts per 60 Hz
// frame it took: the game time between the feeds of the finger's last two movements, at
// least a frame's (or a 60 Hz frame's, for a longer frame, whose replays may hand over two
// movements) and at most one 60 Hz frame (a finger at rest set off within the last one),
// or the frame. A finger at 240 Hz moves a quarter as far each frame, and a touch screen
// that samples at 60 Hz under a 240 Hz display moves it every fourth frame; both steer as
// fast as at 60 Hz.
float AboutMove::ReferenceFramesTaken(const PointerEventData& eventData) {
    float frame = FrameRate::ReferenceFrames(Time::UnscaledDeltaTime());
    // Frame times add up a hair off their sums: kept to a ten-thousandth of a 60 Hz frame.
    double since = std::round((eventData.fedAt - _lastMoveAt) * double(FrameRate::ReferenceHz) * 1e4) / 1e4;
    _lastMoveAt = eventData.fedAt;
    if (!(frame > 0)) return 1;
    return std::clamp(float(since), std::min(frame, 1.0f), std::max(frame, 1.0f));
}

void AboutMove::OnInitializePotentialDrag(PointerEventData& eventData) {
    _pressed = &eventData;
    _lastMoveAt = eventData.fedAt;
}

// Movements short of a drag reach no handler; they are seen here, after the input.
void AboutMove::Update() {
    if (_pressed && _pressed->IsPointerMoving()) _lastMoveAt = _pressed->fedAt;
}

void AboutMove::OnDrag(PointerEventData& eventData) {
    Pointer = &eventData;
    Vector2 d = eventData.delta;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length == 0) return;
    float taken = ReferenceFramesTaken(eventData);
    float speed = length * SpeedPerPixel / taken;
    time = time_s;
    Vector2 n = d / length;
    float up = AngleBetween(n, {0, 1});
    float right = AngleBetween(n, {1, 0});
    if (up <= 45 || up >= 135) return;  // mostly vertical
    PlayerPos* leader = PlayerPos::Instance();
    if (!leader) return;
    if (right <= 45) {
        leader->SetSlideSpeed(speed);
        leader->Dir = {1, 0, 0};
    } else if (right >= 135) {
        leader->SetSlideSpeed(speed);
        leader->Dir = {-1, 0, 0};
    }
}

void AboutMove::OnEndDrag(PointerEventData&) {
    distence = 0;
    if (PlayerPos* leader = PlayerPos::Instance()) leader->Dir = {0, 0, 0};
}

void AboutMove::FixedUpdate() {
    if (!Pointer || Pointer->IsPointerMoving()) return;
    time -= Time::DeltaTime();
    if (time > 0) return;
    // Rearmed, so the zero is sent again after each further time_s of rest.
    time = time_s;
    if (PlayerPos* leader = PlayerPos::Instance()) leader->SetSlideSpeed(0);
}

void AboutMove::Describe(FieldVisitor& v) {
    v("distence", distence);
    v("time", time);
    v("time_s", time_s);
}
