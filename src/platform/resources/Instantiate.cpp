/*
 * Every overload ends in the local Build, which runs a Builder over a recipe. Paths and template
 * fields are first resolved to a Template, while a live object is first captured into a temporary
 * recipe. A failure to resolve or capture returns null before anything is built.
 */
#include "platform/resources/Instantiate.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/detail/Builder.h"
#include "platform/resources/detail/Capture.h"

namespace {

// A parent decides the scene, since the new objects join its tree; without one the engine's
// current scene is used.
Scene& SceneFor(Transform* parent) {
    return parent ? parent->GetGameObject().GetScene() : Engine::Current().GetScene();
}

// Returns the object made for node 0 of the recipe. A null `pose` leaves the root's recorded
// transform in place, which differs from passing a pose at the origin.
GameObject* Build(Scene& scene, const detail::Recipe& recipe, Transform* parent, const detail::Pose* pose) {
    detail::Builder builder(scene, recipe);
    builder.Build(parent, pose);
    return builder.ObjectAt(0);
}

GameObject* Clone(const GameObject& original, Transform* parent, const detail::Pose* pose) {
    std::string error;
    // The capture is complete before building starts, so the copy can go under the original itself
    // without being captured too.
    std::optional<detail::Recipe> recipe = detail::CaptureTree(original, error);
    if (!recipe) {
        Log::Error("Instantiate(" + original.Name() + "): " + error);
        return nullptr;
    }
    // A copy without a parent goes to the original's scene, which need not be the engine's current
    // one.
    return Build(parent ? SceneFor(parent) : original.GetScene(), *recipe, parent, pose);
}

const Template* FieldTemplate(const TemplateRef& field) {
    // Logs the empty field here; the callers only test the returned pointer for null.
    if (!field) Log::Error("Instantiate: the template field is empty (it names no template)");
    return field.Get();
}

}  // namespace

GameObject* Instantiate(const Template& recipe, Vector3 position, Quaternion rotation, Transform* parent) {
    detail::Pose pose{position, rotation};
    return Build(SceneFor(parent), recipe.Recipe(), parent, &pose);
}

GameObject* Instantiate(const Template& recipe, Transform* parent) {
    return Build(SceneFor(parent), recipe.Recipe(), parent, nullptr);
}

GameObject* Instantiate(std::string_view path, Vector3 position, Quaternion rotation, Transform* parent) {
    const Template* loaded = Resources::Load(path);
    // Load returns null when it fails, and that null is passed on to the caller.
    return loaded ? Instantiate(*loaded, position, rotation, parent) : nullptr;
}

GameObject* Instantiate(std::string_view path, Transform* parent) {
    const Template* loaded = Resources::Load(path);
    return loaded ? Instantiate(*loaded, parent) : nullptr;
}

GameObject* Instantiate(const TemplateRef& field, Vector3 position, Quaternion rotation, Transform* parent) {
    const Template* loaded = FieldTemplate(field);
    return loaded ? Instantiate(*loaded, position, rotation, parent) : nullptr;
}

GameObject* Instantiate(const TemplateRef& field, Transform* parent) {
    const Template* loaded = FieldTemplate(field);
    return loaded ? Instantiate(*loaded, parent) : nullptr;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Clone(original, parent, nullptr);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    detail::Pose pose{position, rotation};
    return Clone(original, parent, &pose);
}
