/*
 * Builds the outline of a partly filled image in the unit square. FillShape clamps the amount and
 * answers the empty and full cases itself, so Linear and Radial see amounts strictly between 0 and
 * 1. Radial asks RadialSweep for the pivot, start angle and signed span, collects the points where
 * the sweep meets the square's border, and orders them counter-clockwise behind the pivot.
 */
#include "platform/ui/detail/FillShape.h"

#include <algorithm>
#include <cmath>

namespace detail {

namespace {

const std::vector<Vector2> WholeSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

void Linear(bool horizontal, bool fromFar, float amount, std::vector<Vector2>& out) {
    // From the far side 0.3 gives 0.7 to 1; from the near side, 0 to 0.3.
    float low = fromFar ? 1 - amount : 0;
    float high = fromFar ? 1 : amount;
    if (horizontal)
        out.assign({{low, 0}, {high, 0}, {high, 1}, {low, 1}});
    else
        out.assign({{0, low}, {1, low}, {1, high}, {0, high}});
}

// Where a ray from `pivot` (inside or on the square) at `degrees` leaves the unit square.
Vector2 Exit(Vector2 pivot, float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    Vector2 dir{std::cos(radians), std::sin(radians)};
    float best = Mathf::Infinity;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(dir[axis]) < 1e-7f) continue;
        float edge = dir[axis] > 0 ? 1.0f : 0.0f;
        float t = (edge - pivot[axis]) / dir[axis];
        // A pivot on the border can give t = 0 for the edge it lies on; skipping that leaves the
        // edge across the square.
        if (t > 1e-6f) best = std::min(best, t);
    }
    Vector2 hit = pivot + dir * best;
    return glm::clamp(hit, Vector2{0, 0}, Vector2{1, 1});
}

struct Sweep {
    Vector2 pivot;
    float startDegrees;  // measured counter-clockwise from +x
    float spanDegrees;
};

// Clockwise sweeps run towards lower angles, so they start at the other end of the range.
Sweep RadialSweep(FillKind kind, int origin, bool clockwise) {
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float cornerBisector[4] = {45, -45, 225, 135};
    static const Vector2 edgeMiddles[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float edgeInward[4] = {90, 0, 270, 180};
    static const float toEdge360[4] = {-90, 0, 90, 180};
    // Wraps out-of-range origins, negatives included: 5 becomes 1 and -1 becomes 3.
    int o = ((origin % 4) + 4) % 4;
    float half;
    Sweep sweep;
    if (kind == FillKind::Radial90) {
        sweep = {corners[o], cornerBisector[o], 90};
        half = 45;
    } else if (kind == FillKind::Radial180) {
        sweep = {edgeMiddles[o], edgeInward[o], 180};
        half = 90;
    } else {
        // The full turn starts pointing at the origin edge and goes round from there.
        return {{0.5f, 0.5f}, toEdge360[o], clockwise ? -360.0f : 360.0f};
    }
    // Half the range either side of the inward direction: bottom-left Radial90 starts at 45 + 45 =
    // 90 degrees when clockwise and at 45 - 45 = 0 otherwise.
    sweep.startDegrees = clockwise ? sweep.startDegrees + half : sweep.startDegrees - half;
    sweep.spanDegrees = clockwise ? -sweep.spanDegrees : sweep.spanDegrees;
    return sweep;
}

std::vector<Vector2> Radial(FillKind kind, int origin, float amount, bool clockwise) {
    Sweep sweep = RadialSweep(kind, origin, clockwise);
    float span = sweep.spanDegrees * amount;
    // The boundary in sweep order: the first ray, every corner passed, the last ray.
    std::vector<std::pair<float, Vector2>> boundary;
    boundary.push_back({0, Exit(sweep.pivot, sweep.startDegrees)});
    static const Vector2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vector2 corner : square) {
        Vector2 to = corner - sweep.pivot;
        if (glm::length(to) < 1e-6f) continue;
        float angle = std::atan2(to.y, to.x) * Mathf::Rad2Deg;
        float along = span >= 0 ? angle - sweep.startDegrees : sweep.startDegrees - angle;
        // Brings the distance into 0..360, as atan2 answers in -180..180: with a start of 180, a
        // corner at -117 degrees gives -297, which becomes 63.
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        // Corners on the first or last ray are left out, since Exit already supplies those points.
        if (along > 1e-4f && along < std::abs(span) - 1e-4f) boundary.push_back({along, corner});
    }
    boundary.push_back({std::abs(span), Exit(sweep.pivot, sweep.startDegrees + span)});
    std::stable_sort(boundary.begin(), boundary.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Past half of a full turn the outline is concave at the pivot; with the pivot first, a
    // triangle fan from the first point still covers it.
    std::vector<Vector2> shape{sweep.pivot};
    for (const auto& [along, point] : boundary) shape.push_back(point);
    // A clockwise sweep collected its points clockwise. Bottom-left Radial90 at 0.5 gives (0, 0),
    // (0, 1), (1, 1); keeping the pivot first and reversing the rest makes it counter-clockwise.
    if (span < 0) std::reverse(shape.begin() + 1, shape.end());
    return shape;
}

}  // namespace

std::vector<Vector2> FillShape(FillKind kind, int origin, float amount, bool clockwise) {
    std::vector<Vector2> shape;
    FillShape(kind, origin, amount, clockwise, shape);
    return shape;
}

void FillShape(FillKind kind, int origin, float amount, bool clockwise, std::vector<Vector2>& out) {
    amount = Mathf::Clamp01(amount);
    out.clear();
    if (amount <= 0) return;
    if (amount >= 1) {
        out.assign(WholeSquare.begin(), WholeSquare.end());
    } else if (kind == FillKind::Horizontal || kind == FillKind::Vertical) {
        Linear(kind == FillKind::Horizontal, origin == 1, amount, out);
    } else {
        std::vector<Vector2> radial = Radial(kind, origin, amount, clockwise);
        out.assign(radial.begin(), radial.end());
    }
}

}  // namespace detail
