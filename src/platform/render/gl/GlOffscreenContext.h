#pragma once
#include <string>

// A hidden window with an OpenGL 3.3 core context, current from creation on: what tests,
// benches and screenshot runs draw into when there is no real window. SDL uses the video
// driver SDL_VIDEODRIVER names; when none is named it tries the system's own and then
// its offscreen driver, which needs no display server. When no driver gives a context,
// IsValid() is false and Error() says why.
class GlOffscreenContext {
public:
    explicit GlOffscreenContext(int width = 64, int height = 64);
    ~GlOffscreenContext();
    GlOffscreenContext(const GlOffscreenContext&) = delete;
    GlOffscreenContext& operator=(const GlOffscreenContext&) = delete;

    bool IsValid() const { return _context != nullptr; }
    const std::string& Error() const { return _error; }
    // The SDL driver and the GL renderer in use ("offscreen, llvmpipe (LLVM 15.0.6, 256 bits)").
    const std::string& Description() const { return _description; }
    void MakeCurrent();
    // Leaves no GL context current on this thread (until MakeCurrent).
    void MakeNoneCurrent();

private:
    bool TryDriver(const char* driver, int width, int height, std::string& why);
    void Release();

    void* _window = nullptr;   // SDL_Window
    void* _context = nullptr;  // SDL_GLContext
    bool _videoStarted = false;
    std::string _error;
    std::string _description;
};
