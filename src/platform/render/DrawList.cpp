/*
 * Reuses label text buffers between frames: Clear moves them into spareTexts and AddText hands
 * them out again.
 */
#include "platform/render/DrawList.h"

void DrawList::Clear() {
    camera = {};
    batches.clear();
    instances.clear();
    for (TextDraw& label : texts) {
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
    // The returned reference holds only until the next AddText, which may move the storage.
    TextDraw& label = texts.emplace_back();
    if (!spareTexts.empty()) {
        label.text = std::move(spareTexts.back());
        spareTexts.pop_back();
    }
    return label;
}
