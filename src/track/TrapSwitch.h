#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A floor switch in front of a trapdoor. The first layer-8 collider on it sinks the
// button and flips the two boards up over OpenTime (`board` to local x -90, `board_1` to
// -270, each keeping its y and z); OnEndTime seconds later "CloseTrap" lays both back to
// (-180, 0, 0). It works once; the button stays down. The boards kill by "obstacle"
// triggers that lie under the road while closed.
//
//   "components": [{"type": "TrapSwitch", "board": {"ref": "Board"}, "board_1": {"ref": "Board_1"},
//                   "SwitchBut": {"ref": "Button"}, "OpenTime": 0.25, "OnEndTime": 2},
//                  {"type": "BoxCollider", "isTrigger": true, "size": [3, 2, 1]}]
class TrapSwitch : public Behaviour {
public:
    static constexpr int TriggerLayer = 8;
    static constexpr float ButtonDownY = -0.215f;
    static constexpr float ButtonSeconds = 2;

    Ref<Transform> board;
    Ref<Transform> board_1;
    Ref<Transform> SwitchBut;
    float OpenTime = 0;
    float OnEndTime = 0;

    void CloseTrap();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool IsOpen = false;
};
