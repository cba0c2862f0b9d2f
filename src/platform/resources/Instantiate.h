#pragma once
#include <string_view>

#include "platform/math/Math.h"

class GameObject;
class Template;
class TemplateRef;
class Transform;

// Makes live objects from a template, or copies a live tree. The whole tree is built
// before any Awake runs, with every reference already pointing at its target; objects
// a template marks inactive are awoken when they are first activated.
//
// With a position and rotation the root is placed there in world space; without, it
// keeps the template's own transform, local to `parent`.
GameObject* Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Template& recipe, Transform* parent = nullptr);

// Resources::Load then Instantiate; nullptr, with the load error logged, when the path fails.
GameObject* Instantiate(std::string_view path, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

// A template-valued field; nullptr (logged) when the field is empty.
GameObject* Instantiate(const TemplateRef& field, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& field, Transform* parent = nullptr);

// A copy of a live object and everything below it, field by field (through Describe):
// references to objects inside the copied tree point at their copies, references
// outside stay. Names are kept; the copy's root keeps the original's local transform,
// now under `parent`, unless given a world position and rotation. Nullptr (logged)
// when a component's class is not registered, since it could not be made again.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
