#include "RunLeader.h"

void RunLeader::FixedUpdate() {
    ++tally->frame;
    Vector3 p = GetTransform().LocalPosition();
    // Summed in double and stored as float, so a long run drifts the same way every time.
    p.z = float(double(p.z) + Stride);
    GetTransform().SetLocalPosition(p);
}
