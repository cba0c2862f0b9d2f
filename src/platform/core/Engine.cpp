#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/time/FrameRate.h"

Engine::Engine(uint64_t seed) : _random(seed), _previous(_current) {
    _current = this;
    ObjectTable::SetCurrent(&_objects);
    Clock::SetCurrent(&_clock);
    RoutineRunner::SetCurrent(&_routines);
    InvokeQueue::SetCurrent(&_invokes);
    _scene = std::make_unique<Scene>(_objects);
}

Engine::~Engine() {
    // Objects go first, while every service they may touch in OnDestroy still exists.
    _scene.reset();
    _routines.StopEverything();
    _systems.clear();
    _current = _previous;
    ObjectTable::SetCurrent(_previous ? &_previous->_objects : nullptr);
    Clock::SetCurrent(_previous ? &_previous->_clock : nullptr);
    RoutineRunner::SetCurrent(_previous ? &_previous->_routines : nullptr);
    InvokeQueue::SetCurrent(_previous ? &_previous->_invokes : nullptr);
}

Engine& Engine::Current() {
    if (!_current) {
        Log::Error("the game asked for the engine before one was made");
        std::abort();
    }
    return *_current;
}

EngineSystem& Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    _systems.push_back(std::move(system));
    return *_systems.back();
}

void Engine::RunSystems(void (EngineSystem::*hook)()) {
    // Indexed, with the size read again each turn: a hook may add a system, which can reallocate
    // the vector. The newcomer then gets this same hook too.
    for (size_t i = 0; i < _systems.size(); ++i) (_systems[i].get()->*hook)();
}

void Engine::Frame(float dt) {
    _inFrame = true;
    int fixedSteps = _clock.BeginFrame(dt);
    _replaysThisFrame = 0;
    // Behaviours start in the frame's first 60 Hz frame, as they did at 60 Hz.
    bool early = _clock.BeginEarlierFrame(_referenceFramesRun + 1);
    _scene->RunStarts();
    if (early) _clock.EndEarlierFrame();
    for (int i = 0; i < fixedSteps; ++i) {
        RunReferenceFramesThrough(FrameRate::ReferenceFrameAt(_clock.FixedTime() + _clock.FixedDeltaTime()) -
                                  1);
        _clock.BeginFixedStep();
        RunSystems(&EngineSystem::BeforeFixedUpdate);
        _scene->RunFixedUpdate();
        RunSystems(&EngineSystem::AfterFixedUpdate);
        _clock.EndFixedStep();
        _routines.TickAfterFixedStep(_clock);
    }
    RunReferenceFramesThrough(FrameRate::ReferenceFramesEnded(_clock.GameTime()) - 1);
    RunSystems(&EngineSystem::BeforeUpdate);
    _scene->RunUpdate();
    _routines.Tick(_clock);
    _invokes.Tick(_clock);
    RunSystems(&EngineSystem::AfterRoutines);
    _scene->RunLateUpdate();
    RunSystems(&EngineSystem::Render);
    _routines.TickEndOfFrame(_clock);
    RunSystems(&EngineSystem::EndOfFrame);
    _scene->ProcessDestroyQueue(_clock.GameTime());
    _referenceFramesRun = std::max(_referenceFramesRun, FrameRate::ReferenceFramesEnded(_clock.GameTime()));
    _inFrame = false;
    LoadPendingScene();
}

bool Engine::LoadPendingScene() {
    if (_pendingScene.empty()) return false;
    std::string name;
    name.swap(_pendingScene);
    LoadSceneNow(name);
    return true;
}

// The game was balanced at 60 Hz, where each 60 Hz frame's input, Update, routines and
// delayed calls ran before the next fixed step. A longer frame spans several 60 Hz frames
// and runs its steps together, so before a step it replays what reaches the step from the
// 60 Hz frames that ended before it: the input due there, ReferenceFrameUpdate, routines
// waiting on game time and delayed calls, at that frame's end time, and a scene load asked
// for there. The 60 Hz frames after the last step but the last one the frame ends are
// replayed before its input phase. At 60 Hz or faster no 60 Hz frame ends between a frame's start
// and its steps, and nothing runs here.
void Engine::RunReferenceFramesThrough(long long last) {
    // A frame holds at most 0.2 s, twelve 60 Hz frames at the normal time scale; at a
    // larger one the older frames are dropped, as steps beyond the bound are.
    long long budget = MaxReplaysPerFrame - _replaysThisFrame;
    if (last - _referenceFramesRun > budget) _referenceFramesRun = last - budget;
    for (; _referenceFramesRun < last; ++_replaysThisFrame) RunReferenceFrame(++_referenceFramesRun);
}

void Engine::RunReferenceFrame(long long frame) {
    _clock.BeginReferenceFrame(double(frame) * double(FrameRate::ReferenceFrame));
    RunSystems(&EngineSystem::BeforeReferenceFrame);
    _scene->RunReferenceFrameUpdate();
    _routines.TickGameTimers(_clock);
    _invokes.Tick(_clock);
    // A 60 Hz game loaded the scene asked for at the end of this 60 Hz frame, and its next
    // frame began in the new scene.
    if (!_pendingScene.empty()) _scene->ProcessDestroyQueue(_clock.GameTime());
    bool load = LoadPendingScene();
    _clock.EndReferenceFrame();
    if (load) _scene->RunStarts();
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!_sceneLoader) {
        Log::Error("LoadScene(" + name + "): no scene loader is set");
        _failedScene = name;
        return false;
    }
    _scene->DestroyNonPersistent();
    _scene->SetName(name);
    if (!_sceneLoader(*_scene, name)) {
        Log::Error("LoadScene(" + name + "): the scene could not be built");
        _failedScene = name;
        return false;
    }
    _failedScene.clear();
    Log::Info("scene " + name + " loaded");
    return true;
}

void Destroy(GameObject& object, float delaySeconds) {
    object.GetScene().Destroy(object, delaySeconds);
}

void Destroy(GameObject* object, float delaySeconds) {
    if (object) Destroy(*object, delaySeconds);
}

void Destroy(Component& component, float delaySeconds) {
    component.GetGameObject().GetScene().Destroy(component, delaySeconds);
}

void DestroyImmediate(GameObject& object) {
    object.GetScene().DestroyImmediate(object);
}

void DestroyImmediate(GameObject* object) {
    if (object) DestroyImmediate(*object);
}

void DontDestroyOnLoad(GameObject& object) {
    // Marks the root, since IsPersistent reads the flag only there; called on a child, it keeps
    // the whole tree.
    object.GetTransform().Root().GetGameObject().DontDestroyOnLoad();
}
