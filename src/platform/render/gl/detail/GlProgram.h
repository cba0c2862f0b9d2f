#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Math.h"

namespace detail {

// A linked vertex + fragment shader pair with its uniform locations looked up once each.
// Needs the context it was built in to be current.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // The sources go after the target's GlslHeader (their "#version" and precision).
    // False with the compiler's or linker's words in `error` (prefixed by `name`).
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    bool IsBuilt() const { return _id != 0; }
    void Use() const;

    // -1 for a uniform the program does not have (or that the compiler dropped).
    int Location(const char* name);
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vector2 value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Color value);
    void Set(const char* name, const Matrix4& value);
    void Set(const char* name, const glm::mat3& value);

private:
    unsigned _id = 0;
    std::vector<std::pair<std::string, int>> _locations;
};

}  // namespace detail
