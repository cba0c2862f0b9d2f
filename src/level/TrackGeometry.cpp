/*
 * Turns headings and turn words into directions, points and marker names, using stateless
 * functions built on Forward and Fold.
 */
#include "level/TrackGeometry.h"

#include <cmath>

Vector3 TrackGeometry::Forward(float heading) {
    float radians = glm::radians(heading);
    // Rounding to six decimals removes float noise, so heading 180 gives an x of zero and straight
    // roads stay on their axis.
    return {std::round(std::sin(radians) * 1e6f) / 1e6f, 0, std::round(std::cos(radians) * 1e6f) / 1e6f};
}

Vector3 TrackGeometry::Right(float heading) {
    return Forward(heading + 90);
}

Vector3 TrackGeometry::Along(Vector3 start, float heading, float distance, float lane, float up) {
    return start + Forward(heading) * distance + Right(heading) * lane + Vector3(0, up, 0);
}

float TrackGeometry::Fold(float degrees) {
    float folded = std::fmod(degrees, 360.0f);
    if (folded < 0) folded += 360;
    // The half degree of slack keeps 180 from flipping to -180 through rounding; 270 becomes -90.
    if (folded > 180.5f) folded -= 360;
    return folded;
}

float TrackGeometry::Turned(float heading, const std::string& turn) {
    if (turn == "left") return Fold(heading - 90);
    if (turn == "right") return Fold(heading + 90);
    if (turn == "右") return 90;
    if (turn == "下") return 180;
    if (turn == "左") return -90;
    // Any other word, "上" included, means heading 0.
    return 0;
}

std::string TrackGeometry::MarkerName(float heading) {
    float folded = Fold(heading);
    if (std::abs(folded - 90) < 1) return "右";
    if (std::abs(folded - 180) < 1 || std::abs(folded + 180) < 1) return "下";
    if (std::abs(folded + 90) < 1) return "左";
    return "上";
}
