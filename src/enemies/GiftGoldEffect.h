#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Routine.h"

// A pile of coins, one "Velkarn/Prop/Gold" on each direct child (a coin position). Type
// 0 is the level's end-gold burst: it makes its coins hidden, one per frame, as many as
// the stored gold level (at most 50, at most one per position), and shows them when the
// first gold enemy dies (loadGold). Any other Type fills every position at once and shows
// it (a pickup's burst).
//
//   LevelManger::Instance()->EndGoldEffect->GetComponent<GiftGoldEffect>()->loadGold();
class GiftGoldEffect : public Behaviour {
public:
    static constexpr const char* CoinPath = "Velkarn/Prop/Gold";
    static constexpr int MostCoins = 50;

    int Type = 0;
    std::vector<Ref<Transform>> GiftGoldPos;
    int index = 0;

    // The coins of the burst for a gold level of `goldLevel` over `positions` positions.
    static int CoinCount(int goldLevel, int positions);

    Routine loadEndGold();
    // Shows every position (and plays the object's particle burst, if it has one).
    void loadGold();
    // Shows the first `index` positions.
    void UpGold();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void Start() override;

private:
    void ComputeIndex();
};
