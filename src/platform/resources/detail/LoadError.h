#pragma once
#include <stdexcept>
#include <string>

namespace detail {

// A template or scene that cannot be used; what() is the whole line the log gets.
// Thrown only inside loading, caught by the cache, never seen by game code.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

// The problem at `where` ("children[1].components[0] (Coin).Gold") in `file`.
[[noreturn]] inline void FailAt(const std::string& file, const std::string& where,
                                const std::string& message) {
    throw LoadError(file + ": " + (where.empty() ? "" : where + ": ") + message);
}

}  // namespace detail
