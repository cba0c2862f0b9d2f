#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/resources/TemplateRef.h"

// The crowd's formation: one per level. Owns the slots every stickman stands on, lays
// them out in up to six rings around the centre and closes ranks 2 s after a death.
// Deaths in one frame share one countdown: their re-seats fall due in one frame, and
// the crowd is re-seated once, with the outcome of re-seating it once per death.
//
// Adding stickmen (what the home screen, the gates and the rebuild do):
//   GeneratePos* formation = GeneratePos::Instance();
//   for (...) formation->AddSlot(std::to_string(cubeindex++));   // one slot per new stickman
//   formation->OnLoad(count);                        // or: ResetAngles(); index += count; LoadPosL();
// A dying stickman hands over its slot:  formation->OnDyesty(*slotObject);
class GeneratePos : public Behaviour {
public:
    TemplateRef CopyObj;                   // the slot template; its instances must have no children
    Ref<Transform> ParentObj;              // the formation root, parent of every slot
    int index = 0;                         // slots to lay out: the crowd size
    std::vector<Ref<GameObject>> ObjList;  // the slots; slot i is laid out as place i
    Vector3 centerPos{0, 0, 0};            // ring centre within ParentObj (x and z count)

    // The live formation of the current level; nullptr when none exists.
    static GeneratePos* Instance();

    // A new slot from CopyObj under ParentObj at its origin, named `name`, appended to
    // ObjList; nullptr (logged) when CopyObj is not set.
    GameObject* AddSlot(const std::string& name);
    // Lays out `num` more slots, the caller having created them.
    void OnLoad(int num);
    // Lays slots 0 .. index - 1 out on their rings; callers reset the angles first.
    void LoadPosL();
    // Puts the running angle of every ring back to 90 degrees, as each layout needs.
    void ResetAngles();
    // A stickman died on `obj`, its slot: the slot goes, the crowd closes ranks in 2 s.
    void OnDyesty(GameObject& obj);
    // One step of the free-slot search for stickman `go`; `index` is unused.
    void UpdatePos_1(GameObject& obj, GameObject& go, int index);
    // Waits 2 s, then re-seats the crowd once for all the deaths it counts (`deaths`
    // grows while more die in the frame it was started in).
    Routine Countdown(std::shared_ptr<const int> deaths);
    // One death's re-seat, slot by slot: lays the remaining slots out and walks every
    // stickman to the nearest free one (UpdatePos_1 over every slot).
    void ReseatOnce();
    // The slots and seats of `deaths` calls of ReseatOnce in a row: each layout starts
    // from the ring angles the one before left, and only the last seating stands. Each
    // stickman walks to its slot once (those calls start one walk each).
    void Reseat(int deaths);

    // The ring (1 to 6) that slot number `slot` lies on.
    static int RingOf(int slot);
    // How far from the centre the stickmen of `rings` rings reach (0 for none; more than
    // six counts as six).
    static float RingRadius(int rings);

    void Describe(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    float& RingAngle(int ring);
    void AdvanceRing(int ring, int slot);
    void MoveToNearestFreeSlot(GameObject& stickman, bool atEnd);
    void LayOut(bool placeSlots);
    bool UnseatCrowd();
    void SeatOnNearestFree(bool atEnd);
    void Seat(GameObject& stickman, Transform& slot);

    static inline Ref<GeneratePos> _instance;
    float radius = 1;
    float angleIndex1 = 90;
    float angleIndex2 = 90;
    float angleIndex3 = 90;
    float angleIndex4 = 90;
    float angleIndex5 = 90;
    float angleIndex6 = 90;
    float distance = std::numeric_limits<float>::infinity();
    Ref<Transform> nearbyEnemy;
    // The countdown of the deaths of the frame at this game time, counting them.
    std::shared_ptr<int> _frameDeaths;
    double _frameDeathsAt = -1;
    // Scratch of a re-seat, kept so a re-seat allocates nothing once warm.
    std::vector<Ref<GameObject>> _crowd;
    std::vector<Vector3> _slotAt;
    std::vector<Transform*> _freeSlot;
};
