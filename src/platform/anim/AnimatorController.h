#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

const char* AnimatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one play at speed 1
    bool loop = true;
    float speed = 1;
};

// One test on a parameter. Bools: `name` (true) or `!name` (false); triggers: `name` (set);
// ints: ==, !=, >, <; floats: >, <.
struct AnimatorCondition {
    enum class Op { IsTrue, IsFalse, Equals, NotEquals, Greater, Less };
    int parameter = 0;  // index into the controller's parameters
    Op op = Op::IsTrue;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;
    int from = AnyState;  // a state index, or any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    float exitTime = -1;                        // normalized time the state must have reached; < 0: none
};

// A state machine of named states driven by named parameters, read from
// <assets root>/<path>.controller (see Anim.h). Immutable once loaded.
class AnimatorController {
public:
    std::string path;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // any-state ones first, then in file order
    int entryState = 0;

    // -1 when there is none of that name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
};
