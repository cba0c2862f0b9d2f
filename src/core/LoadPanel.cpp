#include "core/LoadPanel.h"

#include <algorithm>

#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/time/RoutineWaits.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(LoadPanel);

namespace {

// Summed frame times land a hair short of a whole tick; this much of one still counts.
constexpr double TickTolerance = 1e-4;
// Seconds past the last tick's time that are only rounding.
constexpr double LateTolerance = 1e-4;

}  // namespace

void LoadPanel::OnEnable() {
    // Routines stop when the screen hides, so each showing counts from the start.
    StartRoutine(Countdown());
}

Routine LoadPanel::Countdown() {
    ShowProgress(0);
    // The screen was timed at 60 Hz, where each tick's wait took whole frames (0.02 s took
    // two). Ticks keep those lengths on a schedule of game time from the showing, several
    // in one frame if need be, so the run starts as late at every frame rate.
    const double tick = FrameRate::ReferenceWait(Timenum);
    const double from = Clock::Current()->GameTime();
    double shown = 0;
    for (int i = 0; i < Ticks;) {
        co_await NextFrame();
        shown = Clock::Current()->GameTime() - from;
        int due = std::min(Ticks, int(shown / tick + TickTolerance));
        if (due == i) continue;
        i = due;
        ShowProgress(i);
    }
    if (Timenum == FirstTick) AskForStartVideo();
    Timenum = LaterTick;
    // A frame longer than a 60 Hz frame may see the last tick after its time; the hide
    // keeps its time from the tick.
    double late = shown - Ticks * tick;
    co_await WaitForSeconds(HideDelay - float(late > LateTolerance ? late : 0));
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
