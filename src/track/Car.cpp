/*
 * Drives a car to its end point, unloads its enemy group there and lets bullets wreck it at any
 * time. LateUpdate moves the car until Arrive sets IsArrive and calls Unload; OnTriggerEnter takes
 * the hits, Update times the flash they start, and Wreck ends it all. IsArrive stops the driving
 * for both an arrival and a wreck, so _wrecked is what tells the two apart.
 */
#include "track/Car.h"

#include "crowd/BulletController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(Car);

void Car::Describe(FieldVisitor& v) {
    v("speed", speed);
    v("skin", skin);
    v("PosEnd", PosEnd);
    v("TurnObj", TurnObj);
    v("EnemyObj", EnemyObj);
    v("car", car);
    v("Hp", Hp);
    v("Mat1", Mat1);
    v("Mat2", Mat2);
}

void Car::Start() {
    if (TurnObj.empty() || !TurnObj.front())
        Log::Error(Log::Str("Car on ", Name(), ": TurnObj has no unloading point (entry 0); ",
                            "its group is set down where the car stops"));
    if (!PosEnd) Log::Error(Log::Str("Car on ", Name(), ": no PosEnd, so the car unloads where it stands"));
}

void Car::LoadMat(int type) {
    if (MeshRenderer* body = skin.Get()) body->SetSharedMaterial(type == 0 ? Mat1 : Mat2);
}

void Car::Update() {
    if (!IsAttack) return;
    // Attack is refilled when a flash ends, so the next one starts with its full time. The end
    // falls on a frame: with 0.15 s frames the first leaves 0.05 s and the second ends the flash.
    Attack -= Time::DeltaTime();
    if (Attack > 0) return;
    Attack = FlashSeconds;
    IsAttack = false;
    if (!_wrecked) LoadMat(1);  // a wreck keeps the hit look while it shrinks
}

void Car::LateUpdate() {
    if (IsArrive) return;
    Transform& self = GetTransform();
    // Without PosEnd the target is the car's own position, so the distance is 0 and it arrives in
    // its first LateUpdate.
    Vector3 end = PosEnd ? PosEnd->Position() : self.Position();
    self.SetPosition(Vec3::MoveTowards(self.Position(), end, speed * Time::DeltaTime()));
    if (Vec3::Distance(self.Position(), end) < ArriveDistance) Arrive();
}

void Car::Arrive() {
    for (const Ref<GameObject>& shown : TurnObj)
        if (GameObject* object = shown.Get()) object->SetActive(true);
    IsArrive = true;
    Log::Debug(Log::Str("car ", Name(), " sets its group down, ", Hp, " hit points left"));
    Unload();
}

void Car::Unload() {
    Transform* group = EnemyObj.Get();
    if (!group) return;
    for (Transform* enemy : group->Children())
        if (auto* box = enemy->GetGameObject().GetComponent<BoxCollider>()) box->enabled = true;
    Transform& self = GetTransform();
    GameObject* point = TurnObj.empty() ? nullptr : TurnObj.front().Get();
    if (point) point->GetTransform().SetParent(&self, true);
    group->SetParent(&self, true);
    // Placed after the change of parent, so the group ends up at the unloading point's world
    // position wherever it rode before.
    group->SetPosition(point ? point->GetTransform().Position() : self.Position());
    if (CarEnemyMove* carrier = car.Get()) carrier->IsMove = true;
}

void Car::OnTriggerEnter(Collider& other) {
    if (_wrecked || !other.GetGameObject().CompareTag("Bullet")) return;
    if (!IsAttack) {
        IsAttack = true;
        LoadMat(0);
    }
    // A "Bullet" object without a BulletController still starts the flash but takes nothing off
    // Hp.
    if (const auto* bullet = other.GetGameObject().GetComponent<BulletController>()) Hp -= bullet->AttackNum;
    if (Hp <= 0) Wreck();
}

// A group already set down is let go first: it walks on while the car shrinks away.
void Car::Wreck() {
    _wrecked = true;
    Log::Debug(
        Log::Str("car ", Name(), IsArrive ? " wrecked after setting its group down" : " wrecked on its way"));
    Transform& self = GetTransform();
    // This test must come before IsArrive is set below, or a group still aboard would be let go as
    // well. Moving the group to the car's own parent keeps it out of the shrinking and the
    // Destroy.
    if (IsArrive)
        if (Transform* group = EnemyObj.Get(); group && group->Parent() == &self)
            group->SetParent(self.Parent(), true);
    IsArrive = true;
    LoadMat(0);
    // The callback holds a Ref rather than a pointer, since the car may already be gone when the
    // shrinking ends.
    Tween::Scale(self, 0.0f, ShrinkSeconds).OnComplete([wreck = Ref<GameObject>(GetGameObject())] {
        if (GameObject* gone = wreck.Get()) Destroy(*gone);
    });
}
