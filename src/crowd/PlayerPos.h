#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/physics/CharacterController.h"

class GameObject;

// The crowd leader of a level: every physics step it runs forward along its heading and
// slides sideways by the steering input, and it reacts to the track's turn markers
// ("上" "下" "左" "右", tag "LevelTurnDetection") and enemy-wave markers ("OpenEnemy").
// The formation slots hang below it, so the whole crowd follows.
//
//   PlayerPos* leader = PlayerPos::Instance();
//   leader->SetSlideSpeed(20 * 50.0f);  leader->Dir = {1, 0, 0};   // what a drag does
//
// The forward move goes through the mover's SimpleMove with moveSpeed x step, which the
// mover multiplies by the step again: moveSpeed x step^2 per step. So does the sideways
// move with SlideSpeed.
class PlayerPos : public Behaviour {
public:
    float moveSpeed = 6;
    Ref<Transform> rotatePos;  // set with the level; placed at (0, 0, 1) and left there
    Vector3 Dir{0, 0, 0};      // steering: zero, (1, 0, 0) right or (-1, 0, 0) left

    // The leader of the current level; nullptr when none exists.
    static PlayerPos* Instance();

    void SetSlideSpeed(float speed) { SlideSpeed = speed; }
    float GetSlideSpeed() const { return SlideSpeed; }
    float GetRotateSpeed() const { return RotateSpeed; }
    // Steering by a joystick vector; nothing in the game calls it, a control may.
    void OnMove(Vector2 vec);
    // Moves by (h, 0, v) as the main camera sees it, flattened, at SlideSpeed for one step.
    void Move(float h, float v);
    void InveMoveIndex() { IsMoveIndex = false; }
    void InvoMoveEnd() { PlayerIsEnd = false; }

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

private:
    void AboutOnMove();
    bool MayMoveForward() const;
    bool MaySteer() const;
    void TakeTurn(GameObject& marker);
    void TurnTo(const std::string& markerName);
    void OpenWave(GameObject& marker);

    static inline Ref<PlayerPos> _instance;
    Ref<CharacterController> chController;
    float RotateSpeed = 1.3f;
    float SlideSpeed = 1000;
    Ref<Transform> Ahead;
    bool IsMoveIndex = false;  // a turn was taken in the last 5 s: further markers are passed by
    bool PlayerIsEnd = false;  // steering is locked for 1 s after a turn
};
