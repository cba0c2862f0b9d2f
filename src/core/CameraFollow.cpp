#include "core/CameraFollow.h"

#include "core/EventUtil.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

REGISTER_COMPONENT(CameraFollow);

namespace {

constexpr float EaseSeconds = 1;
constexpr float EndPitch = 40;
constexpr float TurnFieldOfView = 65;
constexpr float RestFieldOfView = 60;
constexpr float RestHeight = 11.22f;
constexpr float ShootingResumeDelay = 0.1f;
const Vector3 SkinViewPosition{0, 4.1f, 20.5f};
constexpr float SkinViewYaw = 180;
constexpr float HomeViewDepth = 4.7f;

// Headings 0 and 1 run along z, so the camera keeps its x; 2 and 3 run along x.
bool AlongZ() {
    return CameraFollow::dir == 0 || CameraFollow::dir == 1;
}

}  // namespace

CameraFollow* CameraFollow::Instance() {
    return dynamic_cast<CameraFollow*>(_instance.GetObject());
}

void CameraFollow::Awake() {
    if (!Instance()) _instance = this;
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
        StopEasing();  // the camera stays where the outcome found it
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
        return;
    }
    if (level && level->CameraIsEnd) {
        Vector3 euler = GetTransform().LocalEulerAngles();
        EaseTo(level->CameraEndPos ? InRig(level->CameraEndPos->Position()) : GetTransform().LocalPosition(),
               {EndPitch, euler.y, euler.z});
        return;
    }
    FollowLeader();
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

// A new ease starts every frame, from wherever the camera is, so it keeps closing in on
// the target; the one of the frame before would only be overwritten, so it goes.
void CameraFollow::EaseTo(Vector3 localPosition, Vector3 localEuler) {
    _easeMove.Kill();
    _easeRotate.Kill();
    _easeMove = Tween::LocalMove(GetTransform(), localPosition, EaseSeconds);
    _easeRotate = Tween::LocalRotate(GetTransform(), localEuler, EaseSeconds);
}

void CameraFollow::StopEasing() {
    _easeMove.Kill();
    _easeRotate.Kill();
    _slide.Kill();
}

// The place is set outright every frame; an ease still heading for the home view would
// drag the kept cross-track coordinate off the track line.
void CameraFollow::FollowLeader() {
    _easeMove.Kill();
    _easeRotate.Kill();
    Transform& leader = *follow;
    targetPosition = leader.Position() + Vector3{0, distanceUp, 0} - leader.Forward() * distanceAway;
    Vector3 current = GetTransform().Position();
    pos1 = AlongZ() ? Vector3{current.x, targetPosition.y, targetPosition.z}
                    : Vector3{targetPosition.x, targetPosition.y, current.z};
    GetTransform().SetPosition(pos1);
    Vector3 leaderEuler = leader.LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({angle, leaderEuler.y, leaderEuler.z});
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
