/*
 * Flies a bullet forward each physics step until it hits an enemy or its life runs out, then
 * returns it to the pool.
 */
#include "ShotBullet.h"

#include "BulletPool.h"
#include "TargetEnemy.h"
#include "platform/physics/Collider.h"

void ShotBullet::Launch(Vector3 at) {
    age = 0;
    hit = false;
    GetTransform().SetLocalPosition(at);
    GetGameObject().SetActive(true);
}

void ShotBullet::FixedUpdate() {
    if (hit || age >= LifeSteps) {
        // A bullet that hit also returns here, but is not counted as expired.
        if (!hit) ++tally->expired;
        pool->Return(*this);
        return;
    }
    ++age;
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vector3(0, 0, Step));
}

void ShotBullet::OnTriggerEnter(Collider& other) {
    if (hit || !other.GetGameObject().CompareTag("Enemy")) return;
    TargetEnemy* enemy = other.GetComponent<TargetEnemy>();
    if (!enemy) return;
    // Stops a second enemy touched before the next FixedUpdate from being hit too.
    hit = true;
    ++tally->hits;
    enemy->TakeHit();
}
