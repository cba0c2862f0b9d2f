#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/resources/TemplateRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The about panel: the host bridge's version text. Its buttons answer from ArmSeconds
// after it opens, so the taps that opened it cannot close it: a tap on the panel closes
// it, the feature-test button swaps it for the feature test panel.
class AboutCo : public Behaviour {
public:
    static constexpr float ArmSeconds = 1;

    Ref<Text> _verText;
    Ref<Button> _testButton;
    TemplateRef testPanel;

    void OnInit();
    void onClickBtn();
    void OnOpenTest();

    void Start() override;
    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
};
