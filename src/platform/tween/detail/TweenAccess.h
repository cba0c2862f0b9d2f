#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <variant>

#include "platform/math/Color.h"

namespace detail {

// The caller's getter and setter of a generic tween, kept as they were given. The tween
// phase works on four floats; converting at the call rather than wrapping one function
// in another keeps a new tween from allocating, since the caller's small lambdas fit in
// the functions' own storage and a wrapper holding a function does not.
class TweenAccess {
public:
    template <typename T>
    void Bind(std::function<T()> get, std::function<void(T)> set) {
        _pair.template emplace<Pair<T>>(Pair<T>{std::move(get), std::move(set)});
    }

    glm::vec4 Get() const {
        return std::visit([](const auto& pair) { return Read(pair); }, _pair);
    }
    // The setter may run anything, the end of its own tween included: the pair stays put.
    void Set(glm::vec4 value) const {
        std::visit([value](const auto& pair) { Write(pair, value); }, _pair);
    }
    // Runs the destructors of whatever the functions captured.
    void Clear() { _pair = std::monostate{}; }

private:
    template <typename T>
    struct Pair {
        std::function<T()> get;
        std::function<void(T)> set;
    };

    static glm::vec4 Widen(float v) { return {v, 0, 0, 0}; }
    static glm::vec4 Widen(glm::vec3 v) { return {v, 0}; }
    static glm::vec4 Widen(Color c) { return {c.r, c.g, c.b, c.a}; }
    static void Narrow(glm::vec4 v, float& out) { out = v.x; }
    static void Narrow(glm::vec4 v, glm::vec3& out) { out = glm::vec3(v); }
    static void Narrow(glm::vec4 v, Color& out) { out = {v.x, v.y, v.z, v.w}; }

    static glm::vec4 Read(std::monostate) { return glm::vec4(0); }
    template <typename T>
    static glm::vec4 Read(const Pair<T>& pair) {
        return pair.get ? Widen(pair.get()) : glm::vec4(0);
    }
    static void Write(std::monostate, glm::vec4) {}
    template <typename T>
    static void Write(const Pair<T>& pair, glm::vec4 value) {
        if (!pair.set) return;
        T narrowed;
        Narrow(value, narrowed);
        pair.set(narrowed);
    }

    std::variant<std::monostate, Pair<float>, Pair<glm::vec3>, Pair<Color>> _pair;
};

}  // namespace detail
