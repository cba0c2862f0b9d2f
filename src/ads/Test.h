#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

// The feature test panel: each button under _keywords is named after its keyword and
// opens that reward feature (or plan request) with rewards that only write to the log,
// so nothing is credited. It also silences the plan's button click while it is about,
// and gives the plan its click back when it goes, so the game is not left mute.
//
//   test->Show("签到");   // logs whether today is taken, then opens the sign-in
class Test : public Behaviour {
public:
    Ref<Transform> _keywords;
    Ref<Button> _closeButton;

    void Show(const std::string& state);
    void Close();

    void Start() override;
    void OnDestroy() override;
    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;

private:
    void WireKeywords();

    std::function<void()> _planSound;  // the plan's click while this panel silences it
};
