#pragma once
#include "platform/time/RoutineWaits.h"
#include "platform/tween/Tween.h"

namespace detail {

// `co_await tween;` in a routine: goes on at once when the tween has already ended,
// otherwise in the first routine phase after it completes or is killed (the routine
// phase comes before the tween phase, so that is the next frame's).
class TweenWait : public WaitUntil {
public:
    explicit TweenWait(Tween tween) : WaitUntil([tween] { return !tween.IsActive(); }), _tween(tween) {}
    bool await_ready() const noexcept { return !_tween.IsActive(); }

private:
    Tween _tween;
};

}  // namespace detail

// Found by the routine machinery: what a routine waits on when it awaits a tween.
inline detail::TweenWait AsRoutineWait(Tween tween) {
    return detail::TweenWait(tween);
}
