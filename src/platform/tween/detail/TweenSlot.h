#pragma once
#include <cstdint>
#include <glm/vec4.hpp>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

class Transform;

namespace detail {

inline constexpr uint32_t NoSlot = UINT32_MAX;

enum class TweenKind : uint8_t {
    Position,       // world position of a transform
    LocalPosition,  // local position
    Rotation,       // world rotation
    LocalRotation,  // local rotation
    LocalScale,
    Custom,    // a value read and written through the caller's functions
    Value,     // a number from a to b handed to the caller's function
    Delay,     // nothing moves: time passes, then OnComplete
    Sequence,  // drives other tweens on a timeline
};

// The hot state of one tween, in the flat array the tween phase walks every frame. Every
// kind keeps its values in four floats: a number in x, a vector in xyz, a colour in rgba,
// a rotation as a quaternion (x, y, z, w), or as Euler degrees in xyz when it is relative.
struct TweenSlot {
    glm::vec4 from{0};  // the start value, once captured
    glm::vec4 to{0};    // the value the caller gave (rotations: Euler) until captured, then the end value
    Transform* transform = nullptr;  // written only while `subject` still resolves
    ObjectId subject;                // the transform a transform tween writes
    ObjectId lifetime;               // the tween dies with it; none lives until done
    double elapsed = 0;              // seconds played, delay included
    double loopPos = 0;              // sequences: seconds into the current loop
    int64_t loopIndex = 0;           // sequences: the loop being played
    int64_t preparedLoop = -1;       // sequences: the loop whose timeline flags are set up
    long long createdFrame = 0;      // the frame it was made in, which it does not move in
    long long referenceStart = 0;    // on 60 Hz frames: the 60 Hz frame it was made in
    long long referencePlayed = 0;   // on 60 Hz frames: how many it has played
    uint64_t serial = 0;             // creation order across the whole system
    float delay = 0;
    float duration = 0;  // one loop; for a sequence, the length of its timeline
    int loops = 1;       // -1 plays forever
    uint32_t generation = 1;
    uint32_t endedGeneration = 0;  // the last tween this slot held, so old handles still answer IsComplete
    uint32_t owner = NoSlot;       // the sequence that drives it, if any
    TweenKind kind = TweenKind::Delay;
    Ease ease = DefaultEase;
    LoopType loopType = LoopType::Restart;
    int8_t axis = -1;  // 0..2: only that axis of a position is written
    bool alive = false;
    bool started = false;   // its delay is over and its start value captured
    bool captured = false;  // the start value is known (From() captures early)
    bool paused = false;
    bool unscaled = false;
    bool onReferenceFrames = false;  // plays 60 Hz frames of game time, brought up to date by the steps too
    bool hasOnUpdate = false;        // saves a look at the cold hooks every frame
    bool relative = false;
    bool reachedEnd = false;  // played to its end at least once (in a sequence: this loop)
    bool completed = false;   // ended by completing rather than by a kill
    bool endedComplete = false;
};

}  // namespace detail
