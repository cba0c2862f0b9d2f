#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/BoundingBox.h"

class Mesh;

namespace detail {

// A mesh as the GPU holds it: one vertex array (position, normal, uv interleaved) and one
// index buffer with every sub-mesh's triangles one after the other.
struct GlMesh {
    struct Range {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<Range> subMeshes;
    BoundingBox bounds;
};

// Meshes are uploaded the first time they are drawn and again only when their contents
// were replaced (new vertex or index storage, or other counts); a mesh nobody holds any
// more loses its buffers at the next Collect.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the buffers of meshes that no longer exist.
    void Collect();
    size_t Size() const { return _entries.size(); }
    // How many times a mesh was sent to the GPU, since the start.
    long long Uploads() const { return _uploads; }

private:
    // What changes when a mesh's contents are replaced.
    struct Fingerprint {
        const void* vertices = nullptr;
        const void* normals = nullptr;
        const void* uv = nullptr;
        size_t vertexCount = 0;
        std::vector<std::pair<const void*, size_t>> triangles;
        friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
    };
    struct Entry {
        std::weak_ptr<const Mesh> source;
        Fingerprint fingerprint;
        GlMesh gl;
    };
    static Fingerprint Of(const Mesh& mesh);
    void Upload(const Mesh& mesh, GlMesh& gl);
    static void Free(GlMesh& gl);

    std::unordered_map<const Mesh*, Entry> _entries;
    long long _uploads = 0;
};

}  // namespace detail
