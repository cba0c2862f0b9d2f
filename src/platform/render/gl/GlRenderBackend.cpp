/*
 * Renders the engine's draw lists into a framebuffer of its own, which is later blitted to the
 * window or read back. A frame runs BeginFrame, then Draw once per camera, then EndFrame; outside
 * that bracket Draw does nothing. EndFrame merely marks the UI overlay as owed: CompleteFrame
 * paints it when the frame is read, presented or followed by the next one. The passes share the
 * mesh, texture and glyph caches, and everything but the font needs the GL context that must be
 * current at construction.
 */
#include "platform/render/gl/GlRenderBackend.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#else
#include <SDL2/SDL.h>
#endif
#include "platform/render/gl/detail/GlApi.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/gl/Font.h"
#include "platform/render/gl/FontMetrics.h"
#include "platform/render/gl/detail/GlFrameTarget.h"
#include "platform/render/gl/detail/GlGlyphAtlas.h"
#include "platform/render/gl/detail/GlMeshCache.h"
#include "platform/render/gl/detail/GlMeshPass.h"
#include "platform/render/gl/detail/GlParticlePass.h"
#include "platform/render/gl/detail/GlShapePass.h"
#include "platform/render/gl/detail/GlSkyPass.h"
#include "platform/render/gl/detail/GlTextureCache.h"
#include "platform/ui/CanvasSystem.h"

namespace {

// The context belongs to the caller; this class never creates one, it just checks that one is
// current on this thread.
bool HasCurrentContext() {
#ifdef __EMSCRIPTEN__
    return emscripten_webgl_get_current_context() != 0;
#else
    return SDL_GL_GetCurrentContext() != nullptr;
#endif
}

// How often meshes nobody holds any more give their GPU buffers back, in frames.
constexpr long long CollectEvery = 120;

Vector3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

// Null when there is no engine or it has no CanvasSystem, which DrawOverlay takes as nothing to
// draw. The list stays the canvas system's own.
const UiDrawList* CurrentCanvas() {
    Engine* engine = Engine::CurrentOrNull();
    CanvasSystem* canvases = engine ? engine->FindSystem<CanvasSystem>() : nullptr;
    return canvases ? &canvases->DrawList() : nullptr;
}

// Gathers what the mesh shaders need for one camera. The first light of the list replaces the
// look's key light entirely, direction and colour; further lights are not used here.
detail::GlLighting LightingFor(const DrawList& list, const GlLook& look) {
    detail::GlLighting lighting;
    lighting.viewProjection = list.camera.projection * list.camera.worldToCamera;
    lighting.cameraPosition = list.camera.position;
    Vector3 travel = look.keyDirection;
    Color color = look.keyColor * look.keyIntensity;
    if (!list.lights.empty()) {
        travel = list.lights.front().direction;
        color = list.lights.front().color * list.lights.front().intensity;
    }
    // Lights store where the light travels, while shading wants the way back to it. The default
    // (-0.35, -0.85, 0.45) has length about 1.023, so this gives roughly (0.34, 0.83, -0.44).
    lighting.towardsLight = -Vec3::Normalized(travel);
    lighting.lightColor = Rgb(color);
    lighting.skyAmbient = Rgb(look.skyAmbient);
    lighting.groundAmbient = Rgb(look.groundAmbient);
    lighting.rim = look.rimLight;
    lighting.fog = {look.fogStart, look.fogEnd, look.fogStrength};
    lighting.fogColor = Rgb(list.camera.background);
    return lighting;
}

}  // namespace

// The font comes before the context check, so UI layout has real glyph measures even when nothing
// can be drawn. Without a context Build never runs and the target, caches and passes stay null,
// which is why other methods test _ready first.
GlRenderBackend::GlRenderBackend() : _overlaySource(CurrentCanvas) {
    _font = std::make_unique<Font>();
    _metrics = std::make_unique<FontMetrics>(*_font);
    if (!_font->IsLoaded())
        Log::Error("GlRenderBackend: " + _font->Error() + "; labels and UI texts will not show");
    else
        TextMetrics::SetCurrent(_metrics.get());
    if (!HasCurrentContext()) {
        _error =
            "GlRenderBackend needs a current OpenGL context (a window's, a GlOffscreenContext or the page's "
            "WebGL 2 canvas)";
        return;
    }
    _ready = Build();
}

GlRenderBackend::~GlRenderBackend() {
    // Uninstalls the measures only if they are still the current ones: someone may have set others
    // since, and a font that failed to load never installed its own.
    if (&TextMetrics::Current() == _metrics.get()) TextMetrics::SetCurrent(nullptr);
}

