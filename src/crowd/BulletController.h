#pragma once
#include "core/IControl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

// One pooled bullet of the crowd: flies straight ahead at Speed, lives at most 1.5 s and
// goes back to the pool when it leaves an enemy, a number board or a blocking "coud"
// object. What it hits reacts on its own trigger contact with the tag "Bullet"; enemies
// and cars take Damage(), barriers Power hit points.
//
//   PoolControl::Instance()->Spawn("Velkarn/BulletS/0", *muzzle, weaponType);
class BulletController : public Behaviour, public IControl {
public:
    static constexpr float LifeSeconds = 1.5f;

    int BulletType = 0;   // the weapon type it was fired with
    float Speed = 15;     // units per second
    float AttackNum = 0;  // the template's damage of one hit
    // The shooter's attack-power factor (AttackPower), set after each hand-out; 1 for a
    // bullet nobody of the crowd fired.
    float Power = 1;

    float Damage() const { return AttackNum * Power; }

    // Parks as many hit labels as can show at once, so that a run's hits instantiate none.
    static void PrepareTips();

    void Spawn(int type) override;
    void UnSpwan() override {}
    void DeleteSelf();

    void Describe(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerExit(Collider& other) override;

private:
    // A label for the hit on `board`, or the hit added to the board's fresh label.
    void HitBoard(GameObject& board, bool gold);

    // A countdown on the fixed steps rather than a timed routine, so a shot allocates
    // nothing; it only runs while the bullet is active, as a routine would.
    float _lifeLeft = 0;
    bool _aging = false;
};
