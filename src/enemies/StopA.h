#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

// The stop marker near the end of the track. When the crowd (layer 19) reaches it, once:
// StopAttack 1 (the stickmen run on without firing), the running phase ends
// (GameManger::IsGame false, so every enemy group removes itself) and 2 s later the
// final-battle groups in `games` are released (EndEnemyMove::start). Every frame it looks
// for active objects tagged "Enemy"; when there are none it sends EndWinGold with the
// level's EndGold and removes itself.
//
//   "components": [{"type": "StopA", "games": [{"ref": "../Battle"}]}, {"type":
//                   "BoxCollider", "isTrigger": true, ...}]
class StopA : public Behaviour {
public:
    static constexpr int CrowdLayer = 19;
    static constexpr float BattleDelay = 2;

    std::vector<Ref<GameObject>> games;
    std::vector<Ref<GameObject>> SetEnemyMoves;

    void Describe(FieldVisitor& v) override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine ReleaseBattle();

    bool _announced = false;          // EndWinGold goes once, though the marker lingers to the frame's end
    std::vector<GameObject*> _found;  // scratch of the frame's enemy search
};
