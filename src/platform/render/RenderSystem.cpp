/*
 * Turns the registered cameras, lights, renderers, labels and particle effects into one draw list
 * per camera and hands each list to the back end. Render sorts the cameras, then for each one
 * Gather fills the camera view and lights first, because the culling that follows reads the view
 * back from the list. Surviving sub-meshes become sort keys that point into a shared matrix array,
 * and BuildBatches turns the sorted keys into instanced or joined batches. Keys and matrices are
 * scratch members refilled for each camera, so one gather must finish before the next begins.
 * RenderPicture takes the same path for a single offscreen image.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/PartsRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldText.h"
#include "platform/time/Clock.h"

// One sub-mesh of one renderer that passed culling; sorted into batches.
struct RenderSystem::DrawKey {
    // Points at the owner's handle instead of copying it, so a key is good only while the renderer
    // or part stays unchanged; BuildBatches copies the handle into the batch.
    const std::shared_ptr<const Mesh>* meshRef;  // the renderer's or its part's
    const MaterialRef* materialRef;
    const Material* material;
    const Mesh* mesh;
    int subMesh;
    // Sub-meshes of one renderer or part share this index, which is how BuildBatches recognises
    // that they are placed alike.
    uint32_t matrix;  // into _matrices
    float depth;      // along the camera's forward axis
    bool transparent;
    ShaderKind shader;
};

// The six planes of a clip-space view volume, inside where dot(plane, (p, 1)) >= 0.
struct RenderSystem::Frustum {
    Vector4 planes[6];

    // glm indexes a matrix by column first, so row i is gathered across the four columns. A point
    // is inside when -w <= x <= w in clip space, which gives the planes row 3 + row 0 and row 3 -
    // row 0; y and z follow the same pattern.
    explicit Frustum(const Matrix4& viewProjection) {
        auto row = [&](int i) {
            return Vector4{viewProjection[0][i], viewProjection[1][i], viewProjection[2][i],
                           viewProjection[3][i]};
        };
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = row(3) + row(axis);
            planes[axis * 2 + 1] = row(3) - row(axis);
        }
    }
    // Rejects a box only when it lies wholly behind one plane. With normal (1, 0, 0), w 5 and
    // extents 2, a centre at x -6 gives -1, not below -2, and stays; x -8 gives -3 and goes. The
    // planes need no normalising, since both sides scale with the normal's length. A box outside
    // near a corner of the volume may still pass, which costs a draw but loses nothing visible.
    bool Sees(const BoundingBox& box) const {
        for (const Vector4& plane : planes) {
            Vector3 normal{plane.x, plane.y, plane.z};
            float reach = Vec3::Dot(glm::abs(normal), box.extents);
            if (Vec3::Dot(normal, box.center) + plane.w < -reach) return false;
        }
        return true;
    }
};

namespace {

// The cast makes the shift work on plain bits: mask -1 draws all 32 layers, mask 5 only layers 0
// and 2. The layer must be 0 to 31, as a larger shift is undefined.
bool LayerDrawn(const Camera& camera, int layer) {
    return (uint32_t(camera.cullingMask) >> layer) & 1u;
}

constexpr size_t ExpectedTexts = 256;

}  // namespace

// Starting with the null back end means _backend always points at something, so drawing needs no
// null check.
RenderSystem::RenderSystem()
    : _backend(std::make_unique<NullRenderBackend>()),
      _screenWidth(Screen::DefaultWidth),
      _screenHeight(Screen::DefaultHeight) {
    // Labels switch on mid-run (a hit's sum over a board): room for a busy level's worth.
    _texts.Reserve(ExpectedTexts);
}

// Defined here because destroying the key container needs the full DrawKey type.
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Current() {
    return Engine::Current().GetSystem<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<RenderSystem>() : nullptr;
}

// A null back end is refused and the present one kept, which preserves the rule that _backend is
// never null.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    if (!backend) {
        Log::Error("RenderSystem::SetBackend was given no back end; keeping " +
                   std::string(_backend->Name()));
        return;
    }
    _backend = std::move(backend);
}

// Both sizes are checked before either is stored, so a refused call such as 0 x 1080 leaves the
// old pair intact.
void RenderSystem::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error(Log::Str("Screen::SetSize(", width, ", ", height, "): a screen is at least 1 x 1 pixels"));
        return;
    }
    _screenWidth = width;
    _screenHeight = height;
}

// Compares the clock's frame number with the one Render stamped last. Render stamps it with
// drawing switched off too, and without a clock the answer is false.
bool RenderSystem::DrawnThisFrame() const {
    Clock* clock = Clock::Current();
    return clock && _drawnFrame == clock->FrameCount();
}

// Adding a camera twice has no effect, so it is not drawn twice a frame. The list holds plain
// pointers, so a camera must be removed before it is destroyed.
void RenderSystem::AddCamera(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    std::erase(_cameras, &camera);
}

void RenderSystem::AddLight(Light& light) {
    if (std::find(_lights.begin(), _lights.end(), &light) == _lights.end()) _lights.push_back(&light);
}

void RenderSystem::RemoveLight(Light& light) {
    std::erase(_lights, &light);
}

void RenderSystem::AddRenderer(Renderer& renderer) {
    _renderers.Add(renderer);
}
void RenderSystem::RemoveRenderer(Renderer& renderer) {
    _renderers.Remove(renderer);
}
void RenderSystem::AddText(WorldText& text) {
    _texts.Add(text);
}
void RenderSystem::RemoveText(WorldText& text) {
    _texts.Remove(text);
}
void RenderSystem::AddEffect(ParticleEffect& effect) {
    _effects.Add(effect);
}
void RenderSystem::RemoveEffect(ParticleEffect& effect) {
    _effects.Remove(effect);
}
size_t RenderSystem::RendererCount() const {
    return _renderers.Size();
}

// With drawing off, the frame is still counted and stamped, but no list is gathered and the back
// end is not called.
void RenderSystem::Render() {
    if (!_drawing) {
        _listsDrawn = 0;
        _stats = {};
        ++_framesRendered;
        if (Clock* clock = Clock::Current()) _drawnFrame = clock->FrameCount();
        return;
    }
    // Sorting a copy keeps _cameras in the order of registration, and the stable sort uses that
    // order for ties: depths 0, -1, 0 draw as second, first, third.
    std::vector<Camera*> order = _cameras;
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The lists only grow, so their storage can be reused. After a frame with three cameras and
    // then one with a single camera, _lists still has three entries and _listsDrawn is 1.
    if (_lists.size() < order.size()) _lists.resize(order.size());
    _listsDrawn = order.size();
    _stats = {};
    _backend->BeginFrame(_screenWidth, _screenHeight);
    for (size_t i = 0; i < order.size(); ++i) {
        DrawList& list = _lists[i];
        Gather(*order[i], list);
        _backend->Draw(list);
        _stats.drawCalls += list.DrawCalls();
        _stats.batches += list.batches.size();
        _stats.instances += list.InstanceCount();
        _stats.renderersCulled += list.renderersCulled;
        // Sums run over the cameras, so a renderer drawn by two cameras counts twice.
        _stats.renderersDrawn += list.renderersSeen - list.renderersCulled;
        for (const DrawBatch& batch : list.batches) _stats.triangles += list.TrianglesOf(batch);
    }
    _backend->EndFrame();
    ++_framesRendered;
    if (Clock* clock = Clock::Current()) _drawnFrame = clock->FrameCount();
}

// Clears the list before filling it, since Render passes the same lists in again each frame. The
// view must be set before the three gather steps that read it.
void RenderSystem::Gather(const Camera& camera, DrawList& out) {
    out.Clear();
    const Transform& eye = camera.GetTransform();
    out.camera = {
        camera.WorldToCameraMatrix(), camera.ProjectionMatrix(), eye.Position(),       eye.Forward(),
        camera.backgroundColor,       camera.PixelWidth(),       camera.PixelHeight(), camera.depth};
    for (const Light* light : _lights)
        out.lights.push_back({light->GetTransform().Forward(), light->color, light->intensity});
    GatherRenderers(camera, out);
    GatherTexts(camera, out);
    GatherEffects(camera, out);
}

// An empty size returns before the division by height. The aspect is set before Gather so that
// both projection and culling match the picture, 2 for 400 x 200, and is reset as soon as the list
// holds its own copy of the projection.
Texture RenderSystem::RenderPicture(Camera& camera, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == 0 || height == 0) return Texture(width, height);
    camera.SetAspect(float(width) / float(height));
    DrawList list;
    Gather(camera, list);
    camera.ResetAspect();
    // Gather stored the camera's own pixel size; the picture's size replaces it.
    list.camera.pixelWidth = width;
    list.camera.pixelHeight = height;
    return _backend->DrawPicture(list, width, height);
}

void RenderSystem::GatherRenderers(const Camera& camera, DrawList& out) {
    // The product takes world space to clip space, so the planes can test world boxes directly.
    const Frustum frustum(out.camera.projection * out.camera.worldToCamera);
    _keys.clear();
    _matrices.clear();
    for (const Renderer* renderer : _renderers.Items()) {
        ++out.renderersSeen;
        // Must come before the mesh test: a parts renderer has no drawn mesh and would otherwise
        // count as culled.
        if (const PartsRenderer* parts = renderer->DrawnParts()) {
            if (!GatherParts(camera, frustum, *parts, out)) ++out.renderersCulled;
            continue;
        }
        const std::shared_ptr<const Mesh>& mesh = renderer->DrawnMesh();
        int layer = renderer->GetGameObject().Layer();
        bool culled = !mesh || !LayerDrawn(camera, layer);
        Matrix4 matrix{1};
        BoundingBox bounds;
        if (!culled) {
            matrix = renderer->GetTransform().LocalToWorldMatrix();
            bounds = mesh->Bounds().Transformed(matrix);
            // A combined mesh spans more than a layer's distance: its pieces are judged on their own.
            culled = !frustum.Sees(bounds) ||
                     (!mesh->HasSources() &&
                      Vec3::Distance(bounds.center, out.camera.position) > camera.LayerCullDistance(layer));
        }
        // For a combined mesh, the whole box passing is only a first filter; it still counts as
        // culled if none of its pieces yields a key.
        if (!culled && mesh->HasSources())
            culled = !AddSourceKeys(*renderer, frustum, matrix, camera.LayerCullDistance(layer), out.camera);
        else if (!culled)
            AddKeys(mesh, renderer->SharedMaterials(), matrix,
                    Vec3::Dot(bounds.center - out.camera.position, out.camera.forward), renderer);
        if (culled) ++out.renderersCulled;
    }
    BuildBatches(out);
}

// Returns false when the layer, view or distance rules the body out. The local box has to hold
// every pose, because parts outside it are not tested themselves.
bool RenderSystem::GatherParts(const Camera& camera, const Frustum& frustum, const PartsRenderer& parts,
                               const DrawList& out) {
    int layer = parts.GetGameObject().Layer();
    if (!LayerDrawn(camera, layer)) return false;
    // One test for the whole body: its parts stand or fall together.
    Matrix4 matrix = parts.GetTransform().LocalToWorldMatrix();
    BoundingBox bounds = parts.LocalBounds().Transformed(matrix);
    if (!frustum.Sees(bounds) ||
        Vec3::Distance(bounds.center, out.camera.position) > camera.LayerCullDistance(layer))
        return false;
    float depth = Vec3::Dot(bounds.center - out.camera.position, out.camera.forward);
    // The placement applies first, then the object's matrix. All parts share the body's depth, and
    // no renderer is passed because each part has its own shown flag.
    for (const PartsRenderer::Part& part : parts.Parts())
        if (part.shown && part.mesh)
            AddKeys(part.mesh, part.materials, matrix * part.placement, depth, nullptr);
    return true;
}

// The caller keeps subMesh below both the material and sub-mesh counts. The key stores addresses
// of the mesh handle and material slot, so neither list may change before BuildBatches has run.
bool RenderSystem::AddKey(const std::shared_ptr<const Mesh>& mesh, const std::vector<MaterialRef>& materials,
                          size_t subMesh, uint32_t matrix, float depth, const Renderer* shownBy) {
    const Material* material = materials[subMesh].Get();
    if (!material || mesh->Triangles(int(subMesh)).empty()) return false;
    if (shownBy && !shownBy->SubMeshShown(int(subMesh))) return false;
    _keys.push_back({&mesh, &materials[subMesh], material, mesh.get(), int(subMesh), matrix, depth,
                     material->IsTransparent(), material->Shader()});
    return true;
}

void RenderSystem::AddKeys(const std::shared_ptr<const Mesh>& mesh, const std::vector<MaterialRef>& materials,
                           const Matrix4& matrix, float depth, const Renderer* shownBy) {
    auto matrixIndex = static_cast<uint32_t>(_matrices.size());
    _matrices.push_back(matrix);
    // A sub-mesh without a material slot is not drawn, nor is a slot without a sub-mesh: three
    // sub-meshes with two materials give at most two keys.
    size_t slots = std::min(materials.size(), size_t(mesh->SubMeshCount()));
    for (size_t s = 0; s < slots; ++s) AddKey(mesh, materials, s, matrixIndex, depth, shownBy);
}

bool RenderSystem::AddSourceKeys(const Renderer& renderer, const Frustum& frustum, const Matrix4& matrix,
                                 float reach, const CameraView& view) {
    const std::shared_ptr<const Mesh>& mesh = renderer.DrawnMesh();
    const std::vector<MaterialRef>& materials = renderer.SharedMaterials();
    auto matrixIndex = static_cast<uint32_t>(_matrices.size());
    _matrices.push_back(matrix);
    bool any = false;
    size_t slots = std::min(materials.size(), size_t(mesh->SubMeshCount()));
    // The sub-meshes of one source come in a row with one box: it is judged once.
    const BoundingBox* judged = nullptr;
    bool seen = false;
    float depth = 0;
    for (size_t s = 0; s < slots; ++s) {
        const BoundingBox& source = mesh->SourceBounds(int(s));
        // Boxes are compared by value with the last one judged, so sources in the order A, A, B
        // cost two tests. Depth is refreshed along with visibility, giving each piece its own
        // place in the transparent order.
        if (!judged || source.center != judged->center || source.extents != judged->extents) {
            BoundingBox piece = source.Transformed(matrix);
            seen = frustum.Sees(piece) && Vec3::Distance(piece.center, view.position) <= reach;
            depth = Vec3::Dot(piece.center - view.position, view.forward);
            judged = &source;
        }
        // The |= calls AddKey for every seen sub-mesh; a short-circuiting || would stop adding
        // keys after the first success.
        if (seen) any |= AddKey(mesh, materials, s, matrixIndex, depth, &renderer);
    }
    // With no key added, nothing refers to the matrix, and it is still the last entry, so it can
    // be dropped.
    if (!any) _matrices.pop_back();
    return any;
}

void RenderSystem::BuildBatches(DrawList& out) {
    // Opaque keys come first, grouped to make long runs; transparent ones go by depth before
    // anything else. The pointer comparisons only bring equal materials and meshes together.
    // Matrix comes last, so two renderers of one two-part mesh in one material sort as part 0
    // twice, then part 1 twice, giving two batches of two instances.
    std::sort(_keys.begin(), _keys.end(), [](const DrawKey& a, const DrawKey& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.transparent && a.depth != b.depth) return a.depth > b.depth;  // far to near
        if (a.shader != b.shader) return a.shader < b.shader;
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.matrix < b.matrix;
    });
    uint32_t lastMatrix = 0;
    for (const DrawKey& key : _keys) {
        DrawBatch* last = out.batches.empty() ? nullptr : &out.batches.back();
        bool sameLook = last && last->material.get() == key.material && last->mesh.get() == key.mesh;
        // Same sub-mesh again: one more instance. A batch with joined sub-meshes takes no more,
        // since its joined list belongs to a single placement.
        if (sameLook && last->subMesh == key.subMesh && last->joinedCount == 0) {
            out.instances.push_back(_matrices[key.matrix]);
            ++last->instanceCount;
        } else if (sameLook && !key.transparent && last->instanceCount == 1 && lastMatrix == key.matrix) {
            // Only the last batch ever grows, so its joined sub-meshes lie in one unbroken run
            // from firstJoined. Parts 0, 1 and 2 of one opaque renderer in one material become a
            // batch for part 0 with two joined.
            if (last->joinedCount == 0) last->firstJoined = static_cast<uint32_t>(out.joinedSubMeshes.size());
            out.joinedSubMeshes.push_back(key.subMesh);
            ++last->joinedCount;
        } else {
            DrawBatch batch;
            batch.mesh = *key.meshRef;
            batch.subMesh = key.subMesh;
            batch.material = key.materialRef->Shared();
            batch.firstInstance = static_cast<uint32_t>(out.instances.size());
            batch.instanceCount = 1;
            batch.transparent = key.transparent;
            out.batches.push_back(std::move(batch));
            out.instances.push_back(_matrices[key.matrix]);
        }
        lastMatrix = key.matrix;
    }
}

void RenderSystem::GatherTexts(const Camera& camera, DrawList& out) {
    const Frustum frustum(out.camera.projection * out.camera.worldToCamera);
    for (const WorldText* label : _texts.Items()) {
        if (label->GetText().empty() || !LayerDrawn(camera, label->GetGameObject().Layer())) continue;
        const Transform& at = label->GetTransform();
        // A generous reach of one line height per character, in all directions, so the label is
        // kept however it is turned or aligned: height 1 and 12 characters reach 12 units.
        float reach = label->LineHeight() * float(label->GetText().size());
        if (!frustum.Sees({at.Position(), Vector3{reach, reach, reach}})) continue;
        TextDraw& draw = out.AddText();
        draw.text.assign(label->GetText());
        draw.localToWorld = at.LocalToWorldMatrix();
        draw.color = label->color;
        draw.fontSize = label->fontSize;
        draw.outline = label->outline;
        draw.outlineColor = label->outlineColor;
        draw.outlineWidth = label->outlineWidth;
        draw.alignment = label->alignment;
        draw.faceCamera = label->faceCamera;
    }
}

void RenderSystem::GatherEffects(const Camera& camera, DrawList& out) {
    for (const ParticleEffect* effect : _effects.Items()) {
        if (effect->ParticleCount() == 0 || !LayerDrawn(camera, effect->GetGameObject().Layer())) continue;
        // The start index is taken before the particles are appended, so effects with 3 and 5
        // particles record (0, 3) and (3, 5). Effects are checked for particles and layer only,
        // not against the view volume.
        ParticleDraw draw{effect->preset, static_cast<uint32_t>(out.particles.size()),
                          static_cast<uint32_t>(effect->ParticleCount())};
        for (const ParticleEffect::Particle& particle : effect->Particles())
            out.particles.push_back({particle.position, effect->SizeOf(particle), effect->ColorOf(particle)});
        out.effects.push_back(std::move(draw));
    }
}
