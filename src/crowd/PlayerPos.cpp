/*
 * Moves the crowd leader and turns the track's markers into turns and enemy waves. Each physics
 * step runs forward and then slides sideways, both behind their own check of level and game flags,
 * and neither happens until Start has fetched the character controller. A turn marker raises two
 * locks and sets a new heading and speed. Timed calls by method name lower the locks again, and
 * the end of the rotation tween sets the speed to run on with. The first leader to wake claims
 * Instance().
 */
#include "crowd/PlayerPos.h"

#include <array>
#include <string_view>

#include "core/CameraFollow.h"
#include "core/EventUtil.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "platform/app/StateDump.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(PlayerPos);

namespace {

constexpr float AheadDistance = 6.5f;
constexpr float TurnSpeed = 500;       // while the crowd turns
constexpr float AfterTurnSpeed = 200;  // once the turn is done
constexpr float TurnLockSeconds = 5;
constexpr float SteerLockSeconds = 1;
constexpr float CameraTurnHeight = 13;

// `name` is compared whole with the marker object's name. `yaw` is an absolute local heading, not
// an amount to turn by: "右" ends at 90 whatever the heading was before.
struct TurnMarker {
    std::string_view name;
    int dir;  // CameraFollow::dir
    float yaw;
};
constexpr std::array<TurnMarker, 4> TurnMarkers{{
    {"上", 0, 0},
    {"下", 1, 180},
    {"左", 2, -90},
    {"右", 3, 90},
}};

// The wave opener of the level, by its registered name: it belongs to the enemy side and
// lets the run driver call OpenEnemy by name.
Behaviour* FindWaveOpener() {
    Behaviour* found = nullptr;
    // Returning from the lambda only ends the visit to one object, so the `found` test is what
    // makes the first match win.
    Engine::Current().GetScene().ForEachObject([&](GameObject& object) {
        if (found || object.IsDestroying()) return;
        for (Behaviour* behaviour : object.GetComponents<Behaviour>())
            if (behaviour->TypeName() == "LoadEnemy") {
                found = behaviour;
                return;
            }
    });
    return found;
}

// The dump's "leader": where the crowd leader stands and how it runs; null without one.
nlohmann::json LeaderSection() {
    const PlayerPos* leader = PlayerPos::Instance();
    if (!leader) return nullptr;
    Vector3 at = leader->GetTransform().Position();
    return {{"position", {at.x, at.y, at.z}},
            {"yaw", leader->GetTransform().EulerAngles().y},
            {"moveSpeed", leader->moveSpeed}};
}

}  // namespace

PlayerPos* PlayerPos::Instance() {
    return dynamic_cast<PlayerPos*>(_instance.GetObject());
}

void PlayerPos::Awake() {
    // A second leader waking while one exists neither replaces it nor adds the dump section again.
    // The section gets a function that looks the leader up at each call, so it holds no pointer to
    // this one.
    if (Instance()) return;
    _instance = this;
    StateDump::AddSection("leader", LeaderSection);
}

void PlayerPos::OnDestroy() {
    // A duplicate going away must not clear the reference to the registered leader.
    if (Instance() == this) _instance = nullptr;
}

void PlayerPos::Start() {
    // Being a child, this point stays 6.5 in front as the leader turns; TakeTurn hands its world
    // position to the camera.
    GameObject& ahead = GetGameObject().GetScene().CreateObject("前方", &GetTransform());
    ahead.GetTransform().SetLocalPosition({0, 0, AheadDistance});
    Ahead = &ahead.GetTransform();
    chController = GetComponent<CharacterController>();
    if (rotatePos) rotatePos->SetPosition({0, 0, 1});
}

// Needs a running game, while a missing LevelManger does not block it. The steering lock is left
// out on purpose of the condition, so the crowd keeps running through a turn.
bool PlayerPos::MayMoveForward() const {
    const LevelManger* level = LevelManger::Instance();
    const GameManger* game = GameManger::Instance();
    return !(level && level->PlayerIsEnd) && game && game->IsGamePlay && !game->IsFail;
}

bool PlayerPos::MaySteer() const {
    const LevelManger* level = LevelManger::Instance();
    const GameManger* game = GameManger::Instance();
    return !(level && level->PlayerIsEnd) && !PlayerIsEnd && !(game && game->IsFail);
}

