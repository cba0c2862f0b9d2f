#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"

class Material;
class Mesh;

// What one camera sees in one frame, as plain data a back end can draw without touching
// the scene. Built by the RenderSystem each frame; pointers inside stay valid while the
// list is kept (the list holds the meshes and materials it names).

struct CameraView {
    Matrix4 worldToCamera{1};  // left-handed, +Z forward
    Matrix4 projection{1};     // camera space to the graphics API's clip space
    Vector3 position{0, 0, 0};
    Vector3 forward{0, 0, 1};
    Color background{0, 0, 0, 1};
    int pixelWidth = 0;
    int pixelHeight = 0;
    float depth = 0;
};

// One draw call: a sub-mesh with a material at every instance matrix (one for most). A
// batch of one instance may draw more sub-meshes of its mesh with the same material in
// the same call (a combined street's walls of one colour, wherever they lie in the mesh).
struct DrawBatch {
    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<const Material> material;
    uint32_t firstInstance = 0;  // into DrawList::instances
    uint32_t instanceCount = 0;
    uint32_t firstJoined = 0;  // into DrawList::joinedSubMeshes
    uint32_t joinedCount = 0;  // further sub-meshes drawn with `subMesh`
    bool transparent = false;
};

struct TextDraw {
    std::string text;  // as set, tags included; RichText::Parse splits it into runs
    Matrix4 localToWorld{1};
    Color color;
    float fontSize = 0;
    bool outline = false;
    Color outlineColor;
    float outlineWidth = 0;
    int alignment = 0;  // WorldText::Alignment
    bool faceCamera = false;
};

struct ParticleVertex {
    Vector3 position{0, 0, 0};  // world
    float size = 0;
    Color color;
};

struct ParticleDraw {
    std::string preset;
    uint32_t firstParticle = 0;  // into DrawList::particles
    uint32_t particleCount = 0;
};

struct LightInfo {
    Vector3 direction{0, 0, 1};  // where the light travels, world
    Color color;
    float intensity = 1;
};

struct DrawList {
    CameraView camera;
    std::vector<DrawBatch>
        batches;  // opaque ones first, by shader, material, mesh; then transparent, far to near
    std::vector<Matrix4> instances;
    std::vector<int> joinedSubMeshes;
    std::vector<TextDraw> texts;
    std::vector<ParticleDraw> effects;
    std::vector<ParticleVertex> particles;
    std::vector<LightInfo> lights;
    std::vector<std::string> spareTexts;  // the buffers of cleared labels
    size_t renderersSeen = 0;             // enabled renderers looked at
    size_t renderersCulled = 0;           // of which out of view, masked out or beyond their layer's distance

    // Empties the list for the next frame; the labels' text buffers are kept for AddText.
    void Clear();
    // A label to fill in, its text buffer taken from an earlier frame's label when there is one.
    TextDraw& AddText();
    size_t DrawCalls() const { return batches.size() + texts.size() + effects.size(); }
    size_t InstanceCount() const { return instances.size(); }
    // The triangles a batch sends, over its instances and joined sub-meshes.
    size_t TrianglesOf(const DrawBatch& batch) const;
};
