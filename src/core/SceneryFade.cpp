/*
 * Keeps a list of hidden pieces in step with the line from camera to crowd. Clear first shows and
 * drops the entries that have left the line, then hides and records what the search finds on it;
 * ShowAll shows whatever is still listed and empties the list.
 */
#include "core/SceneryFade.h"

#include <algorithm>

#include "platform/render/Renderer.h"

void SceneryFade::Show(const Hiding& hiding, bool shown) {
    Renderer* renderer = hiding.renderer.Get();
    if (!renderer) return;
    if (hiding.subMesh == FarScenery::WholeRenderer)
        renderer->SetEnabled(shown);
    else
        renderer->SetSubMeshShown(hiding.subMesh, shown);
}

void SceneryFade::Clear(Vector3 camera, Vector3 crowd) {
    std::erase_if(_hidden, [&](const Hiding& hidden) {
        Renderer* renderer = hidden.renderer.Get();
        if (!renderer) return true;
        if (FarScenery::Crosses({renderer, hidden.subMesh}, camera, crowd, Margin)) return false;
        Show(hidden, true);
        return true;
    });
    FarScenery::PiecesOn(camera, crowd, Margin, _found);
    for (const FarScenery::Piece& piece : _found) {
        Hiding hiding{piece.renderer, piece.subMesh};
        Show(hiding, false);
        _hidden.push_back(hiding);
    }
}

void SceneryFade::ShowAll() {
    for (const Hiding& hidden : _hidden) Show(hidden, true);
    _hidden.clear();
}

size_t SceneryFade::Hidden() const {
    // An entry whose renderer is gone stays listed until the next Clear or ShowAll, so it is
    // skipped here.
    return size_t(
        std::count_if(_hidden.begin(), _hidden.end(), [](const Hiding& h) { return bool(h.renderer); }));
}
