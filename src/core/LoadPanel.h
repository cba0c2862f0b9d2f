#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The loading screen over each level load: shown by the game controller, it counts 100
// short ticks (0.02 s each on its first showing, 0.01 s afterwards), asks the remote plan
// for the start-of-game video once per launch, and hides itself 0.3 s later. Hidden early,
// it starts over at the next showing.
//
//   UIManger::Instance()->LoadPanel->SetActive(true);   // the rest is its own
class LoadPanel : public Behaviour {
public:
    Ref<Text> text;          // the screen's caption; its words come with the scene
    Ref<Image> ProgressBar;  // a filled image that fills with the ticks, when given

    static constexpr int Ticks = 100;
    static constexpr float FirstTick = 0.02f;
    static constexpr float LaterTick = 0.01f;
    static constexpr float HideDelay = 0.3f;

    void Describe(FieldVisitor& v) override;
    void OnEnable() override;

private:
    Routine Countdown();
    void AskForStartVideo();
    void ShowProgress(int ticks);

    float Timenum = FirstTick;              // one tick; shorter once a showing has run to its end
    [[maybe_unused]] bool IsStart = false;  // kept with the scene; the countdown does not read it
};
