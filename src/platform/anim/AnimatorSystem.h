#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

class Animator;

// Moves every enabled animator on once a frame, in the phase after the routines, on
// scaled time (unscaled for animators that ask).
class AnimatorSystem : public EngineSystem {
public:
    void AfterRoutines() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t Count() const { return _animators.size(); }

    // True the first time for `key`, false after: warnings are said once.
    bool FirstTime(const std::string& key) { return _said.insert(key).second; }

private:
    std::vector<Animator*> _animators;
    std::set<std::string> _said;
};
