/*
 * Owns the game objects and drives their behaviours through Awake, OnEnable, Start, the update
 * passes, OnDisable and OnDestroy. Objects and behaviours sit in arrays in creation order, and
 * each knows its own index. Destruction leaves a null hole there, so indices hold until Compact
 * closes the gaps and renumbers. Tag and type lists are keyed by the same scene index and must be
 * updated with it. Callbacks may create, switch or destroy things, which is why the code sets its
 * flags before a callback and often holds weak handles across one.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/ObjectTable.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/InvokeQueue.h"
#include "platform/time/Routine.h"

namespace {

// Used both when an object goes inactive and when a behaviour is released; with no current runner
// there is nothing to stop.
void StopTimedWork(Behaviour& behaviour) {
    if (RoutineRunner* runner = RoutineRunner::Current()) runner->StopAll(&behaviour);
}

// Used only on release, so delayed calls are not cancelled by switching an object or behaviour
// off.
void CancelDelayedCalls(Behaviour& behaviour) {
    if (InvokeQueue* queue = InvokeQueue::Current()) queue->CancelInvoke(&behaviour);
}

// Destroy requests in one frame may cascade (an OnDestroy destroying more); this many
// rounds are done at once and the rest wait for the next frame.
constexpr int MaxDestroyRounds = 16;

}  // namespace

Scene::Scene(ObjectTable& table) : _table(table) {}

// Destroys the objects while the scene's members still exist, since OnDisable, OnDestroy and the
// release steps use its lists.
Scene::~Scene() {
    DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    _table.Register(object);
    // Must be set before the Transform is added below: OnComponentAttached files each component
    // under its owner's scene index.
    object._sceneIndex = _objects.size();
    _objects.push_back(std::move(owned));
    ++_liveObjects;
    object._transform = &object.AddComponent<Transform>();
    if (parent) {
        object._transform->_parent = parent;
        parent->_children.push_back(object._transform);
        // The flag is copied without callbacks, as the new object holds nothing but its Transform.
        // Under an inactive parent it starts inactive, and behaviours added later wait for
        // activation.
        object._activeInHierarchy = parent->GetGameObject().ActiveInHierarchy();
    }
    return object;
}

// Registers the component for handles and files it in each type list it matches. A behaviour is
// also added to the update array, then either waits for EndConstruction, wakes now, or, on an
// inactive object, stays asleep until RefreshActive reaches it.
void Scene::OnComponentAttached(Component& component) {
    _table.Register(component);
    for (const auto& list : _typeLists)
        if (list->matches(component)) list->items.Insert(&component, component.GetGameObject()._sceneIndex);
    auto* behaviour = component.AsBehaviour();
    if (!behaviour) return;
    behaviour->_listIndex = _behaviours.size();
    _behaviours.push_back(behaviour);
    ++_liveBehaviours;
    if (_constructionDepth > 0)
        _pendingAwake.emplace_back(behaviour);
    else if (component.GetGameObject().ActiveInHierarchy())
        Activate(*behaviour);
}

// Constructions nest, and only the outermost end wakes the behaviours: from depth 2 the first call
// returns at 1, the second reaches 0 and goes on. The list is swapped out first, and handles are
// used because one Awake may destroy a behaviour still waiting.
void Scene::EndConstruction() {
    if (_constructionDepth == 0 || --_constructionDepth > 0) return;
    std::vector<Ref<Behaviour>> pending;
    pending.swap(_pendingAwake);
    for (auto& ref : pending)
        if (Behaviour* b = ref.Get(); b && b->GetGameObject().ActiveInHierarchy()) Activate(*b);
}

// Brings a behaviour as far as its state allows, and may be called repeatedly: each flag is set
// before its callback, so a nested call does not run Awake or OnEnable twice. After each callback
// the handle tells whether the behaviour still exists. Start is not run here but queued for
// RunStarts, at most once at a time.
void Scene::Activate(Behaviour& b) {
    GameObject& object = b.GetGameObject();
    Ref<Behaviour> alive(&b);
    if (!b._awoken) {
        b._awoken = true;
        b.Awake();
        if (!alive) return;
    }
    // Awake may have switched the object or the behaviour off again.
    if (b._enabled && !b._enableCalled && object.ActiveInHierarchy() && !object.IsDestroying()) {
        b._enableCalled = true;
        b.OnEnable();
        if (!alive) return;
    }
    if (b._enableCalled && !b._started && !b._startQueued) {
        b._startQueued = true;
        _pendingStart.push_back(alive);
    }
}

void Scene::Deactivate(Behaviour& b) {
    if (b._enableCalled) {
        b._enableCalled = false;
        b.OnDisable();
    }
    // Routines stop only when the object itself is inactive; disabling just the behaviour leaves
    // them running.
    if (!b.GetGameObject().ActiveInHierarchy()) StopTimedWork(b);
}

// Before Awake, or on an inactive object, the new flag is merely kept: Activate reads it when the
// object's turn comes.
void Scene::EnableChanged(Behaviour& b) {
    if (!b._awoken || !b.GetGameObject().ActiveInHierarchy()) return;
    if (b._enabled)
        Activate(b);
    else
        Deactivate(b);
}

void Scene::RefreshActive(GameObject& object) {
    Transform* parent = object.GetTransform().Parent();
    bool parentActive = parent ? parent->GetGameObject().ActiveInHierarchy() : true;
    // Flags first for the whole subtree, callbacks after, so every callback sees the
    // hierarchy as it now is.
    if (_activeChanged.size() <= _activeDepth) _activeChanged.emplace_back();
    std::vector<GameObject*>& changed = _activeChanged[_activeDepth];
    changed.clear();
    _activeWalk.clear();
    _activeWalk.push_back({&object, parentActive});
    while (!_activeWalk.empty()) {
        auto [at, above] = _activeWalk.back();
        _activeWalk.pop_back();
        bool now = above && at->_activeSelf;
        // An unchanged flag ends the walk down this branch, since descendants depend on what lies
        // above only through it. When a parent is switched off, a child that was already off by
        // its own flag is skipped with its whole subtree.
        if (now == at->_activeInHierarchy) continue;
        at->_activeInHierarchy = now;
        changed.push_back(at);
        auto& children = at->GetTransform().Children();
        // Pushed in reverse because the walk pops from the back: the first child is handled first,
        // and parents come before their children.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            _activeWalk.push_back({&(*it)->GetGameObject(), now});
    }
    // Index, not reference into _activeChanged past this point: a nested refresh may grow it.
    size_t depth = _activeDepth++;
    // Each nested refresh, started by a callback below, takes the list one level deeper, so this
    // level's list must stay reserved until its callbacks are done. The destructor gives the level
    // back on any exit.
    struct Leave {
        size_t& depth;
        ~Leave() { --depth; }
    } leave{_activeDepth};
    for (size_t i = 0; i < _activeChanged[depth].size(); ++i) {
        GameObject* at = _activeChanged[depth][i];
        ApplyActive(*at, at->_activeInHierarchy);
    }
}

void Scene::ApplyActive(GameObject& object, bool active) {
    Ref<GameObject> alive(&object);
    for (size_t i = 0; alive && i < object._components.size(); ++i) {
        auto* b = object._components[i]->AsBehaviour();
        if (!b) continue;
        // A callback earlier in this pass may have flipped the object again.
        if (active && object.ActiveInHierarchy())
            Activate(*b);
        else if (!active && !object.ActiveInHierarchy())
            Deactivate(*b);
    }
}

// Only queues the request; the work is done in ProcessDestroyQueue. With game time 10 and a delay
// of 2.5 the object is due at 12.5. The target is held by id, so a second request, or one whose
// target is already gone, resolves to none and is skipped.
void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds > 0)
        _timedDestroy.push_back(
            {RefBase(object.Id()), Clock::Current() ? Clock::Current()->GameTime() + delaySeconds : 0});
    else
        _destroyQueue.emplace_back(object.Id());
}

void Scene::Destroy(Component& component, float delaySeconds) {
    if (&component == &component.GetGameObject().GetTransform()) {
        Log::Error("Destroy called on the Transform of " + component.Name() + "; destroy the object instead");
        return;
    }
    if (delaySeconds > 0)
        _timedDestroy.push_back(
            {RefBase(component.Id()), Clock::Current() ? Clock::Current()->GameTime() + delaySeconds : 0});
    else
        _destroyQueue.emplace_back(component.Id());
}

// Marks and lists the tree, parents before children. A marked child already belongs to a
// destruction under way and is left to it.
void Scene::CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    object._destroying = true;
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children())
        if (!child->GetGameObject()._destroying) CollectTree(child->GetGameObject(), out);
}

// Works in passes over the whole tree: detach from the parent, every due OnDisable, OnDestroy for
// the behaviours that had woken, then release. Nothing in the tree is freed by this call until its
// callbacks have run, so they can still reach one another. The marks set by CollectTree make a
// repeated call on any of these objects return at once.
void Scene::DestroyImmediate(GameObject& object) {
    if (object._destroying) return;
    if (&object.GetScene() != this) {
        Log::Error("DestroyImmediate called on an object of another scene");
        return;
    }
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    if (Transform* parent = object.GetTransform().Parent()) {
        parent->RemoveChild(&object.GetTransform());
        object.GetTransform()._parent = nullptr;
    }
    for (GameObject* at : tree)
        for (size_t i = 0; i < at->_components.size(); ++i)
            if (auto* b = at->_components[i]->AsBehaviour()) {
                b->_destroying = true;
                if (b->_enableCalled) {
                    b->_enableCalled = false;
                    b->OnDisable();
                }
            }
    for (GameObject* at : tree)
        for (size_t i = 0; i < at->_components.size(); ++i)
            if (auto* b = at->_components[i]->AsBehaviour(); b && b->_awoken) b->OnDestroy();
    // Backwards, so children are released before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) ReleaseObject(**it);
}

void Scene::DestroyImmediate(Component& component) {
    GameObject& object = component.GetGameObject();
    if (&component == &object.GetTransform()) {
        Log::Error("DestroyImmediate called on the Transform of " + object.Name() +
                   "; destroy the object instead");
        return;
    }
    if (component._destroying) return;
    component._destroying = true;
    if (auto* b = component.AsBehaviour()) {
        if (b->_enableCalled) {
            b->_enableCalled = false;
            b->OnDisable();
        }
        if (b->_awoken) b->OnDestroy();
    }
    ReleaseComponent(component);
    auto& list = object._components;
    // Searched for only now, because the callbacks above may have added or removed components and
    // moved this one.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

// Undoes OnComponentAttached. It must run while the owner's scene index is still the one the lists
// were filed under, so before any Compact.
void Scene::ReleaseComponent(Component& component) {
    for (const auto& list : _typeLists)
        if (list->matches(component)) list->items.Remove(&component, component.GetGameObject()._sceneIndex);
    if (auto* b = component.AsBehaviour()) {
        StopTimedWork(*b);
        CancelDelayedCalls(*b);
        // A hole rather than an erase: the other behaviours keep their indices, and an update pass
        // in progress neither skips nor repeats one.
        _behaviours[b->_listIndex] = nullptr;
        --_liveBehaviours;
        _holes = true;
    }
    _table.Unregister(component);
}

void Scene::ReleaseObject(GameObject& object) {
    for (auto& component : object._components) ReleaseComponent(*component);
    if (auto tagged = _tagLists.find(object._tag); tagged != _tagLists.end())
        tagged->second.Remove(&object, object._sceneIndex);
    _table.Unregister(object);
    // The index is copied out because the reset below frees the object; its empty slot remains
    // until Compact.
    size_t index = object._sceneIndex;
    --_liveObjects;
    _holes = true;
    _objects[index].reset();
}

void Scene::DestroyNonPersistent() {
    for (GameObject* root : Roots())
        if (!root->_persistent) DestroyImmediate(*root);
    Compact();
}

void Scene::DestroyAll() {
    for (GameObject* root : Roots()) DestroyImmediate(*root);
    // Cleared after the destruction, so that requests made by the callbacks are dropped too.
    _destroyQueue.clear();
    _timedDestroy.clear();
    Compact();
}

void Scene::ProcessDestroyQueue(double gameTime) {
    // Moves the requests not yet due to the front and the due ones to the back, keeping the order
    // of both. One due at exactly gameTime counts as due.
    auto due = std::stable_partition(_timedDestroy.begin(), _timedDestroy.end(),
                                     [&](const TimedDestroy& t) { return t.due > gameTime; });
    for (auto it = due; it != _timedDestroy.end(); ++it) _destroyQueue.push_back(it->target);
    _timedDestroy.erase(due, _timedDestroy.end());

    for (int round = 0; round < MaxDestroyRounds && !_destroyQueue.empty(); ++round) {
        // Swapping the queue out means requests made by callbacks in this round form the next one
        // and do not disturb the loop.
        std::vector<RefBase> batch;
        batch.swap(_destroyQueue);
        for (RefBase& ref : batch) {
            Object* target = ref.GetObject();
            if (auto* object = dynamic_cast<GameObject*>(target))
                DestroyImmediate(*object);
            else if (auto* component = dynamic_cast<Component*>(target))
                DestroyImmediate(*component);
        }
    }
    Compact();
}

// Closes the holes and renumbers; if object 1 of 0 to 3 is gone, 2 and 3 become 1 and 2. Objects
// come first because the tag and type lists read the new scene indices.
void Scene::Compact() {
    if (!_holes) return;
    _holes = false;
    std::erase(_objects, nullptr);
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->_sceneIndex = i;
    std::erase(_behaviours, nullptr);
    for (size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_listIndex = i;
    for (auto& [tag, list] : _tagLists) list.Compact([](const GameObject& o) { return o._sceneIndex; });
    for (const auto& list : _typeLists)
        list->items.Compact([](const Component& c) { return c.GetGameObject()._sceneIndex; });
}

// Makes a list for a type on demand and fills it from the components already present;
// OnComponentAttached and ReleaseComponent keep it current from then on. Each list is allocated
// separately, so the returned reference survives growth of _typeLists.
Scene::TypeList& Scene::AddTypeList(std::type_index type, bool (*matches)(const Component&)) const {
    _typeLists.push_back(std::make_unique<TypeList>(TypeList{type, matches, {}}));
    TypeList& list = *_typeLists.back();
    for (const auto& object : _objects)
        if (object)
            for (const auto& component : object->_components)
                if (matches(*component)) list.items.Insert(component.get(), object->_sceneIndex);
    return list;
}

void Scene::Retag(GameObject& object, std::string tag) {
    if (tag == object._tag) return;
    if (auto old = _tagLists.find(object._tag); old != _tagLists.end())
        old->second.Remove(&object, object._sceneIndex);
    object._tag = std::move(tag);
    // Untagged objects are kept in no list, which is why look-ups for that tag scan all objects
    // instead.
    if (object._tag != GameObject::Untagged) _tagLists[object._tag].Insert(&object, object._sceneIndex);
}

const detail::SceneOrderList<GameObject>* Scene::TagList(std::string_view tag) const {
    auto list = _tagLists.find(tag);
    return list == _tagLists.end() ? nullptr : &list->second;
}

void Scene::RunStarts() {
    // The queue and the list being run trade two buffers the scene keeps: a frame that
    // starts a pooled object allocates nothing. Starts queued by a Start go to the queue.
    std::vector<Ref<Behaviour>> pending = std::move(_startBuffer);
    pending.clear();
    pending.swap(_pendingStart);
    for (auto& ref : pending) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        // Cleared before the checks: a behaviour skipped because it is disabled can then be queued
        // again by its next Activate.
        b->_startQueued = false;
        // Switched off before its first frame: it starts when it is next enabled.
        if (b->_started || !b->_enableCalled) continue;
        b->_started = true;
        b->Start();
    }
    pending.clear();
    // Hands the storage back for the next run, unless the scene already holds a buffer.
    if (_startBuffer.capacity() == 0) _startBuffer = std::move(pending);
}

template <typename F>
void Scene::RunBehaviours(F&& call) {
    // New behaviours added during the pass have not started, so the end is fixed here.
    size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = _behaviours[i];
        // Tested at each behaviour's turn, so one disabled or destroyed earlier in the pass is not
        // called.
        if (b && b->_started && b->_enableCalled) call(*b);
    }
}

void Scene::RunFixedUpdate() {
    RunBehaviours([](Behaviour& b) { b.FixedUpdate(); });
}

void Scene::RunUpdate() {
    RunBehaviours([](Behaviour& b) { b.Update(); });
}

void Scene::RunReferenceFrameUpdate() {
    RunBehaviours([](Behaviour& b) { b.ReferenceFrameUpdate(); });
}

void Scene::RunLateUpdate() {
    RunBehaviours([](Behaviour& b) { b.LateUpdate(); });
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects)
        if (object && !object->GetTransform().Parent() && !object->_destroying) roots.push_back(object.get());
    return roots;
}

// A plain name matches an active object at any depth, the earliest in scene order. For
// "Canvas/Panel/Title" the root must be named "Canvas", and "Panel/Title" is looked up from it; if
// that fails, later roots of the same name are tried.
GameObject* Scene::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& object : _objects) {
        if (!object || object->_destroying || !object->ActiveInHierarchy() || object->Name() != first)
            continue;
        if (slash == std::string_view::npos) return object.get();
        if (object->GetTransform().Parent()) continue;  // a path starts at a root
        Transform* found = object->GetTransform().Find(nameOrPath.substr(slash + 1));
        if (found && found->GetGameObject().ActiveInHierarchy()) return &found->GetGameObject();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    if (tag == GameObject::Untagged) {
        for (const auto& object : _objects)
            if (object && Findable(*object, false) && object->CompareTag(tag)) return object.get();
        return nullptr;
    }
    GameObject* first = nullptr;
    if (const auto* list = TagList(tag))
        list->ForEach([&](GameObject& object) {
            // ForEach runs through the whole list, so the test on first keeps a later match from
            // replacing the earlier one.
            if (!first && Findable(object, false)) first = &object;
        });
    return first;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    FindAllWithTag(tag, found);
    return found;
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& found) const {
    found.clear();
    if (tag == GameObject::Untagged) {
        for (const auto& object : _objects)
            if (object && Findable(*object, false) && object->CompareTag(tag)) found.push_back(object.get());
        return;
    }
    if (const auto* list = TagList(tag))
        list->ForEach([&](GameObject& object) {
            if (Findable(object, false)) found.push_back(&object);
        });
}

// The name may also be a path, as in Find. False covers both a target not found and a method
// nobody registered; the warning tells them apart.
bool Scene::SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    GameObject* target = Find(objectName);
    if (target && target->SendMessage(method, text)) return true;
    Log::Warning(std::string("SendMessage ") + std::string(method) + " to " + std::string(objectName) + ": " +
                 (target ? "no behaviour there has that method" : "no active object has that name"));
    return false;
}
