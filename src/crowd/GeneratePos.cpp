#include "crowd/GeneratePos.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "crowd/PlayerManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Instantiate.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(GeneratePos);

namespace {

// One ring of the formation. The steps are whole degrees on purpose: the game's rings 2,
// 4 and 6 leave a wider gap between their last and first slot.
struct Ring {
    int firstSlot;
    float radius;
    int fullAt;    // the ring counts as full once `index` reaches this
    int fullStep;  // degrees between slots of a full ring
};

constexpr Ring Rings[] = {
    {0, 0.7f, 9, 45},   {8, 1.2f, 25, 22},  {24, 1.7f, 49, 15},
    {48, 2.2f, 81, 11}, {80, 2.7f, 120, 9}, {120, 3.2f, 168, 7},
};

// The game takes pi as 3.14 here; the layout's numbers depend on it.
constexpr float GamePi = 3.14f;

const Ring& RingInfo(int ring) {
    return Rings[ring - 1];
}

bool PlayerIsEnd() {
    LevelManger* level = LevelManger::Instance();
    return level && level->PlayerIsEnd;
}

}  // namespace

GeneratePos* GeneratePos::Instance() {
    return dynamic_cast<GeneratePos*>(_instance.GetObject());
}

void GeneratePos::Awake() {
    if (!Instance()) _instance = this;
}

void GeneratePos::OnDestroy() {
    if (Instance() == this) _instance = nullptr;
}

int GeneratePos::RingOf(int slot) {
    int ring = 1;
    while (ring < 6 && slot >= Rings[ring].firstSlot) ++ring;
    return ring;
}

float GeneratePos::RingRadius(int rings) {
    return rings < 1 ? 0 : RingInfo(std::min(rings, 6)).radius;
}

float& GeneratePos::RingAngle(int ring) {
    float* angles[] = {&angleIndex1, &angleIndex2, &angleIndex3, &angleIndex4, &angleIndex5, &angleIndex6};
    return *angles[ring - 1];
}

void GeneratePos::ResetAngles() {
    for (int ring = 1; ring <= 6; ++ring) RingAngle(ring) = 90;
}

GameObject* GeneratePos::AddSlot(const std::string& name) {
    GameObject* slot = Instantiate(CopyObj, ParentObj.Get());
    if (!slot) return nullptr;
    slot->GetTransform().SetLocalPosition(Vec3::Zero());
    slot->SetName(name);
    ObjList.push_back(slot);
    return slot;
}

void GeneratePos::OnLoad(int num) {
    ResetAngles();
    index += num;
    LoadPosL();
}

void GeneratePos::AdvanceRing(int ring, int slot) {
    const Ring& info = RingInfo(ring);
    if (index >= info.fullAt) {
        RingAngle(ring) += float(info.fullStep);
    } else if (slot == 0) {
        RingAngle(ring) = 90;
    } else {
        // The centre slot is not on ring 1's circle, so that ring shares out one slot fewer.
        int onCircle = index - std::max(info.firstSlot, 1);
        RingAngle(ring) += float(360 / onCircle);
    }
}

void GeneratePos::LoadPosL() {
    if (LevelManger* level = LevelManger::Instance()) {
        const int lastSlotOfRing[] = {7, 23, 47, 79, 119};
        int rings = 1;
        while (rings < 6 && index > lastSlotOfRing[rings - 1]) ++rings;
        level->CircleNum = rings;
    }
    LayOut(true);
}

// The ring angles run on from layout to layout, so a layout that places nothing still
// moves them as a full one does.
void GeneratePos::LayOut(bool placeSlots) {
    if (index <= 0) return;
    int count = index;
    if (size_t(count) > ObjList.size()) {
        if (placeSlots)
            Log::Error(Log::Str("GeneratePos on ", Name(), ": asked to lay out ", index,
                                " slots but ObjList holds ", ObjList.size(),
                                "; create a slot for every stickman before the layout"));
        count = int(ObjList.size());
    }
    for (int i = 0; i < count; ++i) {
        int ring = RingOf(i);
        radius = RingInfo(ring).radius;
        if (GameObject* slot = placeSlots ? ObjList[size_t(i)].Get() : nullptr) {
            float theta = RingAngle(ring) * GamePi / 180.0f;
            Transform& place = slot->GetTransform();
            place.SetLocalPosition(i == 0 ? Vec3::Zero()
                                          : Vector3{centerPos.x + std::cos(theta) * radius, 0,
                                                    centerPos.z + radius * std::sin(theta)});
            place.SetLocalEulerAngles(Vec3::Zero());
            slot->SetName(std::to_string(i) + "_" + std::to_string(ring));
        }
        AdvanceRing(ring, i);
    }
}

