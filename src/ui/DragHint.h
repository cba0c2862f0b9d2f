#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

// The steering hint of the battle screen: a finger swaying between two arrows over
// "拖动转向" / "Drag to steer". It shows when the screen does, at the start of a run, until
// the finish, and goes for good once the crowd leader first steers (a drag, or the steering keys, which
// drive the same pointer): the store remembers that (PlayeData::GetSteered), so a player
// who has steered once never sees it again. It lives on an object that stays active and
// switches `Hint`, its picture and text, on and off.
class DragHint : public Behaviour {
public:
    Ref<GameObject> Hint;
    Ref<Transform> Finger;  // sways from -SwayWidth to +SwayWidth, canvas pixels
    float SwayWidth = 200;
    float SwaySeconds = 0.7f;  // one way

    bool Showing() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Describe(FieldVisitor& v) override;

private:
    void Show(bool shown);

    Tween _sway;
};
