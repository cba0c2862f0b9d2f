/*
 * Keeps a board's list of live hit labels and picks the one a new hit joins; lookups and additions
 * prune the list first, so its back is the newest label still showing.
 */
#include "crowd/HitTips.h"

#include <algorithm>

#include "crowd/AttakTips.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(HitTips);

HitTips& HitTips::For(GameObject& board) {
    if (auto* tips = board.GetComponent<HitTips>()) return *tips;
    return board.AddComponent<HitTips>();
}

AttakTips* HitTips::MergeInto() {
    AttakTips* newest = Newest();
    if (!newest) return nullptr;
    bool recent = Time::GetTime() - newest->ShownAt() < MergeSeconds;
    // Newest() has just pruned the list, so the size counts live labels only: 1 s after the
    // newest, one label up gives nullptr, two give the newest.
    return recent || int(_labels.size()) >= MaxLabels ? newest : nullptr;
}

AttakTips* HitTips::Newest() {
    Forget();
    return _labels.empty() ? nullptr : _labels.back().Get();
}

void HitTips::Add(AttakTips& label) {
    Forget();
    // The label must already be active and tied to this board, or the next Forget() drops it.
    _labels.push_back(&label);
}

// A label back in the pool, or handed out again to another board, is no longer ours.
void HitTips::Forget() {
    GameObject& board = GetGameObject();
    std::erase_if(_labels, [&board](const Ref<AttakTips>& label) {
        // The null test comes first because the other two dereference the label.
        return !label || !label->GetGameObject().ActiveInHierarchy() || label->Board() != &board;
    });
}
