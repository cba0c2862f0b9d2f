/*
 * Draws a list's mesh batches, opaque or transparent, as instanced triangles. Upload must first
 * send the list's matrices to the shared instance buffer; Draw then walks the batches and picks a
 * shader variant from each material's features. View uniforms are set once per variant in a Draw,
 * material uniforms for each batch. Issue finally turns a batch into a plain instanced draw or a
 * draw of several index ranges.
 */
#include "platform/render/gl/detail/GlMeshPass.h"

#include "platform/render/gl/detail/GlApi.h"

#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Textures.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/detail/GlMeshCache.h"
#include "platform/render/gl/detail/GlShaderSource.h"
#include "platform/render/gl/detail/GlTextureCache.h"
#include "platform/render/gl/detail/GlVertexLayout.h"

namespace detail {

namespace {

// What an unset "_EmptyColor" shows: a dull grey that reads as "not yet filled".
constexpr Color DefaultEmptyColor{0.28f, 0.29f, 0.33f, 1};

// Builds the lines put in front of both shader sources: textured and soft together give TEXTURED
// and SOFT, and 0 gives an empty string.
std::string Defines(int features, int textured, int filled, int soft) {
    std::string header;
    if (features & textured) header += "#define TEXTURED\n";
    if (features & filled) header += "#define FILL\n";
    if (features & soft) header += "#define SOFT\n";
    return header;
}

}  // namespace

GlMeshPass::~GlMeshPass() {
    if (_instances) glDeleteBuffers(1, &_instances);
}

// Compiles only the featureless variant, so that a shader that does not build is reported to the
// caller at once. The others are compiled by Variant when a material first needs them.
bool GlMeshPass::Build(std::string& error) {
    glGenBuffers(1, &_instances);
    auto plain = std::make_unique<GlProgram>();
    std::string vertex = Defines(0, Textured, Filled, Soft) + MeshVertexShader;
    std::string fragment = Defines(0, Textured, Filled, Soft) + MeshFragmentShader;
    if (!plain->Build("mesh", vertex.c_str(), fragment.c_str(), error)) return false;
    _variants[0] = std::move(plain);
    return true;
}

// Remembers failures as well as programs: a variant that does not build is logged once, then its
// batches are skipped without compiling again every frame. The returned program stays owned by
// _variants.
GlProgram* GlMeshPass::Variant(int features) {
    if (_variants[size_t(features)]) return _variants[size_t(features)].get();
    if (_failed[size_t(features)]) return nullptr;
    auto program = std::make_unique<GlProgram>();
    std::string vertex = Defines(features, Textured, Filled, Soft) + MeshVertexShader;
    std::string fragment = Defines(features, Textured, Filled, Soft) + MeshFragmentShader;
    std::string error;
    if (!program->Build("mesh", vertex.c_str(), fragment.c_str(), error)) {
        Log::Error("GlRenderBackend: " + error);
        _failed[size_t(features)] = true;
        return nullptr;
    }
    // Uniforms go to the program in use, and keep their values there, so the sampler is set just
    // once. Unit 0 matches the GL_TEXTURE0 that Apply binds to.
    program->Use();
    program->Set("uTexture", 0);
    _variants[size_t(features)] = std::move(program);
    return _variants[size_t(features)].get();
}

int GlMeshPass::FeaturesOf(const Material& material) {
    int features = 0;
    // A material naming a texture that is not registered is drawn with the untextured variant.
    if (!material.TextureName().empty() && Textures::Has(material.TextureName())) features |= Textured;
    if (material.Shader() == ShaderKind::Fill) features |= Filled;
    if (material.GetFloat("_Softness") > 0) features |= Soft;
    return features;
}

void GlMeshPass::Upload(const DrawList& list) {
    // Matrices of all batches go up in one piece, replacing the last list's. Draw finds a batch's
    // own through firstInstance, so the list drawn must be the one uploaded last.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.instances.size() * sizeof(Matrix4)), list.instances.data(),
                 GL_STREAM_DRAW);
}

void GlMeshPass::SetView(GlProgram& program, const GlLighting& lighting) {
    program.Set("uViewProjection", lighting.viewProjection);
    program.Set("uCameraPosition", lighting.cameraPosition);
    program.Set("uTowardsLight", lighting.towardsLight);
    program.Set("uLightColor", lighting.lightColor);
    program.Set("uSkyAmbient", lighting.skyAmbient);
    program.Set("uGroundAmbient", lighting.groundAmbient);
    program.Set("uRim", lighting.rim);
    program.Set("uFog", lighting.fog);
    program.Set("uFogColor", lighting.fogColor);
}

