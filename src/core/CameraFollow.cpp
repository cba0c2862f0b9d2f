#include "core/CameraFollow.h"

#include <cmath>

#include "core/EventUtil.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(CameraFollow);

namespace {

// The views ease as a one-second OutQuad ease restarted every frame did at 60 fps: each
// frame took 1 - (1 - 1/60)^2 of the way left. That share of the way is kept per 1/60 s of
// game time, whatever the frame rate, so the camera settles alike at 30 and at 240 fps.
constexpr float EaseFrame = 1.0f / 60;
constexpr float EaseKeptPerFrame = (1 - EaseFrame) * (1 - EaseFrame);
constexpr float EndPitch = 40;
constexpr float TurnFieldOfView = 65;
constexpr float RestFieldOfView = 60;
constexpr float RestHeight = 11.22f;
constexpr float ShootingResumeDelay = 0.1f;
// The crowd's place across the picture, from its centre, that the camera turns to keep.
constexpr float KeepAcross = 0.25f;
constexpr float MostKeepingTurn = 60;  // degrees
const Vector3 SkinViewPosition{0, 4.1f, 20.5f};
constexpr float SkinViewYaw = 180;
constexpr float HomeViewDepth = 4.7f;

// Headings 0 and 1 run along z, so the camera keeps its x; 2 and 3 run along x.
bool AlongZ() {
    return CameraFollow::dir == 0 || CameraFollow::dir == 1;
}

// The yaw of each heading, by `dir`.
constexpr float HeadingYaw[] = {0, 180, -90, 90};

// The share of the way to a view still left after `seconds` of easing.
float EaseKept(float seconds) {
    return std::pow(EaseKeptPerFrame, seconds / EaseFrame);
}

}  // namespace

CameraFollow* CameraFollow::Instance() {
    return dynamic_cast<CameraFollow*>(_instance.GetObject());
}

void CameraFollow::Awake() {
    if (!Instance()) _instance = this;
    if (const Transform* rig = GetTransform().Parent()) {
        _rigPlace = rig->LocalPosition();
        _rigTurn = rig->LocalRotation();
    }
}

int CameraFollow::HeadingOf(float yaw) {
    float folded = Mathf::DeltaAngle(0, yaw);
    if (std::abs(folded) <= 45) return 0;
    if (std::abs(folded) >= 135) return 1;
    return folded < 0 ? 2 : 3;
}

void CameraFollow::FaceLevelStart(const Transform& leader) {
    dir = HeadingOf(leader.EulerAngles().y);
    if (CameraFollow* camera = Instance()) camera->TurnRig(dir);
}

// About the world's origin, where every level starts: a northward level leaves the rig as
// the scene placed it.
void CameraFollow::TurnRig(int heading) {
    Transform* rig = GetTransform().Parent();
    if (!rig) return;
    Quaternion turn = Quat::Euler(0, HeadingYaw[heading], 0);
    rig->SetLocalPosition(Quat::Rotate(turn, _rigPlace));
    rig->SetLocalRotation(turn * _rigTurn);
}

void CameraFollow::OnDestroy() {
    if (Instance() == this) _instance = nullptr;
}

void CameraFollow::UPdistanceAway(float hight, float time, Vector3 xz) {
    valueZ = AlongZ() ? xz.x : xz.z;
    SlideAcross(valueZ, time);
    float h = time * 0.5f;
    value = {0, distanceUp, RestFieldOfView};
    Tween::To(
        Ref<Object>(this), [this] { return value; }, [this](Vector3 v) { value = v; },
        Vector3{0, hight, TurnFieldOfView}, h)
        .OnComplete([this, h] { PulseDown(h); });
    IsdistanceAway = true;
}

void CameraFollow::SlideAcross(float to, float seconds) {
    Transform* camera = &GetTransform();
    bool alongZ = AlongZ();
    auto get = [camera, alongZ] { return alongZ ? camera->Position().x : camera->Position().z; };
    auto set = [camera, alongZ](float coordinate) {
        Vector3 p = camera->Position();
        (alongZ ? p.x : p.z) = coordinate;
        camera->SetPosition(p);
    };
    _slide = Tween::To(Ref<Object>(camera), get, set, to, seconds);
}

void CameraFollow::PulseDown(float seconds) {
    Tween::To(
        Ref<Object>(this), [this] { return value; }, [this](Vector3 v) { value = v; },
        Vector3{0, RestHeight, RestFieldOfView}, seconds);
    if (GameManger* game = GameManger::Instance(); game && game->BulletPar)
        game->BulletPar->GetGameObject().SetActive(true);
    Invoke("InvokeBulletPar", ShootingResumeDelay);
}

void CameraFollow::InvokeBulletPar() {
    EventUtil::SendMessage(EventEnum::StopShooting, 0);
}