// The order matters: the shape pass holds the glyph atlas, which in turn draws on the font. The &&
// chain stops at the first pass that fails, leaving _ready false.
bool GlRenderBackend::Build() {
    _target = std::make_unique<detail::GlFrameTarget>();
    _meshes = std::make_unique<detail::GlMeshCache>();
    _textures = std::make_unique<detail::GlTextureCache>();
    _glyphs = std::make_unique<detail::GlGlyphAtlas>(*_font);
    _sky = std::make_unique<detail::GlSkyPass>();
    _meshPass = std::make_unique<detail::GlMeshPass>();
    _particles = std::make_unique<detail::GlParticlePass>();
    _shapes = std::make_unique<detail::GlShapePass>(*_glyphs);
    return _sky->Build(_error) && _meshPass->Build(_error) && _particles->Build(_error) &&
           _shapes->Build(_error);
}

size_t GlRenderBackend::MeshesOnGpu() const {
    return _meshes ? _meshes->Size() : 0;
}

long long GlRenderBackend::MeshUploads() const {
    return _meshes ? _meshes->Uploads() : 0;
}

void GlRenderBackend::BeginFrame(int width, int height) {
    if (!_ready) {
        // Logged once, since this would otherwise repeat every frame.
        if (!_warnedNotReady) Log::Error("GlRenderBackend cannot draw: " + _error);
        _warnedNotReady = true;
        return;
    }
    // Must come before the size, target and counters change: the previous frame's overlay is still
    // drawn into the old target at the old _width and _height, and counted in its stats.
    CompleteFrame();
    // A minimised window may report 0, so the target is kept at least 1 x 1.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    if (!_target->Bind(_width, _height)) {
        Log::Error(
            Log::Str("GlRenderBackend: the driver refuses a ", _width, " x ", _height, " framebuffer"));
        // _inFrame is left unset, so this frame's Draw and EndFrame calls are skipped.
        return;
    }
    glViewport(0, 0, _width, _height);
    // glClear obeys both the scissor test and the depth mask; state left by an earlier pass could
    // otherwise leave part of the old picture or depth behind.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _stats = {};
    _camerasThisFrame = 0;
    _inFrame = true;
    // Counts up first, so the first collection falls on frame 120, not on frame 1.
    if (++_frames % CollectEvery == 0) {
        _meshes->Collect();
        _textures->Collect();
    }
}

