#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/time/Routine.h"

class Collider;
class Collider2D;
struct Collision;

// A component the engine calls: lifetime callbacks, the frame's updates and contacts.
// Order: Awake (on creation, or first activation if created inactive), OnEnable,
// Start (once, before the first Update/FixedUpdate, in the next frame's start phase),
// then FixedUpdate / Update / LateUpdate each frame; OnDisable and OnDestroy at the end.
class Behaviour : public Component {
public:
    Behaviour() { _isBehaviour = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // For what must reach the fixed steps on its 60 Hz frame (the start of a run, a
    // finger's decision): a frame longer than a 60 Hz frame calls it for each 60 Hz frame it
    // spans that ends before one of its steps, there, as a 60 Hz game's Update ran. Never
    // called at 60 Hz or faster, where Update is it.
    virtual void ReferenceFrameUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Methods others may call by name (Invoke, SendMessage): table.Add("Fire", &Gun::Fire).
    virtual void DescribeMethods(MethodTable&) {}

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines run until they end, are stopped, or the object becomes inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed and repeating calls of this behaviour's own methods, by name, on game
    // time. They survive deactivation and die with the behaviour. The name is a view, so
    // a long literal makes no string at the call site.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Calls a method registered in DescribeMethods; false when there is none of that name.
    bool CallMethod(std::string_view method, const std::string& text = {});
    const MethodTable& Methods();

    bool HasStarted() const { return _started; }
    bool HasAwoken() const { return _awoken; }

private:
    friend class GameObject;
    friend class Scene;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _startQueued = false;
    size_t _listIndex = 0;
    const MethodTable* _methods = nullptr;
};
