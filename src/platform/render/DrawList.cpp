#include "platform/render/DrawList.h"

void DrawList::Clear() {
    camera = {};
    batches.clear();
    instances.clear();
    texts.clear();
    effects.clear();
    particles.clear();
    lights.clear();
    renderersSeen = 0;
    renderersCulled = 0;
}
