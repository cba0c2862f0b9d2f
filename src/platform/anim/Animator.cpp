/*
 * Runs a state machine whose parameters sit in one float array, indexed as in the controller. The
 * controller field may change at any time, so the parameter, state and time methods first call
 * Bind, which starts afresh when it holds another controller. Game code sets parameters; Advance
 * adds time, tests the transitions in order with Holds and lets Take switch state. Enabling and
 * disabling put the animator in and out of the AnimatorSystem, which calls Advance.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

REGISTER_COMPONENT(Animator);

namespace {

// Returned by reference, so it must outlive the call.
const std::string NoState;

AnimatorSystem* System() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->GetSystem<AnimatorSystem>() : nullptr;
}

}  // namespace

// Compares by pointer, so the same controller keeps its state, while another one, or none, drops
// the values set so far. Afterwards _values has one entry per parameter, which makes a found index
// valid for it.
void Animator::Bind() {
    const AnimatorController* current = controller.Get();
    if (current == _bound) return;
    _bound = current;
    _values.clear();
    _state = -1;
    _time = 0;
    if (!_bound) return;
    for (const AnimatorParameter& p : _bound->parameters) _values.push_back(p.defaultValue);
    if (!_bound->states.empty()) _state = _bound->entryState;
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool triggerCountsAsBool) {
    Bind();
    int index = _bound ? _bound->FindParameter(name) : -1;
    if (index >= 0) {
        AnimatorParameterType actual = _bound->parameters[size_t(index)].type;
        if (actual == type || (triggerCountsAsBool && actual == AnimatorParameterType::Trigger)) return index;
    }
    std::string owner = _bound ? _bound->path : std::string("(none)");
    AnimatorSystem* system = System();
    // The key holds controller, name and type but not the object, so a crowd sharing a controller
    // warns once, while SetFloat and SetBool with the same wrong name warn once each.
    if (system &&
        system->FirstTime(owner + "\n" + std::string(name) + "\n" + AnimatorParameterTypeName(type))) {
        std::string why =
            !_bound     ? "the animator has no controller"
            : index < 0 ? "controller " + owner + " has no such parameter"
                        : "it is a " +
                              std::string(AnimatorParameterTypeName(_bound->parameters[size_t(index)].type)) +
                              " parameter of " + owner;
        Log::Warning("Animator on " + Name() + ": " + AnimatorParameterTypeName(type) + " parameter \"" +
                     std::string(name) + "\" ignored: " + why + " (said once)");
    }
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) _values[size_t(i)] = value;
}

float Animator::GetFloat(std::string_view name) {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? _values[size_t(i)] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Held as a float, so whole numbers are exact up to 16777216 either way from 0.
    if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0) _values[size_t(i)] = float(value);
}

int Animator::GetInteger(std::string_view name) {
    int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(_values[size_t(i)]) : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0)
        _values[size_t(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) {
    int i = Parameter(name, AnimatorParameterType::Bool, true);
    return i >= 0 && _values[size_t(i)] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) _values[size_t(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) _values[size_t(i)] = 0;
}

bool Animator::HasParameter(std::string_view name) {
    Bind();
    return _bound && _bound->FindParameter(name) >= 0;
}

// Sets the state without testing transitions or using up triggers; playing the current state moves
// its time too. An unknown name changes nothing.
void Animator::Play(std::string_view state, float normalizedTime) {
    Bind();
    int index = _bound ? _bound->FindState(state) : -1;
    if (index < 0) {
        AnimatorSystem* system = System();
        std::string owner = _bound ? _bound->path : std::string("(none)");
        if (system && system->FirstTime(owner + "\nstate\n" + std::string(state)))
            Log::Warning("Animator on " + Name() + ": Play(\"" + std::string(state) +
                         "\") ignored: controller " + owner + " has no such state (said once)");
        return;
    }
    _state = index;
    _time = normalizedTime;
}

const std::string& Animator::CurrentStateName() {
    Bind();
    return _state >= 0 ? _bound->states[size_t(_state)].name : NoState;
}

float Animator::NormalizedTime() {
    Bind();
    return _time;
}

float Animator::CurrentStateLength() {
    Bind();
    return _state >= 0 ? _bound->states[size_t(_state)].length : 0.0f;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    float value = _values[size_t(condition.parameter)];
    switch (condition.op) {
        case AnimatorCondition::Op::IsTrue: return value != 0;
        case AnimatorCondition::Op::IsFalse: return value == 0;
        case AnimatorCondition::Op::Equals: return value == condition.threshold;
        case AnimatorCondition::Op::NotEquals: return value != condition.threshold;
        case AnimatorCondition::Op::Greater: return value > condition.threshold;
        case AnimatorCondition::Op::Less: return value < condition.threshold;
    }
    return false;
}

// Clears just the triggers this transition tested, so one set for another transition waits for it.
void Animator::Take(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions)
        if (_bound->parameters[size_t(condition.parameter)].type == AnimatorParameterType::Trigger)
            _values[size_t(condition.parameter)] = 0;
    _state = transition.to;
    _time = 0;
}

void Animator::Advance(float seconds) {
    Bind();
    if (_state < 0) return;
    const AnimatorState& state = _bound->states[size_t(_state)];
    // 0.1 s at speed 2 in a state of speed 1 and length 0.5 adds 0.1 * 2 * 1 / 0.5 = 0.4 of a
    // play. The length divides, so it must not be 0.
    _time += seconds * speed * state.speed / state.length;
    for (const AnimatorTransition& t : _bound->transitions) {
        if (t.from != AnimatorTransition::AnyState && t.from != _state) continue;
        // Otherwise "*" to Run on "State == 3" would set Run's time back to 0 on each frame that
        // State stays 3.
        if (t.from == AnimatorTransition::AnyState && t.to == _state) continue;  // no restarting itself
        // Time is not wrapped when a state loops, so an exitTime of 1 stays reached after the
        // first play.
        if (t.exitTime >= 0 && _time < t.exitTime) continue;
        bool holds = true;
        for (const AnimatorCondition& condition : t.conditions) holds = holds && Holds(condition);
        if (!holds) continue;
        Take(t);
        // The new state's own transitions wait for the next call, even if they hold already.
        return;
    }
}

void Animator::Describe(FieldVisitor& v) {
    v("controller", controller);
    v("speed", speed);
    v("unscaledTime", unscaledTime);
}

void Animator::OnEnable() {
    if (AnimatorSystem* system = System()) system->Add(*this);
}

void Animator::OnDisable() {
    Engine* engine = Engine::CurrentOrNull();
    if (AnimatorSystem* system = engine ? engine->FindSystem<AnimatorSystem>() : nullptr)
        system->Remove(*this);
}
