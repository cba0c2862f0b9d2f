/*
 * Stores only values relative to the parent and works out world values on demand by going up the
 * parent chain. World setters convert back through the parent into local values, so moving a
 * parent carries everything below it without an update step. The hierarchy is kept in two places,
 * the child's _parent and the parent's _children, which must change together. SetParent does this
 * and then has the scene refresh active states, which may run behaviour callbacks.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"

Vector3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    // Undoes the parent's rotation first: with the parent at 90 degrees and a wanted 120 about the
    // same axis, the local rotation becomes 30.
    _localRotation = _parent ? Quat::Inverse(_parent->Rotation()) * world : world;
}

// Multiplies scales axis by axis and ignores rotations, so it is only approximate under a rotated
// parent with uneven scale.
Vector3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4 Transform::LocalToWorldMatrix() const {
    Matrix4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
    // The parent's matrix stands on the left, so the local transform is applied to a point first.
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

Matrix4 Transform::WorldToLocalMatrix() const {
    return Mat4::Inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2 and position x = 1, an unrotated point at x = 3
    // lands at 7.
    Vector3 p = _localPosition + Quat::Rotate(_localRotation, _localScale * local);
    return _parent ? _parent->TransformPoint(p) : p;
}

// Takes the steps of TransformPoint backwards, starting from the outermost parent: 7 becomes (7 -
// 1) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quat::Rotate(Quat::Inverse(_localRotation), p - _localPosition);
    // An axis with scale 0 has no inverse, so it gives 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return Quat::Rotate(Rotation(), local);
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Quat::Rotate(Quat::Inverse(Rotation()), world);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    return Mat4::MultiplyVector(LocalToWorldMatrix(), local);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return Mat4::MultiplyVector(WorldToLocalMatrix(), world);
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    // In Self space the step is turned but not scaled, so its world length stays that of delta.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion q = Quat::Euler(eulerDegrees);
    if (relativeTo == Space::Self)
        _localRotation = _localRotation * q;
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        _localRotation = _localRotation * q;
    else
        SetRotation(q * Rotation());
}

// Swings the position around the point and turns the object by the same angle: at x = 1, half a
// turn about Y through the origin leads to x = -1.
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    SetPosition(point + Quat::Rotate(q, Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 forward = worldTarget - Position();
    // The limit is on the squared length, so it means a distance below 1e-6.
    if (Vec3::SqrMagnitude(forward) < 1e-12f) return;  // looking at itself: keep the rotation
    SetRotation(Quat::LookRotation(forward, worldUp));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) return;
    // Starts at the new parent itself, so passing this transform is refused too. A loop would make
    // every walk up the chain endless.
    for (Transform* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::Error("SetParent would make " + Name() + " its own ancestor; the parent is unchanged");
            return;
        }
    }
    // Read before the links change, because all three are computed through the old parent.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    if (_parent) _parent->RemoveChild(this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // Divides out the new parent's scale: world scale 2 under a parent of 4 becomes 0.5. Where
        // the parent's scale is 0, the world value is kept as it is.
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1, 1, 1};
        auto safeDiv = [](float v, float s) { return s != 0 ? v / s : v; };
        _localScale = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                       safeDiv(scale.z, parentScale.z)};
    }
    // Comes last, so callbacks see the new links and the final position.
    GetGameObject()._scene->RefreshActive(GetGameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error(Log::Str("GetChild(", index, ") on ", Name(), ", which has ", ChildCount(), " children"));
        return nullptr;
    }
    return _children[index];
}

// A root has no sibling list here and reports 0.
int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The upper limit is the size after removal: in [A, B, C], moving A to 5 clamps to 2 and gives
    // [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Takes the first child of the right name at each level and does not go back to try a sibling of
// the same name. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->_children)
            if (!child->GetGameObject().IsDestroying() && child->Name() == name) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// SetParent removes the child from _children, which is what ends the loop; world placement is
// kept.
void Transform::DetachChildren() {
    while (!_children.empty()) _children.back()->SetParent(nullptr, true);
}

// Changes only the list and keeps the order of the others; the caller must set the child's
// _parent.
void Transform::RemoveChild(Transform* child) {
    _children.erase(std::remove(_children.begin(), _children.end(), child), _children.end());
}