// The first camera calls this twice, before and after its opaque meshes, and one of the two calls
// returns without drawing. A flat background must go before the meshes, as its clear would wipe
// them; the gradient goes after, filling what they left uncovered.
void GlRenderBackend::DrawSky(const DrawList& list, bool beforeMeshes) {
    Color horizon = list.camera.background;
    if (!_look.skyGradient) {
        if (!beforeMeshes) return;
        glClearColor(horizon.r, horizon.g, horizon.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    if (beforeMeshes) return;
    _sky->Draw(list.camera.worldToCamera, list.camera.projection, horizon, _look.skyZenith);
    ++_stats.drawCalls;
}

void GlRenderBackend::Draw(const DrawList& list) {
    if (!_ready || !_inFrame) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _target->Framebuffer());
    glViewport(0, 0, _width, _height);
    // The first camera paints the background: a flat colour now, or the sky behind what it
    // drew (cheaper: only the pixels left over are shaded). Later cameras draw over it.
    bool first = _camerasThisFrame++ == 0;
    // Depth starts afresh for each camera, so a later one is not hidden by what an earlier one
    // drew. The mask has to be on or the clear has no effect.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (first) DrawSky(list, true);
    detail::GlLighting lighting = LightingFor(list, _look);
    _meshPass->Upload(list);
    _meshPass->Draw(list, false, lighting, *_meshes, *_textures, _stats);
    if (first) DrawSky(list, false);
    // Blended meshes wait until the sky is there, since they mix with what is already behind them
    // and write no depth that would keep the sky from covering them.
    _meshPass->Draw(list, true, lighting, *_meshes, *_textures, _stats);
    _shapes->DrawLabels(list, lighting.viewProjection, _stats);
    _particles->Draw(list, lighting.viewProjection, _stats);
    glDepthMask(GL_TRUE);
}

void GlRenderBackend::EndFrame() {
    if (!_ready || !_inFrame) return;
    _inFrame = false;
    _overlayPending = true;
    // These counts lack the overlay; CompleteFrame replaces them once it has drawn it.
    _lastStats = _stats;
}

void GlRenderBackend::CompleteFrame() {
    if (!_overlayPending) return;
    // Cleared before drawing, so the overlay lands on a frame at most once, however often it is
    // read or presented.
    _overlayPending = false;
    DrawOverlay();
    _lastStats = _stats;
}

void GlRenderBackend::DrawOverlay() {
    const UiDrawList* ui = _overlaySource ? _overlaySource() : nullptr;
    if (!ui || ui->items.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _target->Framebuffer());
    glViewport(0, 0, _width, _height);
    _shapes->DrawUi(*ui, _width, _height, *_textures, _stats);
}

Texture GlRenderBackend::ReadPixels(int x, int y, int width, int height) {
    Texture picture(std::max(width, 0), std::max(height, 0), Color::Black);
    if (!_ready || _target->Width() == 0 || width <= 0 || height <= 0) return picture;
    CompleteFrame();
    // glReadPixels alone is not enough on Mesa's threaded software rasteriser: right after
    // a buffer swap it can hand back the picture from before the last frame's drawing
    // (seen on llvmpipe with SDL's offscreen driver). A readback stalls anyway; waiting for
    // every queued command first makes it always show the frame that was drawn.
    glFinish();
    // Only the part inside the frame is read; the rest stays black.
    int x0 = std::clamp(x, 0, _target->Width()), y0 = std::clamp(y, 0, _target->Height());
    // With x -10 and width 100 on a frame 540 wide, x0 is 0 and x1 is 90: 90 columns are read and
    // copied from column 10 of the picture on, its first 10 staying black.
    int x1 = std::clamp(x + width, 0, _target->Width()), y1 = std::clamp(y + height, 0, _target->Height());
    if (x1 <= x0 || y1 <= y0) return picture;
    std::vector<uint8_t> rows(size_t(x1 - x0) * size_t(y1 - y0) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target->Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<uint8_t>& out = picture.MutablePixels();
    size_t rowBytes = size_t(x1 - x0) * 4;
    for (int row = y0; row < y1; ++row)
        std::copy_n(rows.data() + size_t(row - y0) * rowBytes, rowBytes,
                    out.data() + (size_t(row - y) * size_t(width) + size_t(x0 - x)) * 4);
    return picture;
}

// Draws into a temporary target, so it may be called in the middle of a frame. Sky, labels,
// particles and overlay are left out; on failure the picture is plain background colour.
Texture GlRenderBackend::DrawPicture(const DrawList& list, int width, int height) {
    Color background = list.camera.background;
    Texture picture(std::max(width, 0), std::max(height, 0), background);
    if (!_ready || width <= 0 || height <= 0) return picture;
    detail::GlFrameTarget target;
    if (!target.Bind(width, height)) {
        Log::Error(Log::Str("GlRenderBackend: the driver refuses a ", width, " x ", height, " picture"));
        return picture;
    }
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // Keeps the background's alpha, so a see-through background stays see-through where no mesh
    // covers it.
    glClearColor(background.r, background.g, background.b, background.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    detail::GlLighting lighting = LightingFor(list, _look);
    GlFrameStats spent;  // a picture is no part of the frame's cost
    _meshPass->Upload(list);
    _meshPass->Draw(list, false, lighting, *_meshes, *_textures, spent);
    _meshPass->Draw(list, true, lighting, *_meshes, *_textures, spent);
    glFinish();  // as for ReadPixels: the read must see every command drawn
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.MutablePixels().data());
    glDepthMask(GL_TRUE);
    // The frame goes on in its own target.
    glBindFramebuffer(GL_FRAMEBUFFER, _target->Width() ? _target->Framebuffer() : 0);
    if (_target->Width()) glViewport(0, 0, _width, _height);
    return picture;
}

// Stretches the frame over the whole window, whatever its proportions.
void GlRenderBackend::Present(int windowWidth, int windowHeight) {
    if (!_ready || _target->Width() == 0) return;
    CompleteFrame();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _target->Width(), _target->Height(), 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderBackend::Present(int x, int y, int width, int height) {
    if (!_ready || _target->Width() == 0) return;
    CompleteFrame();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The clear ignores the viewport but not the scissor test; with that off it blackens the whole
    // window, and the blit then leaves the bars around the frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target->Framebuffer());
    // Pixel for pixel a filter changes nothing, and the software renderer samples a
    // nearest pixel far cheaper than it blends four.
    bool same = width == _target->Width() && height == _target->Height();
    // A 540 x 960 frame centred in a 1000 x 960 window has x 230 and width 540, so it is copied
    // unfiltered between two bars 230 wide.
    glBlitFramebuffer(0, 0, _target->Width(), _target->Height(), x, y, x + width, y + height,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
