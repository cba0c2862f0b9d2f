/*
 * Turns a controller's JSON into an AnimatorController, stopping at the first mistake with a
 * LoadError that names the file and the key. ParseController reads the parts in a fixed order:
 * parameters and states first, then the entry state and the transitions, because those two refer
 * to the earlier ones by name and are stored as indices. Each reader adds to the same controller,
 * and a missing part leaves the controller as it was made. A caller gets a complete controller or
 * an exception, not a half-read one.
 */
#include "platform/anim/detail/ControllerFile.h"

#include <charconv>

#include "platform/resources/detail/LoadError.h"

namespace detail {

namespace {

using json = nlohmann::json;

// Keeps error messages short: a dump of up to 40 characters is shown whole, a longer one is cut to
// 37 plus three dots, so the result never exceeds 40.
std::string Shown(const json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw LoadError(where + ": " + what);
}

// Refuses keys outside the known list, so that a misspelt optional key such as "lenght" is
// reported with the valid names instead of being silently ignored.
void OnlyKeys(const json& object, std::initializer_list<std::string_view> known, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool listed = false;
        for (std::string_view k : known) listed = listed || key == k;
        if (listed) continue;
        std::string names;
        for (std::string_view k : known) names += (names.empty() ? "" : ", ") + std::string(k);
        Fail(where, "unknown key \"" + key + "\" (known: " + names + ")");
    }
}

// Accepts the short form "int" as well as {"type": "int"}. A value that is not a string, or an
// object without "type", leaves the name empty and so ends in the failure below.
AnimatorParameterType ParameterType(const json& value, const std::string& where) {
    const json& type = value.is_object() && value.contains("type") ? value["type"] : value;
    std::string name = type.is_string() ? type.get<std::string>() : "";
    for (auto t : {AnimatorParameterType::Float, AnimatorParameterType::Int, AnimatorParameterType::Bool,
                   AnimatorParameterType::Trigger})
        if (name == AnimatorParameterTypeName(t)) return t;
    Fail(where,
         "expected \"float\", \"int\", \"bool\" or \"trigger\" (or {\"type\": ..., \"default\": ...}), got " +
             Shown(value));
}

void ReadParameters(const json& json, AnimatorController& c, const std::string& file) {
    auto list = json.find("parameters");
    if (list == json.end()) return;
    if (!list->is_object())
        Fail(file + ": parameters", "expected {\"State\": \"int\", ...}, got " + Shown(*list));
    for (const auto& [name, value] : list->items()) {
        std::string where = file + ": parameters." + name;
        // The default starts at 0 and stays there for the short form, or for an object without
        // "default".
        AnimatorParameter p{name, ParameterType(value, where), 0};
        if (value.is_object()) {
            OnlyKeys(value, {"type", "default"}, where);
            if (auto d = value.find("default"); d != value.end()) {
                if (!d->is_number() && !d->is_boolean())
                    Fail(where + ".default", "expected a number or true/false");
                // Defaults of every type are kept as one float, so true becomes 1 and false
                // becomes 0.
                p.defaultValue = d->is_boolean() ? float(d->get<bool>()) : d->get<float>();
                // The round trip through int drops any fraction: 2.5 comes back as 2 and is
                // refused, while 3.0 comes back unchanged and passes.
                if (p.type == AnimatorParameterType::Int && p.defaultValue != float(int(p.defaultValue)))
                    Fail(where + ".default", "an int parameter needs a whole number, got " + Shown(*d));
            }
        }
        c.parameters.push_back(p);
    }
}

void ReadStates(const json& json, AnimatorController& c, const std::string& file) {
    auto list = json.find("states");
    if (list == json.end()) return;
    if (!list->is_array()) Fail(file + ": states", "expected a list of states, got " + Shown(*list));
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        std::string where = file + ": states[" + std::to_string(i) + "]";
        // The object and key tests must come before entry["name"], since operator[] on a const
        // json requires the key to exist.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            Fail(where, "a state needs a \"name\" string, got " + Shown(entry));
        OnlyKeys(entry, {"name", "length", "loop", "speed"}, where);
        AnimatorState s{entry["name"].get<std::string>()};
        // Looks among the states already added, so the later of two equal names is the one
        // reported. Names have to be unique because transitions and the entry refer to states by
        // name alone.
        if (c.FindState(s.name) >= 0) Fail(where, "a second state named \"" + s.name + "\"");
        if (auto v = entry.find("length"); v != entry.end()) {
            if (!v->is_number() || v->get<float>() <= 0)
                Fail(where + ".length", "expected seconds above 0, got " + Shown(*v));
            s.length = v->get<float>();
        }
        if (auto v = entry.find("loop"); v != entry.end()) {
            if (!v->is_boolean()) Fail(where + ".loop", "expected true or false, got " + Shown(*v));
            s.loop = v->get<bool>();
        }
        if (auto v = entry.find("speed"); v != entry.end()) {
            if (!v->is_number()) Fail(where + ".speed", "expected a number, got " + Shown(*v));
            s.speed = v->get<float>();
        }
        c.states.push_back(s);
    }
}

// Resolves a state name to its index, so the states must be read already. "*" stands for any state
// only where anyAllowed is set, as for a transition's "from"; elsewhere it is looked up like an
// ordinary name.
int StateIndex(const AnimatorController& c, const json& value, const std::string& where, bool anyAllowed) {
    if (!value.is_string()) Fail(where, "expected a state name, got " + Shown(value));
    std::string name = value.get<std::string>();
    if (anyAllowed && name == "*") return AnimatorTransition::AnyState;
    int index = c.FindState(name);
    if (index < 0) Fail(where, "no state \"" + name + "\"");
    return index;
}

