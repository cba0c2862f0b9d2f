#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The settings screen, opened from the home screen: the sound and vibration switches (each
// stored at once, 0 on and anything else off, and applied to the audio manager and the
// game controller), the privacy page and the way back home.
class SetPanel : public Behaviour {
public:
    Ref<GameObject> SonndON;
    Ref<GameObject> SonndOFF;
    Ref<GameObject> VibrationON;
    Ref<GameObject> VibrationOFF;

    void OnSonnd();
    void OnShock();
    void OnClose();
    void call_privacy_agreement();

    void Start() override;
    void OnEnable() override;
    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;

private:
    static void ShowSwitch(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOff);
    static void PlayButton();
};
