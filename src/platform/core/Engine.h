#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/ObjectTable.h"
#include "platform/core/Scene.h"
#include "platform/math/Random.h"
#include "platform/time/Clock.h"
#include "platform/time/InvokeQueue.h"
#include "platform/time/Routine.h"

// Owns the running game: the object table, the scene, the clock, routines, delayed
// calls, randomness and the systems; Frame(dt) runs one frame in the house order.
// One engine is current at a time (the one made last); the static facades (Time,
// Ref<T>, GameObject::Find) read it.
class Engine {
public:
    explicit Engine(uint64_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull() { return _current; }

    // 1 Start, 2 fixed steps (FixedUpdate, physics, contacts), 3 input, 4 Update,
    // 5 routines then delayed calls, 6 tweens, 7 LateUpdate, 8 render,
    // 9 end-of-frame routines then deferred destruction (and a requested scene load).
    void Frame(float dt);

    Scene& GetScene() { return *_scene; }
    Clock& GetClock() { return _clock; }
    RoutineRunner& Routines() { return _routines; }
    InvokeQueue& Invokes() { return _invokes; }
    Random& GetRandom() { return _random; }
    ObjectTable& Objects() { return _objects; }

    template <typename T>
    T* FindSystem() const {
        for (const auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // The system of that type, made and added on first use.
    template <typename T>
    T& GetSystem() {
        if (T* found = FindSystem<T>()) return *found;
        return static_cast<T&>(AddSystem(std::make_unique<T>()));
    }
    EngineSystem& AddSystem(std::unique_ptr<EngineSystem> system);

    // Scenes are assets; the resources layer says how to build one by name.
    using SceneLoader = std::function<bool(Scene&, const std::string& name)>;
    void SetSceneLoader(SceneLoader loader) { _sceneLoader = std::move(loader); }
    // At the end of this frame: every object not marked to persist goes, then the scene is built.
    void LoadScene(const std::string& name) { _pendingScene = name; }
    // Right now; only outside a frame (start-up, tests). False (logged) when it cannot be built.
    bool LoadSceneNow(const std::string& name);
    // The scene the last LoadScene could not build, "" while every load worked: a game left
    // in the scene before a failed load is stuck there, and the application ends the run.
    const std::string& FailedScene() const { return _failedScene; }
    bool InFrame() const { return _inFrame; }
    // The game asks for the run to end after this frame, as a player closing the app would
    // (the autoplay bot, once it has played what it was asked to).
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    // Loads the scene asked for during the frame, if any; true when one was asked for.
    bool LoadPendingScene();
    void RunSystems(void (EngineSystem::*hook)());
    void RunReferenceFramesThrough(long long last);
    void RunReferenceFrame(long long frame);

    ObjectTable _objects;
    Clock _clock;
    RoutineRunner _routines;
    InvokeQueue _invokes;
    Random _random;
    std::unique_ptr<Scene> _scene;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    SceneLoader _sceneLoader;
    std::string _pendingScene;
    std::string _failedScene;
    bool _inFrame = false;
    bool _quitRequested = false;
    static constexpr long long MaxReplaysPerFrame = 12;
    long long _replaysThisFrame = 0;
    long long _referenceFramesRun = 0;  // 60 Hz frames of game time this engine has played
    Engine* _previous = nullptr;
    static inline Engine* _current = nullptr;
};

// Shorthands for game code, on the current engine's scene.
void Destroy(GameObject& object, float delaySeconds = 0);
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component& component, float delaySeconds = 0);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject& object);

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().GetScene().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().GetScene().FindObjectsOfType<T>(includeInactive);
}
template <typename T>
void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) {
    Engine::Current().GetScene().FindObjectsOfType(found, includeInactive);
}

class SceneManager {
public:
    static void LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
    static const std::string& ActiveSceneName() { return Engine::Current().GetScene().Name(); }
};
