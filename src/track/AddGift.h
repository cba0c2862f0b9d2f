#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

// The gift gate: a gift model that fills while the crowd shoots it. Each bullet raises
// `progress` (the Gift material's "_Progress") by a fiftieth of the fill range and lifts
// the inner part MovePos by a fiftieth of 6.6; once MovePos is up to a local y of -1 the
// gate's own mesh is hidden. The first bullet that finds `progress` at ValueEnd or above
// opens it: it leaves, with equal chance, a weapon pickup of a weapon the player has
// unlocked or the gift gold "Velkarn/Prop/GiftGold", and sinks in 0.3 s. With no weapon
// unlocked (or no pickup for it) the gift is gold. It needs its own BoxCollider and
// MeshRenderer.
class AddGift : public Behaviour {
public:
    static constexpr float SinkSeconds = 0.3f;
    static constexpr const char* GiftGoldPath = "Velkarn/Prop/GiftGold";

    float ValueStart = 0;
    float ValueEnd = 0;
    float progress = 0;
    Ref<GameObject> Gift;
    Ref<Transform> MovePos;
    bool IsMove = false;
    float MoveSpeed = 5;
    std::vector<Ref<Transform>> BanMovePos;
    Ref<MeshRenderer> mesh;

    bool IsOpen() const { return box && !box->enabled; }

    void Describe(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Fill();
    void Open();
    bool LoadWeapon();
    void LoadGold();

    int MoveIndex = 0;
    float m_CurProgressValue = 0;
    float m_ProgressValue = 50;
    float bili = 0;
    float Movebili = 0;
    float MovePosY = 6.6f;
    std::shared_ptr<Material> material;
    Vector3 pos{};
    Ref<BoxCollider> box;
    int ArmsID = 0;
};
