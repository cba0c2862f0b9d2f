#include "crowd/TrackAhead.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldText.h"

namespace {

constexpr int CrowdLayers = (1 << 19) | (1 << 8);
constexpr float Deadly = -1e6f;
constexpr float GoldWorth = 0.2f;  // a coin is worth less than a stickman
constexpr float CentrePull = 0.3f;
constexpr float KeepMargin = 0.5f;  // another lane must beat the current one by this much
// The stickman in front runs on the leader's line and is 0.6 wide: a leader this close to
// a gate beside the one it heads for brushes both, and which one counts is then luck.
constexpr float BesideReach = 0.5f;
constexpr float SameRow = 1.5f;  // gates closer than this along the track stand side by side

// What a gate's label promises: "+N" stickmen, "-N" lost, "$N" gold; anything else nothing.
float LabelWorth(const GameObject& gate) {
    const WorldText* label = gate.GetComponentInChildren<WorldText>();
    if (!label) return 0;
    const std::string& text = label->PlainText();
    if (text.size() < 2) return 0;
    float number = 0;
    const char* first = text.data() + 1;
    if (std::from_chars(first, text.data() + text.size(), number).ec != std::errc()) return 0;
    switch (text[0]) {
        case '+': return number;
        case '-': return -number;
        case '$': return number * GoldWorth;
        default: return 0;
    }
}

// The world box around every collider of the object and its children; false without any.
bool BoundsOf(const GameObject& object, Bounds& bounds, std::vector<Collider*>& colliders) {
    bool any = false;
    object.GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) {
        Bounds b = collider->GetBounds();
        if (any)
            bounds.Encapsulate(b);
        else
            bounds = b;
        any = true;
    }
    return any;
}

}  // namespace

TrackAhead TrackAhead::Read(const Transform& leader, float crowdHalfWidth) {
    TrackAhead track;
    track.Refresh(leader, crowdHalfWidth);
    return track;
}

void TrackAhead::Refresh(const Transform& leader, float crowdHalfWidth) {
    _leaderOffset = 0;
    _halfWidth = OpenHalfWidth;
    _crowdHalfWidth = crowdHalfWidth;
    _spans.clear();
    ReadSides(leader);
    for (const char* tag : {"DigitalBoard", "DigitalBoardGold"}) ReadTagged(leader, tag, false);
    for (const char* tag : {"obstacle", "Blast"}) ReadTagged(leader, tag, true);
}

void TrackAhead::ReadSides(const Transform& leader) {
    Vector3 from = leader.Position() + Vector3{0, 1, 0};
    Vector3 right = leader.Right();
    auto reach = [&](Vector3 direction) {
        RaycastHit hit;
        bool found =
            Physics::Raycast(from, direction, hit, WallReach, ~CrowdLayers, QueryTriggerInteraction::Ignore);
        return found ? hit.distance : -1.0f;
    };
    float left = reach(-right);
    float rightSide = reach(right);
    if (left < 0 && rightSide < 0) return;  // no walls in reach: take the leader as centred
    if (left < 0) left = 2 * OpenHalfWidth - rightSide;
    if (rightSide < 0) rightSide = 2 * OpenHalfWidth - left;
    // With 5 to the left wall and 3 to the right, the half width is 4 and the leader stands 1
    // right of centre.
    _halfWidth = (left + rightSide) * 0.5f;
    _leaderOffset = (left - rightSide) * 0.5f;
}

void TrackAhead::ReadTagged(const Transform& leader, const char* tag, bool deadly) {
    Vector3 origin = leader.Position();
    Vector3 right = leader.Right();
    Vector3 forward = leader.Forward();
    GameObject::FindGameObjectsWithTag(tag, _tagged);
    for (GameObject* object : _tagged) {
        Bounds bounds;
        if (!BoundsOf(*object, bounds, _colliders)) continue;
        float along = Vec3::Dot(bounds.Center() - origin, forward);
        if (along < -1 || along > LookAhead) continue;
        float low = Mathf::Infinity, high = -Mathf::Infinity;
        for (float x : {bounds.min.x, bounds.max.x})
            for (float z : {bounds.min.z, bounds.max.z}) {
                float across = Vec3::Dot(Vector3{x, origin.y, z} - origin, right) + _leaderOffset;
                low = std::min(low, across);
                high = std::max(high, across);
            }
        _spans.push_back({low, high, along, deadly ? Deadly : LabelWorth(*object)});
    }
}

bool TrackAhead::BrushesGateBeside(const Span& gate, float lane) const {
    for (const Span& other : _spans)
        if (&other != &gate && std::fabs(other.along - gate.along) < SameRow &&
            lane >= other.from - BesideReach && lane <= other.to + BesideReach)
            return true;
    return false;
}

float TrackAhead::Score(float lane) const {
    float score = -CentrePull * std::fabs(lane);
    for (const Span& span : _spans) {
        // A crowd of that half width touches what it overlaps; a gift counts only when the
        // crowd goes through its middle, a loss whenever any stickman brushes it.
        float reach = span.worth < 0 ? _crowdHalfWidth : 0;
        if (lane < span.from - reach || lane > span.to + reach) continue;
        if (span.worth > 0 && BrushesGateBeside(span, lane)) continue;
        score += span.worth <= Deadly ? Deadly : span.worth / (1 + span.along * 0.05f);
    }
    return score;
}

float TrackAhead::BestLane(float current) const {
    // A crowd wider than the road leaves a limit of 0, so only the centre lane is tried.
    float limit = std::max(0.0f, _halfWidth - _crowdHalfWidth);
    float best = 0;
    float bestScore = -Mathf::Infinity;
    for (float lane = -limit; lane <= limit + 1e-4f; lane += LaneStep) {
        float score = Score(lane);
        bool better = score > bestScore ||
                      (score == bestScore && std::fabs(lane - current) < std::fabs(best - current));
        if (better) {
            best = lane;
            bestScore = score;
        }
    }
    bool currentFits = std::fabs(current) <= limit;
    // With nothing ahead and a best score of 0, a current lane of 1 scores -0.3 and is kept; at 2
    // it scores -0.6 and gives way.
    if (currentFits && Score(current) >= bestScore - KeepMargin) return current;
    return best;
}