void CameraFollow::LateUpdate() {
    ApplyTurnValues();
    GameManger* game = GameManger::Instance();
    if (game && (game->IsWin || game->IsFail)) {
        StopSliding();  // the camera stays where the outcome found it
        return;
    }
    LevelManger* level = LevelManger::Instance();
    if (level) follow = level->PlayerPos;
    if (!follow) return;
    if (!game || !game->IsGamePlay) {
        UIManger* ui = UIManger::Instance();
        bool skin = ui && ui->IsSkin;
        CameraPos = skin ? SkinViewPosition : Vector3{0, CameraY, HomeViewDepth};
        EaseTo(CameraPos, {angle, skin ? SkinViewYaw : 0, 0});
        _fade.ShowAll();
        return;
    }
    if (level && level->CameraIsEnd) {
        Vector3 euler = GetTransform().LocalEulerAngles();
        EaseTo(level->CameraEndPos ? InRig(level->CameraEndPos->Position()) : GetTransform().LocalPosition(),
               {EndPitch, euler.y, euler.z});
    } else {
        FollowLeader();
    }
    _fade.Clear(GetTransform().Position(), CrowdPoint(*follow));
}

// The ease works on the local position, and the camera may hang in a rig that frames the
// home view; a world point has to be brought into the rig's space, or the end view would
// land off by the rig's offset.
Vector3 CameraFollow::InRig(Vector3 world) const {
    const Transform* rig = GetTransform().Parent();
    return rig ? rig->InverseTransformPoint(world) : world;
}

void CameraFollow::ApplyTurnValues() {
    if (!IsdistanceAway) return;
    distanceUp = value.y;
    if (Camera* camera = Camera::Main()) camera->fieldOfView = value.z;
}

// One frame's step toward the view, from wherever the camera is, so it keeps closing in on
// a view that moves.
void CameraFollow::EaseTo(Vector3 localPosition, Vector3 localEuler) {
    Transform& camera = GetTransform();
    float moved = 1 - EaseKept(Time::DeltaTime());
    camera.SetLocalPosition(Vec3::LerpUnclamped(camera.LocalPosition(), localPosition, moved));
    camera.SetLocalRotation(Quat::Slerp(camera.LocalRotation(), Quat::Euler(localEuler), moved));
}

void CameraFollow::StopSliding() {
    _slide.Kill();
}

// The place is set outright every frame. The facing is a world one: the rig may be turned
// for the level's home view.
void CameraFollow::FollowLeader() {
    Transform& leader = *follow;
    targetPosition = leader.Position() + Vector3{0, distanceUp, 0} - leader.Forward() * distanceAway;
    Vector3 current = GetTransform().Position();
    pos1 = AlongZ() ? Vector3{current.x, targetPosition.y, targetPosition.z}
                    : Vector3{targetPosition.x, targetPosition.y, current.z};
    GetTransform().SetPosition(pos1);
    Vector3 leaderEuler = leader.LocalEulerAngles();
    GetTransform().SetEulerAngles({angle, leaderEuler.y, leaderEuler.z});
    KeepInMiddle(CrowdPoint(leader));
}

// The least turn about the vertical that brings the crowd back within KeepAcross of the
// picture's centre line, found by halving: the crowd's place across the picture moves
// steadily with the turn.
void CameraFollow::KeepInMiddle(Vector3 crowd) {
    const Camera* camera = Camera::Main();
    if (!camera || &camera->GetTransform() != &GetTransform()) return;
    auto across = [&] { return camera->WorldToViewportPoint(crowd).x - 0.5f; };
    float off = across();
    if (std::abs(off) <= KeepAcross || camera->WorldToViewportPoint(crowd).z <= 0) return;
    Transform& t = GetTransform();
    Quaternion facing = t.Rotation();
    float side = off > 0 ? 1.0f : -1.0f;
    float enough = side * MostKeepingTurn, tooLittle = 0;
    for (int i = 0; i < 16; ++i) {
        float turn = (enough + tooLittle) / 2;
        t.SetRotation(Quat::Euler(0, turn, 0) * facing);
        (across() * side > KeepAcross ? tooLittle : enough) = turn;
    }
    t.SetRotation(Quat::Euler(0, enough, 0) * facing);
}

void CameraFollow::Describe(FieldVisitor& v) {
    v("distanceAway", distanceAway);
    v("distanceUp", distanceUp);
    v("smooth", smooth);
    v("targetPosition", targetPosition);
    v("follow", follow);
    v("CameraY", CameraY);
    v("CameraPos", CameraPos);
    v("angle", angle);
    v("IsdistanceAway", IsdistanceAway);
    v("value", value);
    v("valueZ", valueZ);
    v("pos1", pos1);
}

void CameraFollow::DescribeMethods(MethodTable& table) {
    table.Add("InvokeBulletPar", &CameraFollow::InvokeBulletPar);
}