// Runs for every batch, even when the program stays the same: materials with equal features share
// one program, which would otherwise keep the previous material's values. The program must already
// be in use.
void GlMeshPass::Apply(GlProgram& program, int features, const Material& material, GlTextureCache& textures) {
    ShaderKind kind = material.Shader();
    bool lit = kind == ShaderKind::Standard || kind == ShaderKind::Fill;
    program.Set("uLit", lit ? 1.0f : 0.0f);
    program.Set("uColor", material.GetColor());
    if (features & Filled) {
        program.Set("uProgress", material.GetFloat("_Progress"));
        program.Set("uEmptyColor",
                    material.HasColor("_EmptyColor") ? material.GetColor("_EmptyColor") : DefaultEmptyColor);
    }
    // The Soft bit is set only for values above 0, so what arrives here lies between 0 and 1.
    if (features & Soft) program.Set("uSoftness", std::min(material.GetFloat("_Softness"), 1.0f));
    if (features & Textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures.Get(material.TextureName()));
    }
}

void GlMeshPass::Draw(const DrawList& list, bool transparent, const GlLighting& lighting, GlMeshCache& meshes,
                      GlTextureCache& textures, GlFrameStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes turn their front faces clockwise, and the projection keeps that on screen.
    glFrontFace(GL_CW);
    // Transparent surfaces are tested against the depth of opaque ones but write none, so they do
    // not cut each other out. The mask outlives this call, and glClear obeys it too: depth writes
    // must be back on before the depth buffer is cleared.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent) {
        glEnable(GL_BLEND);
        // Alpha adds up towards 1, so the picture stays opaque where it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // Programs keep uniforms from earlier calls, perhaps for another camera, so each variant gets
    // the view again on its first use in this call.
    _viewSet.fill(false);
    GlProgram* current = nullptr;
    for (const DrawBatch& batch : list.batches) {
        if (batch.transparent != transparent || !batch.mesh || !batch.material || batch.instanceCount == 0)
            continue;
        const GlMesh& mesh = meshes.Get(batch.mesh);
        // The ranges come from the uploaded copy, so this check has to follow Get.
        if (batch.subMesh < 0 || size_t(batch.subMesh) >= mesh.subMeshes.size()) continue;
        if (mesh.subMeshes[size_t(batch.subMesh)].indexCount == 0) continue;
        int features = FeaturesOf(*batch.material);
        GlProgram* program = Variant(features);
        if (!program) continue;
        if (program != current) {
            program->Use();
            current = program;
        }
        if (!_viewSet[size_t(features)]) {
            SetView(*program, lighting);
            _viewSet[size_t(features)] = true;
        }
        Apply(*program, features, *batch.material, textures);
        if (features & Filled) {
            // Gives the lowest y and one over the height: centre 1.5 and extent 2 give -0.5 and
            // 0.25, so (y + 0.5) * 0.25 runs from 0 to 1. A flat mesh gets 0 instead of a division
            // by zero.
            float low = mesh.bounds.center.y - mesh.bounds.extents.y;
            float height = 2 * mesh.bounds.extents.y;
            program->Set("uFillRange", Vector2{low, height > 0 ? 1 / height : 0});
        }
        glBindVertexArray(mesh.vertexArray);
        // GL 3.3 has no draw call with a base instance, so the matrix attributes are moved to the
        // batch's first matrix instead. They belong to the bound vertex array, which batches of
        // the same mesh share, so this is repeated for each batch.
        PointInstanceMatrices(_instances, size_t(batch.firstInstance) * sizeof(Matrix4));
        Issue(list, batch, mesh);
        stats.triangles += list.TrianglesOf(batch);
        // Counts one per batch, also where DrawIndexRanges needs a call for each range.
        ++stats.drawCalls;
        stats.instances += batch.instanceCount;
    }
    glBindVertexArray(0);
}

void GlMeshPass::Issue(const DrawList& list, const DrawBatch& batch, const GlMesh& mesh) {
    auto offset = [](const GlMesh::Range& range) {
        // With an element buffer bound, GL takes this pointer as a byte offset: firstIndex 6
        // becomes 24.
        return reinterpret_cast<const void*>(size_t(range.firstIndex) * sizeof(uint32_t));
    };
    const GlMesh::Range& first = mesh.subMeshes[size_t(batch.subMesh)];
    if (batch.joinedCount == 0) {
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(first.indexCount), GL_UNSIGNED_INT, offset(first),
                                GLsizei(batch.instanceCount));
        return;
    }
    // Joined sub-meshes come with one instance only: the matrix the attribute reads first.
    _counts.assign(1, int(first.indexCount));
    // Refilling the member vectors reuses their storage from earlier batches.
    _offsets.assign(1, offset(first));
    for (uint32_t i = 0; i < batch.joinedCount; ++i) {
        int subMesh = list.joinedSubMeshes[batch.firstJoined + i];
        // A bad index is left out of both vectors, so counts and offsets stay paired. An empty
        // range may stay in, as GL draws nothing for a count of 0.
        if (subMesh < 0 || size_t(subMesh) >= mesh.subMeshes.size()) continue;
        const GlMesh::Range& range = mesh.subMeshes[size_t(subMesh)];
        _counts.push_back(int(range.indexCount));
        _offsets.push_back(offset(range));
    }
    DrawIndexRanges(_counts.data(), _offsets.data(), GLsizei(_counts.size()));
}

}  // namespace detail
