#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Pauses the game behind a notice while the device has no internet: checked 30 s after
// start and every 20 s of game time after that; the first frame with the internet back
// (checked every frame, paused or not) hides the notice and lets time run again. The
// pause is the watcher's: switched off or destroyed, or with its notice taken away, it
// lets time run again.
class AppNetwork : public Behaviour {
public:
    static constexpr float FirstCheckSeconds = 30;
    static constexpr float CheckEverySeconds = 20;

    Ref<GameObject> _NoticePanel;

    void DeteNetwork();
    // Shows the notice and stops game time (time scale 0), unless it shows already.
    void Show();
    // Hides the notice and restores time scale 1, if this watcher paused the game.
    void Close();
    bool NoticeShowing() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;

private:
    void Resume();

    bool _paused = false;       // this watcher set the time scale to 0 and has not restored it
    bool _offlineSaid = false;  // the notice text went to the console for this offline spell
    bool _missingSaid = false;
};
