/*
 * Creates the rigs' shared materials on first use and hands out the same ones afterwards, so a
 * change made to one shows on every rig using it. It also remembers the main camera's position for
 * the current frame.
 */
#include "platform/anim/detail/RigLooks.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace detail {

RigLooks& RigLooks::Current() {
    return Engine::Current().GetSystem<RigLooks>();
}

MaterialRef RigLooks::Make(Color color, ShaderKind shader) {
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    material->SetName("Character rig");
    return MaterialRef(std::move(material));
}

// All four channels form the key and are compared exactly, so colours differing only in alpha get
// separate materials.
MaterialRef RigLooks::Skin(Color color) {
    auto key = std::make_tuple(color.r, color.g, color.b, color.a);
    auto found = _skins.find(key);
    if (found != _skins.end()) return found->second;
    return _skins.emplace(key, Make(color)).first->second;
}

MaterialRef RigLooks::WeaponBody() {
    if (!_weaponBody) _weaponBody = Make({0.2f, 0.22f, 0.27f, 1});
    return _weaponBody;
}

MaterialRef RigLooks::WeaponMetal() {
    if (!_weaponMetal) _weaponMetal = Make({0.62f, 0.66f, 0.72f, 1});
    return _weaponMetal;
}

MaterialRef RigLooks::BombShell() {
    if (!_bomb) _bomb = Make({0.12f, 0.12f, 0.14f, 1});
    return _bomb;
}

MaterialRef RigLooks::Shadow() {
    if (!_shadow) {
        _shadow = Make({0.05f, 0.06f, 0.12f, 0.38f}, ShaderKind::Transparent);
        _shadow->SetFloat("_Softness", 1);
    }
    return _shadow;
}

// The frame number guards the lookup, so many rigs asking in one frame cost one search. Without a
// camera, `at` still receives the last stored position, so callers must go by the return value.
bool RigLooks::ViewPoint(Vector3& at) {
    long long frame = Time::FrameCount();
    if (frame != _viewFrame) {
        _viewFrame = frame;
        Camera* camera = Camera::Main();
        _hasView = camera != nullptr;
        if (camera) _view = camera->GetTransform().Position();
    }
    at = _view;
    return _hasView;
}

}  // namespace detail
