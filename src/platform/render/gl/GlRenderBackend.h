#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlLook.h"

class Font;
class FontMetrics;
struct UiDrawList;

namespace detail {
class GlFrameTarget;
class GlGlyphAtlas;
class GlMeshCache;
class GlMeshPass;
class GlParticlePass;
class GlShapePass;
class GlSkyPass;
class GlTextureCache;
}  // namespace detail

// What the last frame cost the GPU: draw calls actually issued and triangles sent.
struct GlFrameStats {
    size_t drawCalls = 0;
    size_t triangles = 0;
    size_t instances = 0;
    size_t glyphs = 0;
    size_t uiItems = 0;
};

// Draws the render system's lists with OpenGL 3.3 core into a framebuffer of its own:
// the sky, instanced meshes lit by one directional light with ambient and fog, blob
// shadows, world-space labels, particles, and the UI on top. Needs a current GL context
// made through SDL (the window's, or a GlOffscreenContext) for its whole life.
//
// A frame is finished in two steps: EndFrame closes the 3D picture; the UI goes on top
// the first time the frame is read (ReadPixels), shown (Present) or replaced by the next
// BeginFrame, so it shows the canvas of this very frame whichever engine system built it.
class GlRenderBackend : public RenderBackend {
public:
    // Where the UI comes from: by default the current engine's canvas system.
    using OverlaySource = std::function<const UiDrawList*()>;

    GlRenderBackend();
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    // False when there was no context or a shader did not build; Error() says which.
    // A back end that is not ready draws nothing and reads back black.
    bool Ready() const { return _ready; }
    const std::string& Error() const { return _error; }

    const char* Name() const override { return "gl"; }
    void BeginFrame(int width, int height) override;
    void Draw(const DrawList& list) override;
    void EndFrame() override;
    Texture ReadPixels(int x, int y, int width, int height) override;
    // The list's meshes (opaque, then transparent) lit as a frame's are; no sky, labels or
    // particles. A target of that size is made for the call and given back after it.
    Texture DrawPicture(const DrawList& list, int width, int height) override;

    // Puts the UI on (once) and copies the frame to the window's own framebuffer, scaled
    // to `windowWidth` x `windowHeight`; the front end swaps buffers after this.
    void Present(int windowWidth, int windowHeight);
    // The same into the rectangle (x, y from the lower left) of a window the rest of which
    // is cleared to black: a letterboxed game area.
    void Present(int x, int y, int width, int height);
    // Puts this frame's UI on top, if it is not on yet.
    void CompleteFrame();

    GlLook& Look() { return _look; }
    const GlFrameStats& LastFrameStats() const { return _lastStats; }
    void SetOverlaySource(OverlaySource source) { _overlaySource = std::move(source); }

    // The font the labels and the UI are drawn with, and its measures for UI layout.
    // The back end installs the measures as the current TextMetrics while it lives.
    const Font& GetFont() const { return *_font; }
    const FontMetrics& Metrics() const { return *_metrics; }
    // Meshes currently held by the GPU, and how many uploads there were.
    size_t MeshesOnGpu() const;
    long long MeshUploads() const;

private:
    bool Build();
    void DrawSky(const DrawList& list, bool beforeMeshes);
    void DrawOverlay();

    bool _ready = false;
    std::string _error;
    GlLook _look;
    std::unique_ptr<Font> _font;
    std::unique_ptr<FontMetrics> _metrics;
    std::unique_ptr<detail::GlFrameTarget> _target;
    std::unique_ptr<detail::GlMeshCache> _meshes;
    std::unique_ptr<detail::GlTextureCache> _textures;
    std::unique_ptr<detail::GlGlyphAtlas> _glyphs;
    std::unique_ptr<detail::GlSkyPass> _sky;
    std::unique_ptr<detail::GlMeshPass> _meshPass;
    std::unique_ptr<detail::GlParticlePass> _particles;
    std::unique_ptr<detail::GlShapePass> _shapes;
    OverlaySource _overlaySource;
    GlFrameStats _stats;
    GlFrameStats _lastStats;
    int _width = 0;
    int _height = 0;
    int _camerasThisFrame = 0;
    long long _frames = 0;
    bool _inFrame = false;
    bool _overlayPending = false;
    bool _warnedNotReady = false;
};
