/*
 * Empties and refills one frame's draw list while reusing its storage, and counts the triangles of
 * a batch.
 */
#include "platform/render/DrawList.h"

#include "platform/render/Mesh.h"

void DrawList::Clear() {
    camera = {};
    batches.clear();
    instances.clear();
    joinedSubMeshes.clear();
    for (TextDraw& label : texts) {
        // The string moves out before texts is cleared, since destroying the label would free its
        // buffer; clearing it then drops only the characters.
        spareTexts.push_back(std::move(label.text));
        spareTexts.back().clear();
    }
    texts.clear();
    effects.clear();
    particles.clear();
    lights.clear();
    renderersSeen = 0;
    renderersCulled = 0;
}

TextDraw& DrawList::AddText() {
    TextDraw& label = texts.emplace_back();
    if (!spareTexts.empty()) {
        label.text = std::move(spareTexts.back());
        spareTexts.pop_back();
    }
    return label;
}

size_t DrawList::TrianglesOf(const DrawBatch& batch) const {
    size_t indices = batch.mesh->Triangles(batch.subMesh).size();
    for (uint32_t i = 0; i < batch.joinedCount; ++i)
        indices += batch.mesh->Triangles(joinedSubMeshes[batch.firstJoined + i]).size();
    // 36 indices drawn at 10 instances count as 12 * 10 = 120 triangles.
    return indices / 3 * batch.instanceCount;
}
