/*
 * Keeps spare bullets inactive until fired; a shot with none spare is counted as dropped, not
 * queued.
 */
#include "BulletPool.h"

#include "ShotBullet.h"

void BulletPool::Add(ShotBullet& bullet) {
    bullet.GetGameObject().SetActive(false);
    _free.emplace_back(bullet);
}

void BulletPool::Fire(Vector3 at) {
    if (_free.empty()) {
        ++tally->dropped;
        return;
    }
    Ref<ShotBullet> bullet = _free.back();
    // Off the list before launch, so a later shot cannot take a bullet in flight.
    _free.pop_back();
    bullet->Launch(at);
    ++tally->fired;
}

void BulletPool::Return(ShotBullet& bullet) {
    bullet.GetGameObject().SetActive(false);
    _free.emplace_back(bullet);
}
