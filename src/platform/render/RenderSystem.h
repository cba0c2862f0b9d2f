#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/MaterialRef.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/detail/RegisteredList.h"

class Camera;
class Light;
class ParticleEffect;
class PartsRenderer;
class Renderer;
class WorldText;

// What the last frame drew, over every camera.
struct RenderStats {
    size_t drawCalls = 0;  // batches + labels + effects
    size_t batches = 0;
    size_t instances = 0;  // mesh placements inside the batches
    size_t triangles = 0;
    size_t renderersDrawn = 0;
    size_t renderersCulled = 0;
};

// Draws every frame (phase 8): for each enabled camera, lowest depth first, it gathers
// the enabled renderers, labels and effects it sees into a DrawList (the same mesh with
// the same material becomes one instanced batch) and hands it to the back end. Headless
// runs keep the null back end, which draws nothing but keeps the lists. Also owns the
// screen size.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The current engine's (made on first use), or nullptr when there is none yet.
    static RenderSystem& Current();
    static RenderSystem* Find();

    void Render() override;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    // Whether frames are gathered and handed to the back end (on by default). A run with
    // no picture turns it off unless something reads what would be drawn (the texts a
    // dump lists, a test); frames then still count as rendered, with empty lists.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool Drawing() const { return _drawing; }
    RenderBackend& Backend() { return *_backend; }

    // What `camera` would draw now, into `out`.
    void Gather(const Camera& camera, DrawList& out);
    // Draws what `camera` sees now, once, into a picture of `width` x `height` pixels
    // (the camera need not be enabled: a disabled one is drawn by nothing else). Its aspect
    // is the picture's for the call (and the screen's again after it). Headless the picture is the camera's
    // background alone.
    Texture RenderPicture(Camera& camera, int width, int height);
    // The lists the last rendered frame drew, one per camera, lowest depth first.
    std::span<const DrawList> FrameLists() const { return {_lists.data(), _listsDrawn}; }
    const RenderStats& LastFrameStats() const { return _stats; }
    long long FramesRendered() const { return _framesRendered; }
    // True between this frame's drawing and its end (when a capture sees this frame).
    bool DrawnThisFrame() const;

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);

    // Components call these when they are enabled and disabled.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    void AddLight(Light& light);
    void RemoveLight(Light& light);
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    void AddText(WorldText& text);
    void RemoveText(WorldText& text);
    void AddEffect(ParticleEffect& effect);
    void RemoveEffect(ParticleEffect& effect);
    size_t RendererCount() const;
    // The enabled renderers, in no particular order.
    const std::vector<Renderer*>& Renderers() const { return _renderers.Items(); }

private:
    struct DrawKey;
    struct Frustum;
    void GatherRenderers(const Camera& camera, DrawList& out);
    // Adds the parts' draws when the body is in view; false when it is culled.
    bool GatherParts(const Camera& camera, const Frustum& frustum, const PartsRenderer& parts,
                     const DrawList& out);
    // The drawable sub-meshes at `matrix` (those `shownBy` has not hidden, when given).
    void AddKeys(const std::shared_ptr<const Mesh>& mesh, const std::vector<MaterialRef>& materials,
                 const Matrix4& matrix, float depth, const Renderer* shownBy);
    bool AddKey(const std::shared_ptr<const Mesh>& mesh, const std::vector<MaterialRef>& materials,
                size_t subMesh, uint32_t matrix, float depth, const Renderer* shownBy);
    // A combined mesh's sub-meshes, each culled by the bounds of the piece it came from as
    // that piece alone was; false when none is drawn.
    bool AddSourceKeys(const Renderer& renderer, const Frustum& frustum, const Matrix4& matrix, float reach,
                       const CameraView& view);
    void GatherTexts(const Camera& camera, DrawList& out);
    void GatherEffects(const Camera& camera, DrawList& out);
    void BuildBatches(DrawList& out);

    std::unique_ptr<RenderBackend> _backend;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    detail::RegisteredList<Renderer> _renderers;
    detail::RegisteredList<WorldText> _texts;
    detail::RegisteredList<ParticleEffect> _effects;
    std::vector<DrawKey> _keys;
    std::vector<Matrix4> _matrices;
    std::vector<DrawList> _lists;
    size_t _listsDrawn = 0;
    RenderStats _stats;
    long long _framesRendered = 0;
    long long _drawnFrame = -1;
    int _screenWidth;
    int _screenHeight;
    bool _drawing = true;
};
