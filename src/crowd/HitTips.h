#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class AttakTips;

// The hit labels standing on one number board, so a board under heavy fire shows a few
// readable sums instead of a blob of "+0.04": a hit within MergeSeconds of the board's
// newest label is added to that label, and once MaxLabels of them are up, every further
// hit is added to the newest. The board prefabs carry it, so a hit adds no component
// mid-run; For() adds it to a board made without one.
//
//   HitTips& tips = HitTips::For(board);
//   if (AttakTips* into = tips.MergeInto()) into->Merge();
//   else if (AttakTips* label = /* a new label */) tips.Add(*label);
class HitTips : public Behaviour {
public:
    static constexpr float MergeSeconds = 0.4f;
    static constexpr int MaxLabels = 2;

    // Room for every label it may hold, made with it: later hits on the board allocate nothing.
    HitTips() { _labels.reserve(MaxLabels); }

    static HitTips& For(GameObject& board);

    // The label the next hit should be added to, or nullptr when it deserves its own.
    AttakTips* MergeInto();
    // The board's newest label still showing, or nullptr.
    AttakTips* Newest();
    void Add(AttakTips& label);

private:
    void Forget();

    std::vector<Ref<AttakTips>> _labels;  // oldest first
};
