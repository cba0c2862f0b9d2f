#pragma once
#include <vector>

#include "platform/math/Math.h"

class Collider;
class GameObject;
class Transform;

// What the autoplay bot sees of the track ahead of the crowd leader, in the leader's own
// terms: offsets across the track (+ is the leader's right) and distances along it.
// It finds the road's sides by rays to its side walls, the number gates by their labels
// ("+N" good, "-N" bad, "$N" some gold) and the obstacles by their tags, and scores each
// lane: gates by their worth, obstacles as walls, a little pull to the centre.
//
//   TrackAhead track = TrackAhead::Read(leader, crowdHalfWidth);
//   float across = track.BestLane(previous);   // where the leader should be, from the centre
//   float now = track.LeaderOffset();
class TrackAhead {
public:
    static constexpr float LookAhead = 18;     // how far ahead gates and obstacles count
    static constexpr float WallReach = 12;     // how far to the sides the rays look for walls
    static constexpr float OpenHalfWidth = 4;  // a side without a wall in reach: the road's half width
    static constexpr float LaneStep = 0.25f;

    // A stretch across the track that something covers, with its worth to the crowd.
    struct Span {
        float from;  // offsets from the centre line
        float to;
        float along;  // distance ahead of the leader
        float worth;  // minus infinity for what kills
    };

    static TrackAhead Read(const Transform& leader, float crowdHalfWidth);
    // Reads the track afresh into this one, keeping its lists' room (the bot reads it
    // every decision).
    void Refresh(const Transform& leader, float crowdHalfWidth);

    // The offset from the centre line to steer to: the best-scoring lane, keeping `current`
    // unless another is clearly better.
    float BestLane(float current) const;
    // Where the leader is now, from the centre line.
    float LeaderOffset() const { return _leaderOffset; }
    float HalfWidth() const { return _halfWidth; }
    const std::vector<Span>& Spans() const { return _spans; }

private:
    float Score(float lane) const;
    // A leader on `lane` would also brush another gate standing beside `gate`.
    bool BrushesGateBeside(const Span& gate, float lane) const;
    void ReadSides(const Transform& leader);
    void ReadTagged(const Transform& leader, const char* tag, bool deadly);

    float _leaderOffset = 0;
    float _halfWidth = OpenHalfWidth;
    float _crowdHalfWidth = 0.5f;
    std::vector<Span> _spans;
    std::vector<GameObject*> _tagged;   // scratch of the search by tag
    std::vector<Collider*> _colliders;  // scratch of an object's bounds
};
