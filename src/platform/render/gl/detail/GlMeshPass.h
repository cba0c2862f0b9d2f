#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/gl/detail/GlProgram.h"

struct DrawList;
struct DrawBatch;
struct GlFrameStats;
class Material;

namespace detail {

struct GlMesh;
class GlMeshCache;
class GlTextureCache;

// The light and air of one camera's view, as the mesh shader takes them.
struct GlLighting {
    Matrix4 viewProjection{1};
    Vector3 cameraPosition{0, 0, 0};
    Vector3 towardsLight{0, 1, 0};
    Vector3 lightColor{1, 1, 1};
    Vector3 skyAmbient{0.5f, 0.5f, 0.5f};
    Vector3 groundAmbient{0.3f, 0.3f, 0.3f};
    float rim = 0;
    Vector3 fog{0, 1, 0};  // start, end, strength
    Vector3 fogColor{1, 1, 1};
};

// Draws a list's batches, each one instanced draw call (a batch with joined sub-meshes one
// multi-draw of their index ranges): the opaque ones with depth
// writes, then the transparent ones (already far to near) blended without. Each material
// gets the cheapest shader variant that draws it.
class GlMeshPass {
public:
    GlMeshPass() = default;
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    // Builds the plain variant (the others are built when first needed).
    bool Build(std::string& error);
    // Sends the list's instance matrices; once per list, before drawing it.
    void Upload(const DrawList& list);
    // The opaque batches (transparent: false) or the transparent ones.
    void Draw(const DrawList& list, bool transparent, const GlLighting& lighting, GlMeshCache& meshes,
              GlTextureCache& textures, GlFrameStats& stats);

private:
    enum Feature : int { Textured = 1, Filled = 2, Soft = 4 };
    static constexpr int VariantCount = 8;

    static int FeaturesOf(const Material& material);
    // The variant's program, built on first use; nullptr (logged once) when it does not build.
    GlProgram* Variant(int features);
    void SetView(GlProgram& program, const GlLighting& lighting);
    void Apply(GlProgram& program, int features, const Material& material, GlTextureCache& textures);
    // Draws the batch's ranges of `mesh`.
    void Issue(const DrawList& list, const DrawBatch& batch, const GlMesh& mesh);

    std::array<std::unique_ptr<GlProgram>, VariantCount> _variants;
    std::array<bool, VariantCount> _failed{};
    std::array<bool, VariantCount> _viewSet{};
    unsigned _instances = 0;
    std::vector<int> _counts;  // a multi-draw's ranges, kept between frames
    std::vector<const void*> _offsets;
};

}  // namespace detail
