#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/time/Time.h"

void AnimatorSystem::AfterRoutines() {
    float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    // By index: a transition never enables or disables animators, but game code reading
    // them might be reached later; the list is only changed through Add and Remove.
    for (size_t i = 0; i < _animators.size(); ++i) {
        Animator& animator = *_animators[i];
        animator.Advance(animator.unscaledTime ? unscaled : scaled);
    }
}

void AnimatorSystem::Add(Animator& animator) {
    if (animator._systemIndex >= 0) return;
    animator._systemIndex = static_cast<int>(_animators.size());
    _animators.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    if (animator._systemIndex < 0) return;
    size_t at = size_t(animator._systemIndex);
    _animators[at] = _animators.back();
    _animators[at]->_systemIndex = static_cast<int>(at);
    _animators.pop_back();
    animator._systemIndex = -1;
}
