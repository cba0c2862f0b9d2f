#pragma once
#include <vector>

#include "core/EventUtil.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// One cell of the weapon-skin page, its skin id its name. Locked until the win screen's
// bar obtains it, then unlocked by a video, then chosen by a press; every cell hears
// which skin is chosen and frames itself when it is that one.
//
//   "onClickMethods": "OnChoice" (the cell), "OnAds" (its video button)
class WeaponSkinUi : public Behaviour {
public:
    static constexpr const char* UnlockVideo = "视频解锁拔签皮肤";

    bool IsComplete = false;
    Ref<GameObject> Lock;
    Ref<GameObject> Ads;
    std::vector<int> WeaponAdsLock;
    bool Is = false;
    Ref<Image> img;
    Ref<GameObject> Select;

    void OnAds();
    void OnChoice();
    void UpWeaponSkin(EventArg id);
    int SkinId() const;

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Unlocked();
};
