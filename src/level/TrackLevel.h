#pragma once
#include <string>
#include <vector>

// A level track as its file says it, before the kinds give its items a meaning: level
// values, then segments, each with the items placed along it. Every part keeps the line
// it came from, so that the compiler's errors can point at it.
struct TrackValue {
    std::string key;
    std::vector<std::string> words;
    int line = 0;
};

struct TrackItem {
    float at = 0;    // distance along the segment from its start
    float lane = 0;  // sideways offset, + to the runner's right
    float up = 0;    // height above the road
    float yaw = 0;   // turn relative to the segment's heading, degrees
    std::string kind;
    std::vector<std::string> args;
    int line = 0;
};

struct TrackSegment {
    float length = 0;
    std::string turn;  // "" for the last segment, else "left", "right", "上", "下", "左" or "右"
    std::vector<TrackItem> items;
    int line = 0;
};

struct TrackLevel {
    std::string file;  // as errors name it
    std::vector<TrackValue> values;
    std::vector<TrackSegment> segments;
    int lastLine = 0;
    float length = 0;  // of all segments
    size_t items = 0;
};
