#include "core/SceneryFade.h"

#include <algorithm>

#include "core/FarScenery.h"
#include "platform/render/Renderer.h"

void SceneryFade::Clear(Vector3 camera, Vector3 crowd) {
    std::erase_if(_hidden, [&](const Ref<Renderer>& hidden) {
        Renderer* renderer = hidden.Get();
        if (!renderer) return true;
        if (FarScenery::Crosses(*renderer, camera, crowd, Margin)) return false;
        renderer->SetEnabled(true);
        return true;
    });
    FarScenery::RenderersOn(camera, crowd, Margin, _found);
    for (Renderer* renderer : _found) {
        renderer->SetEnabled(false);
        _hidden.push_back(renderer);
    }
}

void SceneryFade::ShowAll() {
    for (const Ref<Renderer>& hidden : _hidden)
        if (Renderer* renderer = hidden.Get()) renderer->SetEnabled(true);
    _hidden.clear();
}

size_t SceneryFade::Hidden() const {
    return size_t(
        std::count_if(_hidden.begin(), _hidden.end(), [](const Ref<Renderer>& r) { return bool(r); }));
}
