#pragma once
#include <map>
#include <memory>
#include <tuple>

#include "platform/anim/RigPose.h"

class Mesh;

namespace detail {

// Whole bodies in fixed poses, for characters seen from afar: one mesh per kind, pose and
// moment of its cycle and what it wears (sub-mesh 0 the body, 1 what the hands hold, 2 the
// worn piece, RigWear), made from the
// low-polygon parts the first time it is asked for and kept. A far character then costs
// one instance instead of a dozen, and a few dozen triangles.
class RigBaker {
public:
    // Moments baked per loop of a cyclic pose (the run, the cheer).
    static constexpr int CycleFrames = 6;

    // The baked body nearest to the moment: `time` seconds into the pose and `cycle` on the
    // character's own clock. `armed`: the hands hold a weapon (or a bomb). `wear`: a RigWear
    // number, -1 none.
    std::shared_ptr<const Mesh> Frame(RigKind kind, const RigPose& pose, float time, float cycle, bool armed,
                                      int wear = -1);
    size_t BakedCount() const { return _frames.size(); }

private:
    using Key = std::tuple<int, int, int, int, bool, int>;  // kind, action, grip, frame, armed, wear
    static std::shared_ptr<Mesh> Bake(RigKind kind, const RigPose& pose, float time, float cycle, bool armed,
                                      int wear);

    std::map<Key, std::shared_ptr<const Mesh>> _frames;
};

}  // namespace detail
