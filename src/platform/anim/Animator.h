#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorControllerRef.h"
#include "platform/core/Behaviour.h"

// Plays a controller's state machine and holds its parameters. The character rig reads
// the parameters (the integer "State" poses a stickman). Template fields: "controller"
// (a .controller resource path), "speed" (1), "unscaledTime" (false: stalls with the
// time scale). The AnimatorSystem moves every enabled animator on once a frame, after
// the routines (phase 6): normalized time grows by dt * speed * state speed / length,
// then the first transition whose conditions hold fires (any-state ones first); the
// triggers it tested are used up. A trigger no transition tests stays set until
// ResetTrigger.
//
// A parameter name the controller does not have, or of another type, is ignored with a
// warning, said once per controller and name (a getter then reads 0 / false).
class Animator : public Behaviour {
public:
    AnimatorControllerRef controller;
    float speed = 1;
    bool unscaledTime = false;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    // Triggers read as bools too: true while set.
    bool GetBool(std::string_view name);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name);

    // Jumps to a state, at a normalized time; an unknown state is a warning (said once).
    void Play(std::string_view state, float normalizedTime = 0);
    // Empty when the controller has no states.
    const std::string& CurrentStateName();
    bool IsInState(std::string_view state) { return CurrentStateName() == state; }
    // 0 at the state's start, 1 at the end of one play, on past 1 as it loops or holds.
    float NormalizedTime();
    float CurrentStateLength();

    // Moves time on by `seconds` and takes at most one transition.
    void Advance(float seconds);

    void Describe(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    // The parameter's index if it exists with that type (a trigger passes for a bool read); -1 otherwise.
    int Parameter(std::string_view name, AnimatorParameterType type, bool triggerCountsAsBool = false);
    void Bind();
    bool Holds(const AnimatorCondition& condition) const;
    void Take(const AnimatorTransition& transition);

    const AnimatorController* _bound = nullptr;
    std::vector<float> _values;  // by parameter; bools and triggers 0 or 1
    int _state = -1;
    float _time = 0;
    int _systemIndex = -1;
};
