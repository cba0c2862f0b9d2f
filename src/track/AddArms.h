#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"

// The weapon gate: a weapon model (ArmsList[Type], the rest stay hidden) that fills while
// the crowd shoots it. Each bullet lowers `progress` (the material's "_Progress") by a
// thirtieth of the fill range; the first bullet that finds it below ValueEnd[Type] opens
// the gate: it stops sliding, drops its trigger, sinks under the road in 0.5 s and then
// leaves the pickup "Velkarn/AmsPropS/<Type>" beside it. It needs its own BoxCollider
// (the trigger), and each ArmsList entry a first child with a MeshRenderer.
//
//   "components": [{"type": "AddArms", "Type": 3, "ArmsList": [{"ref": "Arms/0"}, ...],
//                   "ValueStart": [1, ...], "ValueEnd": [0, ...]}, {"type": "BoxCollider", ...}]
class AddArms : public Behaviour {
public:
    static constexpr float SinkSeconds = 0.5f;

    int Type = 0;
    bool IsMove = false;
    float MoveSpeed = 5;
    std::vector<Ref<Transform>> MovePos;
    std::vector<Ref<Transform>> ArmsList;
    std::vector<float> ValueStart;
    std::vector<float> ValueEnd;
    float progress = 0;
    Ref<GameObject> Arms;

    // The fill value drawn, the step per bullet and whether the gate has opened.
    float Step() const { return bili; }
    bool IsOpen() const { return box && !box->enabled; }

    void Describe(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Open();
    void LoadPickup();
    float ValueOf(const std::vector<float>& values, const char* field) const;

    int MoveIndex = 0;
    std::shared_ptr<Material> material;
    float m_CurProgressValue = 0;
    float m_ProgressValue = 30;
    float bili = 0;
    Vector3 pos{};
    Ref<BoxCollider> box;
    float _end = 0;  // ValueEnd[Type], read once
};
