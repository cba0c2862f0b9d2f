#pragma once
// Rules written as "so much each frame" and balanced at 60 frames a second, kept at any
// frame rate: an amount per frame becomes an amount per 60 Hz frame of elapsed time, and
// a wait that a 60 Hz game rounded up to whole frames keeps the length it had there.
//
//   float pixels = 30 * FrameRate::ReferenceFrames(Time::UnscaledDeltaTime());  // 7.5 at 240 Hz
//   float tick = FrameRate::ReferenceWait(0.02f);  // 1/30 s: two 60 Hz frames
class FrameRate {
public:
    static constexpr float ReferenceHz = 60;
    static constexpr float ReferenceFrame = 1.0f / ReferenceHz;

    // `dt` seconds in 60 Hz frames: exactly 1 for the headless 60 Hz frame (1.0f / 60),
    // 0.25 at 240 Hz, 0 for a frame of no time.
    static float ReferenceFrames(float dt);

    // How long a wait of `seconds` lasted at 60 Hz, where a wait ends on the first frame
    // that has reached it: whole frames, at least one (0.02 s: 1/30 s; 0.3 s: 0.3 s).
    static float ReferenceWait(float seconds);

    // The 60 Hz frame that handles the moment `time` (game time since the engine began):
    // a physics step at that time ran in it, and so did a frame ending then. Frame 1 is
    // the first, ending at 1/60 s.
    static long long ReferenceFrameAt(double time);
    // How many 60 Hz frames had ended by game time `time`.
    static long long ReferenceFramesEnded(double time);
};
