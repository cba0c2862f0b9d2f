/*
 * Gets a current OpenGL context from a hidden SDL window. The constructor runs TryDriver on one or
 * two video drivers; each try starts SDL video, makes window and context, and checks the version.
 * A failed try is undone by Release, so the next one starts from nothing, and the reasons end up
 * in _error.
 */
#include "platform/render/gl/GlOffscreenContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace {

constexpr int RequiredGlVersion = 33;  // 3.3 core: instancing, vertex array objects, GLSL 330

// SDL reads these attributes when the window and context are created, so they must be set before
// both.
void AskForCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

GlOffscreenContext::GlOffscreenContext(int width, int height) {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    std::string why;
    // A driver named in the environment is the sole one tried; there is no fallback to another.
    if (named && *named) {
        if (TryDriver(named, width, height, why)) return;
        _error = "no OpenGL 3.3 context with SDL_VIDEODRIVER=" + std::string(named) + ": " + why;
        return;
    }
    std::string systemWhy;
    if (TryDriver(nullptr, width, height, systemWhy)) return;
    if (TryDriver("offscreen", width, height, why)) return;
    _error = "no OpenGL 3.3 context: the system's video driver says \"" + systemWhy +
             "\", SDL's offscreen driver says \"" + why + "\"";
}

GlOffscreenContext::~GlOffscreenContext() {
    Release();
}

bool GlOffscreenContext::TryDriver(const char* driver, int width, int height, std::string& why) {
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    _videoStarted = true;
    AskForCoreContext();
    _window =
        SDL_CreateWindow("velkarn offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (_window) _context = SDL_GL_CreateContext(static_cast<SDL_Window*>(_window));
    // This also catches a failed window, since _context is then still null. The error text is
    // copied before Release makes further SDL calls.
    if (!_context) {
        why = SDL_GetError();
        Release();
        return false;
    }
    // epoxy packs the version as major * 10 + minor, so 3.3 reads 33. OpenGL ES is refused
    // whatever its number.
    if (epoxy_gl_version() < RequiredGlVersion || !epoxy_is_desktop_gl()) {
        why = "the context is OpenGL " + std::to_string(epoxy_gl_version()) + ", 3.3 core is needed";
        Release();
        return false;
    }
    _description = std::string(SDL_GetCurrentVideoDriver()) + ", " +
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return true;
}

void GlOffscreenContext::MakeCurrent() {
    if (_context) SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), _context);
}

void GlOffscreenContext::MakeNoneCurrent() {
    if (_window) SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), nullptr);
}

// Goes in reverse order of creation: context, window, video. Cleared members make a second call
// harmless, as when the destructor follows a failed try.
void GlOffscreenContext::Release() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    _context = nullptr;
    _window = nullptr;
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _videoStarted = false;
}
