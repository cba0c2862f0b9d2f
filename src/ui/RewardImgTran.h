#pragma once
#include "core/EventUtil.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One cell of the character-skin page, its skin id its name, and an item of the draw.
// Three fragments, one a video, own the skin (skin 5 is bought whole for 5000 gold and
// skin 0 is owned from the start); an owned cell is chosen by a press, and every cell
// hears which skin is chosen and frames itself when it is that one.
//
//   "onClickMethods": "OnChoice" (the cell), "OnGetRoleLockFragment" (its fragment button)
class RewardImgTran : public Behaviour {
public:
    static constexpr const char* FragmentVideo = "视频解锁";
    static constexpr int Fragments = 3;
    static constexpr int BoughtSkin = 5;
    static constexpr int BoughtPrice = 5000;

    bool IsComplete = false;
    Ref<GameObject> Lock;
    Ref<Image> img;
    int FragmentNum = 0;
    Ref<Text> ProgressNum;
    Ref<GameObject> AdsBut;
    Ref<GameObject> Select;

    void OnGetRoleLockFragment();
    void OnChoice();
    void UpRewardImg(EventArg id);
    int SkinId() const;

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void AddFragment();
    void BuyWhole();
    void StoreFragments();
    void Owned();
};
