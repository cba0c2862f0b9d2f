/*
 * Ties a behaviour to its scene, the current RoutineRunner and the current InvokeQueue, and lets
 * its methods be called by name. Timers and CallMethod find names through Methods, which keeps one
 * table per class. Runner and queue are fetched anew on each call and may be null: stops and
 * cancels then do nothing, and IsInvoking answers false.
 */
#include "platform/core/Behaviour.h"

#include <typeindex>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/time/InvokeQueue.h"

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // The flag is set before the scene is told, so EnableChanged already sees the new value.
    _enabled = enabled;
    GetGameObject()._scene->EnableChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    // This flag is separate from the _enabled that SetEnabled writes.
    return _enableCalled;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    RoutineRunner* runner = RoutineRunner::Current();
    // The test is on the object, not on _enabled, so a disabled behaviour can still start a
    // routine.
    if (!runner || !GetGameObject().ActiveInHierarchy() || IsDestroying()) {
        Log::Warning("a routine of " + TypeName() + " on " + Name() +
                     " was not started: the object is inactive or being destroyed");
        return {};
    }
    return runner->Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (RoutineRunner* runner = RoutineRunner::Current()) runner->Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (RoutineRunner* runner = RoutineRunner::Current()) runner->StopAll(this);
}

void Behaviour::Invoke(std::string_view method, float delaySeconds) {
    InvokeRepeating(method, delaySeconds, 0);
}

void Behaviour::InvokeRepeating(std::string_view method, float delaySeconds, float repeatRate) {
    InvokeQueue* queue = InvokeQueue::Current();
    // Looked up before the queue is tested, so a wrong name is logged even when there is no queue.
    const MethodTable::Call* call = Methods().Find(method);
    if (!call) {
        Log::Error("Invoke of " + std::string(method) + " on " + Name() + ": " + TypeName() +
                   " has no method of that name");
        return;
    }
    if (!queue) return;
    // Holds a bare this, so the call must not run once the behaviour is gone.
    auto run = [this, call] { (*call)(*this, {}); };
    if (repeatRate > 0)
        queue->InvokeRepeating(this, method, run, delaySeconds, repeatRate);
    else
        queue->Invoke(this, method, run, delaySeconds);
}

void Behaviour::CancelInvoke() {
    if (InvokeQueue* queue = InvokeQueue::Current()) queue->CancelInvoke(this);
}

void Behaviour::CancelInvoke(std::string_view method) {
    if (InvokeQueue* queue = InvokeQueue::Current()) queue->CancelInvoke(this, method);
}

bool Behaviour::IsInvoking() const {
    InvokeQueue* queue = InvokeQueue::Current();
    return queue && queue->IsInvoking(this);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    InvokeQueue* queue = InvokeQueue::Current();
    return queue && queue->IsInvoking(this, method);
}

bool Behaviour::CallMethod(std::string_view method, const std::string& text) {
    const MethodTable::Call* call = Methods().Find(method);
    if (!call) return false;
    (*call)(*this, text);
    return true;
}

const MethodTable& Behaviour::Methods() {
    if (_methods) return *_methods;
    // One table per class, built the first time any instance is asked.
    static std::unordered_map<std::type_index, MethodTable> tables;
    // typeid gives the object's dynamic class, but inside a base constructor that is still the
    // base, whose table would then stay cached in _methods.
    auto [it, added] = tables.try_emplace(std::type_index(typeid(*this)));
    if (added) DescribeMethods(it->second);
    // Elements of an unordered_map do not move when it grows, so the cached pointer stays valid.
    _methods = &it->second;
    return *_methods;
}
