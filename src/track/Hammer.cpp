/*
 * Runs a hammer as an endless chain of tweens: Move starts one, OnMoveEnd picks what follows, and
 * InvokeHammer starts the lift after the rest on the ground. HammerAng and HammerTime describe the
 * next move and must be set before Move is called. With no HammerObj, Move starts nothing and the
 * chain ends.
 */
#include "track/Hammer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(Hammer);

void Hammer::Describe(FieldVisitor& v) {
    v("Type", Type);
    v("HammerObj", HammerObj);
    v("RightEffetc", RightEffetc);
    v("LeftEffetc", LeftEffetc);
    v("RightEffetcPos", RightEffetcPos);
    v("LeftEffetcPos", LeftEffetcPos);
}

void Hammer::DescribeMethods(MethodTable& table) {
    table.Add("InvokeHammer", &Hammer::InvokeHammer);
}

void Hammer::Start() {
    Move();
    // Set after Move has taken the zero angles, so OnMoveEnd treats this first move as a slam:
    // impact at 0.3 s, lift from 0.5 to 2 s, next impact at 2.3 s.
    HammerAng = SlamAngles();
}

Vector3 Hammer::SlamAngles() const {
    return {Type == 0 ? SlamDegrees : -SlamDegrees, 0, 0};
}

void Hammer::Move() {
    Transform* hammer = HammerObj.Get();
    if (!hammer) return;
    // The tween outlives nothing it needs: it dies with the hammer part, and the callback
    // checks that this behaviour is still there.
    Tween::LocalRotate(*hammer, HammerAng, HammerTime)
        .SetOnReferenceFrames()
        .OnComplete([self = Ref<Hammer>(this)] {
            if (Hammer* alive = self.Get()) alive->OnMoveEnd();
        });
}

void Hammer::OnMoveEnd() {
    // A zero target means a lift has just ended. The exact comparison holds because HammerAng is
    // only assigned here, never computed step by step.
    if (HammerAng == Vector3{0, 0, 0}) {
        HammerTime = SlamSeconds;
        HammerAng = SlamAngles();
        Move();
        return;
    }
    PlayImpact();
    Invoke("InvokeHammer", GroundSeconds);
}

void Hammer::PlayImpact() {
    bool right = Type == 0;
    ParticleEffect* effect = (right ? RightEffetc : LeftEffetc).Get();
    Transform* at = (right ? RightEffetcPos : LeftEffetcPos).Get();
    if (!effect) return;
    if (at) effect->GetTransform().SetPosition(at->Position());
    effect->Play();
}

void Hammer::InvokeHammer() {
    HammerTime = LiftSeconds;
    HammerAng = Vector3{0, 0, 0};
    Move();
}