void PlayerPos::FixedUpdate() {
    if (!chController) return;
    if (MayMoveForward()) chController->SimpleMove(GetTransform().Forward() * moveSpeed * Time::DeltaTime());
    AboutOnMove();
}

void PlayerPos::AboutOnMove() {
    if (!MaySteer() || Dir == Vector3{0, 0, 0}) return;
    Vector3 side = GetTransform().Right();
    // Only exactly (-1, 0, 0) slides left; every other non-zero Dir slides right.
    if (Dir == Vector3{-1, 0, 0}) side = -side;
    chController->SimpleMove(side * SlideSpeed * Time::DeltaTime());
}

void PlayerPos::OnMove(Vector2 vec) {
    if (MaySteer() && vec != Vector2{0, 0}) Move(vec.x, vec.y);
}

void PlayerPos::Move(float h, float v) {
    if ((h == 0 && v == 0) || !chController) return;
    Vector3 d{h, 0, v};
    if (Camera* camera = Camera::Main()) d = camera->GetTransform().TransformDirection(d);
    // Flattened before normalising, so a tilted camera does not shorten the move. The input's
    // length drops out too: (0.2, 0) moves as far as (1, 0).
    d.y = 0;
    chController->Move(Vec3::Normalized(d) * SlideSpeed * Time::DeltaTime());
}

void PlayerPos::OnTriggerEnter(Collider& other) {
    GameObject& marker = other.GetGameObject();
    if (marker.CompareTag("LevelTurnDetection") && !IsMoveIndex) TakeTurn(marker);
    if (marker.CompareTag("OpenEnemy")) OpenWave(marker);
}

void PlayerPos::TakeTurn(GameObject& marker) {
    // The marker's name is still read further down, so this relies on Destroy leaving the object
    // readable until the method ends.
    Destroy(marker);
    IsMoveIndex = true;
    Invoke("InveMoveIndex", TurnLockSeconds);
    PlayerIsEnd = true;
    Invoke("InvoMoveEnd", SteerLockSeconds);
    // Holds until the tween started by TurnTo completes and brings the speed from 500 down to 200.
    moveSpeed = TurnSpeed;
    EventUtil::SendMessage(EventEnum::StopShooting, 1);
    if (LevelManger* level = LevelManger::Instance()) level->IsUpAttack = false;
    if (GameManger* game = GameManger::Instance(); game && game->BulletPar)
        game->BulletPar->GetGameObject().SetActive(false);
    TurnTo(marker.Name());
    if (CameraFollow* camera = CameraFollow::Instance(); camera && Ahead)
        camera->UPdistanceAway(CameraTurnHeight, RotateSpeed, Ahead->Position());
}

void PlayerPos::TurnTo(const std::string& markerName) {
    for (const TurnMarker& turn : TurnMarkers) {
        if (markerName != turn.name) continue;
        CameraFollow::dir = turn.dir;
        // The steps move the crowd along this heading and its end changes the speed, so
        // they must meet it as they did at 60 Hz.
        Tween::LocalRotate(GetTransform(), {0, turn.yaw, 0}, RotateSpeed)
            .SetOnReferenceFrames()
            .OnComplete([self = Ref<PlayerPos>(this)] {
                if (self) self->moveSpeed = AfterTurnSpeed;
            });
        return;
    }
}

void PlayerPos::OpenWave(GameObject& marker) {
    // Switched off rather than destroyed. The wave number below goes up even when no opener is
    // found.
    marker.SetActive(false);
    if (Behaviour* opener = FindWaveOpener()) opener->CallMethod("OpenEnemy");
    if (LevelManger* level = LevelManger::Instance()) level->Wavenumber += 1;
}

void PlayerPos::Describe(FieldVisitor& v) {
    v("moveSpeed", moveSpeed);
    v("RotateSpeed", RotateSpeed);
    v("SlideSpeed", SlideSpeed);
    v("Ahead", Ahead);
    v("rotatePos", rotatePos);
    v("IsMoveIndex", IsMoveIndex);
    v("PlayerIsEnd", PlayerIsEnd);
    v("Dir", Dir);
}

void PlayerPos::DescribeMethods(MethodTable& table) {
    // TakeTurn schedules these by string, so the names here and there must stay the same for the
    // locks to be lowered.
    table.Add("InveMoveIndex", &PlayerPos::InveMoveIndex);
    table.Add("InvoMoveEnd", &PlayerPos::InvoMoveEnd);
}
