#include "core/LoadPanel.h"

#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/time/RoutineWaits.h"

REGISTER_COMPONENT(LoadPanel);

void LoadPanel::OnEnable() {
    // Routines stop when the screen hides, so each showing counts from the start.
    StartRoutine(Countdown());
}

Routine LoadPanel::Countdown() {
    ShowProgress(0);
    for (int i = 0; i < Ticks;) {
        co_await WaitForSeconds(Timenum);
        i += 1;
        ShowProgress(i);
    }
    if (Timenum == FirstTick) AskForStartVideo();
    Timenum = LaterTick;
    co_await WaitForSeconds(HideDelay);
    GetGameObject().SetActive(false);
}

void LoadPanel::AskForStartVideo() {
    // Without the remote plan there is no start-of-game video to decide on.
    if (PlanManager* plan = PlanManager::Instance())
        plan->GetMoreAd(PlanManager::MORE_GameStar, false, nullptr, nullptr);
}

void LoadPanel::ShowProgress(int ticks) {
    Image* bar = ProgressBar.Get();
    if (!bar) return;
    // A template cannot say so itself: its "type" key names the component, not the fill.
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(float(ticks) / float(Ticks));
}

void LoadPanel::Describe(FieldVisitor& v) {
    v("text", text);
    v("ProgressBar", ProgressBar);
}
