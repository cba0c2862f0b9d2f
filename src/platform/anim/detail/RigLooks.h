#pragma once
#include <map>
#include <tuple>

#include "platform/anim/detail/RigBaker.h"
#include "platform/core/EngineSystem.h"
#include "platform/math/Math.h"
#include "platform/render/MaterialRef.h"

namespace detail {

// What every rig of an engine shares: one material per skin colour (so a crowd of one
// colour is one draw call per part mesh), the weapon and shadow materials, and where the
// main camera is this frame (for the rigs' level of detail), and the bodies baked for far
// characters.
class RigLooks : public EngineSystem {
public:
    static RigLooks& Current();

    MaterialRef Skin(Color color);
    MaterialRef WeaponBody();
    MaterialRef WeaponMetal();
    MaterialRef BombShell();
    MaterialRef Shadow();
    // The main camera's position, looked up once a frame; false when there is none.
    bool ViewPoint(Vector3& at);
    RigBaker& Baker() { return _baker; }

private:
    static MaterialRef Make(Color color, ShaderKind shader = ShaderKind::Standard);

    std::map<std::tuple<float, float, float, float>, MaterialRef> _skins;
    RigBaker _baker;
    MaterialRef _weaponBody, _weaponMetal, _bomb, _shadow;
    long long _viewFrame = -1;
    bool _hasView = false;
    Vector3 _view{0, 0, 0};
};

}  // namespace detail
