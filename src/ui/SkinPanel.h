#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/SkinPictures.h"

// The skin screen: a weapon page and a character page behind two tab buttons (the tab of
// the page showing is hidden), the gold balance, and the way back home. The weapon page
// comes first at every opening. While the 3D preview shows, the screen steps out of its
// way (the canvas draws over the 3D picture). The cells show pictures of the skins' own
// models, drawn at the first opening and kept (SkinPictures).
//
//   "onClickMethods": "OnWeaponBut", "OnCharacterBut", "OnClose"
class SkinPanel : public Behaviour {
public:
    Ref<Text> GoldText;
    Ref<Transform> WeaponBut;
    Ref<Transform> CharacterBut;
    Ref<GameObject> WeaponObj;
    Ref<GameObject> CharacterObj;
    Ref<CanvasGroup> Group;  // faded out while the preview shows

    void OnWeaponBut();
    void OnCharacterBut();
    void OnClose();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowPage(bool weapons);
    void HideCrowdLabel(bool hidden);
    void ShowPictures();

    SkinPictures _pictures;

    bool _labelHidden = false;
};
