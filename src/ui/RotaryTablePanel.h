#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "platform/ui/Button.h"

// The lucky draw of the skin screen: for 300 gold one of the character skins not yet won
// in a draw, picked the moment the button is pressed. A highlight hops over the items at
// ticks that speed up and slow down for 4.2 s, and the first tick after that awards the
// prize: won, chosen, and the crowd rebuilt in it. Also holds the backdrop of the 3D
// preview and a button that gives 100 gold. Every showing rebuilds the pool from the store.
//
//   "onClickMethods": "OnAds", "OnCloseExhibitionBg"  (the draw button is wired in code)
class RotaryTablePanel : public Behaviour {
public:
    static constexpr int DrawPrice = 300;
    static constexpr int GiftGold = 100;

    Ref<Button> drawBtn;
    Ref<Transform> rewardImgTran;  // child 0 is the highlight, children 1 ... n the items
    std::vector<Ref<Transform>> rewardTransArr;
    std::vector<Ref<Transform>> DeleteRewardTransArr;
    bool isOnClickPlaying = false;
    bool drawEnd = false;
    bool drawWinning = false;
    float rewardTime = 0.8f;
    float rewardTiming = 0;
    int rewardIndexNum = 0;
    int haloIndexNum = 0;
    Ref<Transform> HaloImgTransform;
    Ref<GameObject> ExhibitionBg;

    static RotaryTablePanel* Instance();

    void OnClickDrawFun();
    void OnAds();
    void OnCloseExhibitionBg();
    void StartData();
    void SetHaloPos(int index);
    // The skin id of the prize of the draw under way, -1 when none.
    int PrizeId() const;
    // The skin ids still in the pool, in item order.
    std::vector<int> PoolIds() const;

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine StartDrawAni();
    void MoveHalo(int index);
    void Award();

    static inline Ref<RotaryTablePanel> _instance;
    RoutineHandle _schedule;
};