void GeneratePos::OnDyesty(GameObject& obj) {
    if (PlayerIsEnd()) return;
    ResetAngles();
    auto dead = std::find_if(ObjList.begin(), ObjList.end(),
                             [&](const Ref<GameObject>& slot) { return slot == &obj; });
    if (dead != ObjList.end()) {
        ObjList.erase(dead);
        Destroy(obj);
    }
    GameManger* game = GameManger::Instance();
    index = game ? int(game->TeammateList.size()) : 0;
    // Waits started at one game time (the frame's: the routines' clock) end together, so
    // the deaths of a frame share one.
    const Clock* clock = Clock::Current();
    double now = clock ? clock->GameTime() : 0;
    // A countdown stopped since (the formation was switched off) no longer holds its count.
    if (_frameDeaths.use_count() > 1 && _frameDeathsAt == now) {
        ++*_frameDeaths;
        return;
    }
    _frameDeaths = std::make_shared<int>(1);
    _frameDeathsAt = now;
    StartRoutine(Countdown(_frameDeaths));
}

void GeneratePos::UpdatePos_1(GameObject& obj, GameObject& go, int) {
    if (obj.GetTransform().ChildCount() != 0) return;
    float d = Vec3::SqrMagnitude(go.GetTransform().Position() - obj.GetTransform().Position());
    if (d < distance) {
        nearbyEnemy = obj.GetTransform();
        distance = d;
    }
}

void GeneratePos::Seat(GameObject& stickman, Transform& slot) {
    Transform& body = stickman.GetTransform();
    // The stickman's record of its slot, which the other places that seat stickmen keep too.
    if (auto* unit = stickman.GetComponent<PlayerManger>()) unit->Follow = slot;
    body.SetParent(&slot);
    body.SetLocalEulerAngles(Vec3::Zero());
    // The steps meet the stickman's colliders on the way in, so it moves on 60 Hz frames.
    Tween::LocalMove(body, Vec3::Zero(), 0.5f).SetOnReferenceFrames();
}

void GeneratePos::MoveToNearestFreeSlot(GameObject& stickman, bool atEnd) {
    distance = std::numeric_limits<float>::infinity();
    for (const Ref<GameObject>& slot : ObjList)
        if (slot) UpdatePos_1(*slot, stickman, 0);
    // With no free slot the search keeps the slot found for the stickman before.
    if (atEnd || !nearbyEnemy) return;
    Seat(stickman, *nearbyEnemy);
}

// What UpdatePos_1 over every slot finds, with each slot's place read once: seating a
// stickman moves no slot and no other stickman, and takes only its own slot.
void GeneratePos::SeatOnNearestFree(bool atEnd) {
    _freeSlot.clear();
    _slotAt.clear();
    for (const Ref<GameObject>& slot : ObjList) {
        if (!slot || slot->GetTransform().ChildCount() != 0) continue;
        _freeSlot.push_back(&slot->GetTransform());
        _slotAt.push_back(slot->GetTransform().Position());
    }
    constexpr size_t None = size_t(-1);
    for (const Ref<GameObject>& stickman : _crowd) {
        if (!stickman) continue;
        Vector3 at = stickman->GetTransform().Position();
        distance = std::numeric_limits<float>::infinity();
        size_t nearest = None;
        for (size_t i = 0; i < _freeSlot.size(); ++i) {
            if (!_freeSlot[i]) continue;
            float d = Vec3::SqrMagnitude(at - _slotAt[i]);
            if (d < distance) {
                distance = d;
                nearest = i;
            }
        }
        if (nearest != None) nearbyEnemy = *_freeSlot[nearest];
        if (atEnd || !nearbyEnemy) continue;
        Seat(*stickman, *nearbyEnemy);
        if (nearest != None) _freeSlot[nearest] = nullptr;
    }
}

bool GeneratePos::UnseatCrowd() {
    GameManger* game = GameManger::Instance();
    if (!game) return false;
    // A copy: nothing below changes the list, but a stickman may be gone since the death.
    _crowd.assign(game->TeammateList.begin(), game->TeammateList.end());
    for (const Ref<GameObject>& stickman : _crowd)
        if (stickman) stickman->GetTransform().SetParent(ParentObj.Get(), true);
    return true;
}

void GeneratePos::ReseatOnce() {
    if (!UnseatCrowd()) return;
    if (!PlayerIsEnd()) LoadPosL();
    for (const Ref<GameObject>& stickman : _crowd)
        if (stickman) MoveToNearestFreeSlot(*stickman, PlayerIsEnd());
}

// Each re-seat first takes the whole crowd off its slots, so only the last one's seating
// is left; the earlier ones differ from it only in the ring angles they moved on.
void GeneratePos::Reseat(int deaths) {
    if (!UnseatCrowd()) return;
    bool atEnd = PlayerIsEnd();
    if (!atEnd) {
        for (int i = 1; i < deaths; ++i) LayOut(false);
        LoadPosL();
    }
    SeatOnNearestFree(atEnd);
}

Routine GeneratePos::Countdown(std::shared_ptr<const int> deaths) {
    co_await WaitForSeconds(2);
    Reseat(*deaths);
}

void GeneratePos::Describe(FieldVisitor& v) {
    v("CopyObj", CopyObj);
    v("ParentObj", ParentObj);
    v("index", index);
    v("ObjList", ObjList);
    v("centerPos", centerPos);
}
