#pragma once
#include <vector>

#include "platform/resources/detail/Recipe.h"

class Component;
class GameObject;
class Object;
class Scene;
class Transform;

namespace detail {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Makes the live objects of a recipe: objects and components first, then fields
// (references need every target to exist), all inside one construction bracket so
// that Awake runs only once the whole tree is there. Nothing here reads JSON or names.
class Builder {
public:
    Builder(Scene& scene, const Recipe& recipe);

    // The root `node` and its subtree are already in the scene as `existing` (a persistent
    // object a scene load made before): nothing is made there and refs into it find it.
    void Reuse(int node, GameObject& existing);
    // Roots go under `parent`; `rootPose` places the first root in world space.
    void Build(Transform* parent, const Pose* rootPose);
    GameObject* ObjectAt(int node) const { return _objects[node]; }
    bool IsReused(int node) const { return _reused[node] != 0; }

    Object* Resolve(const RefTarget& target) const;

private:
    void CreateNode(int node, Transform* parent);
    void MapReused(int node);
    void ApplyFields(int node);

    Scene& _scene;
    const Recipe& _recipe;
    std::vector<GameObject*> _objects;
    std::vector<char> _reused;
    std::vector<size_t> _firstComponent;  // per node, into _components
    std::vector<Component*> _components;
};

}  // namespace detail
