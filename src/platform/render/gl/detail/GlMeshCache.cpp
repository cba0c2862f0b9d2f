/*
 * Keeps a GPU copy of each mesh, keyed by the mesh's address. Get compares what the mesh looks
 * like now with what was last uploaded and sends it again only on a difference. A weak pointer
 * tells whether the address still belongs to the same mesh, without keeping that mesh alive.
 * Collect later frees the copies whose mesh is gone.
 */
#include "platform/render/gl/detail/GlMeshCache.h"

#include "platform/render/gl/detail/GlApi.h"

#include "platform/render/Mesh.h"
#include "platform/render/gl/detail/GlVertexLayout.h"

namespace detail {

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : _entries) Free(entry.gl);
}

// Takes only addresses and counts and never reads the vertex data, which keeps the check cheap
// enough to run on every Get.
GlMeshCache::Fingerprint GlMeshCache::Of(const Mesh& mesh) {
    Fingerprint print{
        mesh.Vertices().data(), mesh.Normals().data(), mesh.Uv().data(), mesh.Vertices().size(), {}};
    for (int s = 0; s < mesh.SubMeshCount(); ++s)
        print.triangles.emplace_back(mesh.Triangles(s).data(), mesh.Triangles(s).size());
    return print;
}

const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    // A first request creates an empty entry here; its source counts as expired, which leads to
    // the upload below.
    Entry& entry = _entries[mesh.get()];
    // The same address may belong to a new mesh once the old one is gone.
    bool same = !entry.source.expired() && entry.source.lock() == mesh;
    Fingerprint print = Of(*mesh);
    if (!same || !(entry.fingerprint == print)) {
        Upload(*mesh, entry.gl);
        entry.source = mesh;
        entry.fingerprint = std::move(print);
        ++_uploads;
    }
    return entry.gl;
}

void GlMeshCache::Collect() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.source.expired()) {
            Free(it->second.gl);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gl) {
    // The GL names are made once, so a changed mesh, or a new one at a reused address, refills the
    // same buffers.
    if (!gl.vertexArray) {
        glGenVertexArrays(1, &gl.vertexArray);
        glGenBuffers(1, &gl.vertexBuffer);
        glGenBuffers(1, &gl.indexBuffer);
    }
    const auto& positions = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uv = mesh.Uv();
    std::vector<MeshVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        vertices[i].position = positions[i];
        // Normals and uvs may be shorter than the positions: the rest point straight up and get uv
        // (0, 0).
        vertices[i].normal = i < normals.size() ? normals[i] : Vector3{0, 1, 0};
        vertices[i].uv = i < uv.size() ? uv[i] : Vector2{0, 0};
    }
    std::vector<uint32_t> indices;
    gl.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& triangles = mesh.Triangles(s);
        // Sub-meshes of 6 and 9 indices become the ranges {0, 6} and {6, 9} of the one index
        // buffer.
        gl.subMeshes.push_back(
            {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    gl.bounds = mesh.Bounds();
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    DescribeMeshVertex();
    // The vertex array records this binding, so it must still be bound here, and be unbound before
    // another index buffer is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void GlMeshCache::Free(GlMesh& gl) {
    // No vertex array means nothing was uploaded; the reset below makes a second Free do nothing.
    if (!gl.vertexArray) return;
    glDeleteVertexArrays(1, &gl.vertexArray);
    glDeleteBuffers(1, &gl.vertexBuffer);
    glDeleteBuffers(1, &gl.indexBuffer);
    gl = {};
}

}  // namespace detail
