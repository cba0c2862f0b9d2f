#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/resources/TemplateRef.h"
#include "platform/ui/Canvas.h"

// An invisible button on the home screen: nine taps, each within QuickGap of the one
// before, open the about panel on targetCanvas. Further quick taps keep counting past the
// ninth, so one run opens one panel; a pause starts a new run.
class TouchCo : public Behaviour {
public:
    static constexpr float QuickGap = 0.5f;
    static constexpr int OpenAt = 8;  // taps after a run's first

    int mNum = 0;
    float _laseTime = 0;
    TemplateRef aboutPanel;
    Ref<Canvas> targetCanvas;

    void TouchDown();

    void Awake() override;
    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
};