// The whole text has to be a number: "3x" stops at the x and is refused, and so is an empty text.
// from_chars does not depend on the locale and skips no leading spaces.
float Number(std::string_view text, const std::string& where) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        Fail(where, "\"" + std::string(text) + "\" is not a number");
    return value;
}

// Parses one condition against the parameters already read. The text is split at its first two
// spaces, so "State == 3" gives the name State, the operator == and the operand 3, and a single
// word is a name with an empty operator. Anything after the second space belongs to the operand,
// so a doubled space there makes the number invalid.
AnimatorCondition Condition(const AnimatorController& c, const json& value, const std::string& where) {
    if (!value.is_string())
        Fail(where, "expected a condition such as \"State == 3\" or \"tiao\", got " + Shown(value));
    std::string text = value.get<std::string>();
    std::string name = text, op, operand;
    if (size_t space = text.find(' '); space != std::string::npos) {
        name = text.substr(0, space);
        size_t opEnd = text.find(' ', space + 1);
        op = text.substr(space + 1, opEnd == std::string::npos ? std::string::npos : opEnd - space - 1);
        operand = opEnd == std::string::npos ? "" : text.substr(opEnd + 1);
    }
    bool negated = !name.empty() && name[0] == '!';
    if (negated) name.erase(0, 1);
    int index = c.FindParameter(name);
    if (index < 0) Fail(where, "no parameter \"" + name + "\"");
    AnimatorParameterType type = c.parameters[size_t(index)].type;
    AnimatorCondition condition{index};
    bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    // A bare name is a test only for a bool or a trigger. "!" turns IsTrue into IsFalse for a
    // bool; a trigger cannot be negated, and an int or float must be compared with something.
    if (op.empty()) {
        if (!flag || (negated && type == AnimatorParameterType::Trigger))
            Fail(where,
                 "\"" + text + "\" needs a comparison: " + name + " is a " + AnimatorParameterTypeName(type));
        condition.op = negated ? AnimatorCondition::Op::IsFalse : AnimatorCondition::Op::IsTrue;
        return condition;
    }
    using Op = AnimatorCondition::Op;
    // Equality is limited to int parameters, while > and < work for int and float. A bool or
    // trigger matches none of the branches, so any operator on it fails.
    bool whole = type == AnimatorParameterType::Int;
    if (op == "==" && whole)
        condition.op = Op::Equals;
    else if (op == "!=" && whole)
        condition.op = Op::NotEquals;
    else if (op == ">" && !flag)
        condition.op = Op::Greater;
    else if (op == "<" && !flag)
        condition.op = Op::Less;
    else
        Fail(where,
             "\"" + op + "\" cannot test " + name + ", a " + AnimatorParameterTypeName(type) + " parameter");
    // Bool and trigger parameters have already failed above, so a "!" that gets here stands before
    // an int or float.
    if (negated) Fail(where, "\"!\" goes only before a bool parameter");
    condition.threshold = Number(operand, where);
    return condition;
}

void ReadTransitions(const json& json, AnimatorController& c, const std::string& file) {
    auto list = json.find("transitions");
    if (list == json.end()) return;
    if (!list->is_array())
        Fail(file + ": transitions", "expected a list of transitions, got " + Shown(*list));
    // Transitions from any state are gathered apart so that they end up ahead of the others, each
    // group keeping its file order. A file listing A to B, * to C, C to A yields * to C, A to B, C
    // to A.
    std::vector<AnimatorTransition> fromAny, fromStates;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        std::string where = file + ": transitions[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("from") || !entry.contains("to"))
            Fail(where, "a transition needs \"from\" and \"to\", got " + Shown(entry));
        OnlyKeys(entry, {"from", "to", "when", "exitTime"}, where);
        AnimatorTransition t;
        t.from = StateIndex(c, entry["from"], where + ".from", true);
        t.to = StateIndex(c, entry["to"], where + ".to", false);
        if (auto when = entry.find("when"); when != entry.end()) {
            if (!when->is_array())
                Fail(where + ".when", "expected a list of conditions, got " + Shown(*when));
            for (size_t k = 0; k < when->size(); ++k)
                t.conditions.push_back(Condition(c, (*when)[k], where + ".when[" + std::to_string(k) + "]"));
        }
        if (auto exit = entry.find("exitTime"); exit != entry.end()) {
            if (!exit->is_number() || exit->get<float>() < 0)
                Fail(where + ".exitTime", "expected a normalized time of 0 or more, got " + Shown(*exit));
            t.exitTime = exit->get<float>();
        }
        // Negative times from the file were refused above, so one below 0 here is the untouched
        // default and means no exit time was given. Without a condition either, nothing would say
        // when to take the transition.
        if (t.conditions.empty() && t.exitTime < 0)
            Fail(where, "a transition needs a \"when\" or an \"exitTime\"");
        (t.from == AnimatorTransition::AnyState ? fromAny : fromStates).push_back(std::move(t));
    }
    c.transitions = std::move(fromAny);
    c.transitions.insert(c.transitions.end(), fromStates.begin(), fromStates.end());
}

}  // namespace

std::shared_ptr<const AnimatorController> ParseController(const json& json, const std::string& path,
                                                          const std::string& file) {
    if (!json.is_object()) Fail(file, "expected a controller object {\"parameters\": ..., \"states\": ...}");
    OnlyKeys(json, {"parameters", "states", "entry", "transitions"}, file);
    auto c = std::make_shared<AnimatorController>();
    c->path = path;
    ReadParameters(json, *c, file);
    ReadStates(json, *c, file);
    // "*" is not accepted here, because the entry has to be one definite state.
    if (auto entry = json.find("entry"); entry != json.end())
        c->entryState = StateIndex(*c, *entry, file + ": entry", false);
    ReadTransitions(json, *c, file);
    return c;
}

}  // namespace detail
