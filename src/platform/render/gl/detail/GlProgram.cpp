/*
 * Compiles and links a vertex and fragment shader into a program, and sets its uniforms by name.
 * Build goes through Compile for each stage and takes over the new program only once it has
 * linked. Set writes to whichever program is current, so Use must come before it. Location
 * remembers each answer until the next successful Build.
 */
#include "platform/render/gl/detail/GlProgram.h"

#include "platform/render/gl/detail/GlApi.h"

#include <algorithm>

#include "platform/render/gl/detail/GlShaderSource.h"

namespace detail {

namespace {

// The reported length counts the closing NUL and may be 0, so the string has at least one
// character to write to. Trailing NULs and newlines are cut so that the log can end a message.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(size_t(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    // The header comes first because "#version" must precede the rest of the shader.
    const char* parts[] = {GlslHeader, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

bool GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
    std::string why;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, why);
    // Skipped when the vertex stage failed, so `why` holds the first failure.
    GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, why) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        error = "the " + std::string(name) + " shader does not compile: " + why;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = "the " + std::string(name) + " shader does not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    // Replaced only after a successful link: a failed rebuild leaves the earlier program usable.
    // The cached locations belonged to that program, so they go with it.
    if (_id) glDeleteProgram(_id);
    _id = program;
    _locations.clear();
    return true;
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

// A -1 is cached like any other location, and OpenGL ignores a glUniform call on it, so setting a
// uniform the variant lacks does nothing.
int GlProgram::Location(const char* name) {
    for (const auto& [known, location] : _locations)
        if (known == name) return location;
    int location = glGetUniformLocation(_id, name);
    _locations.emplace_back(name, location);
    return location;
}

void GlProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}
void GlProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}
void GlProgram::Set(const char* name, Vector2 value) {
    glUniform2f(Location(name), value.x, value.y);
}
void GlProgram::Set(const char* name, Vector3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}
void GlProgram::Set(const char* name, Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}
// GL_FALSE means no transpose: glm already stores columns first, as OpenGL reads them.
void GlProgram::Set(const char* name, const Matrix4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
}
void GlProgram::Set(const char* name, const glm::mat3& value) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0][0]);
}

}  // namespace detail
