#pragma once
#include <limits>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

enum class Space { World, Self };

// Position, rotation and scale of a game object relative to its parent. Left-handed,
// Y up, +Z forward; angles in degrees; Euler (x, y, z) = Ry * Rx * Rz.
class Transform : public Component {
public:
    // Local (relative to the parent)
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q; }
    Vector3 LocalEulerAngles() const { return Quat::ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quat::Euler(degrees); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    // World
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Quat::ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Quat::Rotate(Rotation(), {0, 0, 1}); }
    Vector3 Right() const { return Quat::Rotate(Rotation(), {1, 0, 0}); }
    Vector3 Up() const { return Quat::Rotate(Rotation(), {0, 1, 0}); }
    void SetForward(Vector3 forward) { SetRotation(Quat::LookRotation(forward)); }

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;  // rotation only
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;  // rotation and scale
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = {0, 1, 0});
    void LookAt(const Transform& target, Vector3 worldUp = {0, 1, 0}) { LookAt(target.Position(), worldUp); }

    // Hierarchy
    Transform* Parent() const { return _parent; }
    // keepWorld: the object stays where it is in the world; otherwise its local values are kept.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A child by name, or a path of names below this one ("Board/Label"); inactive ones too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();
    void DetachChildren();

private:
    friend class GameObject;
    friend class Scene;
    void RemoveChild(Transform* child);

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};
