#pragma once
#include <chrono>
#include <optional>
#include <string>

// The device services the game asks about (language, network, wall clock, app id), with
// values the application pins from the command line so that a headless run answers the
// same way every time. Game code reads; the application and tests configure.
class Device {
public:
    using WallClock = std::chrono::system_clock;

    static const std::string& Language();  // "zh" or "en"
    static bool IsChinese() { return Language() == "zh"; }
    // The language spelled out as a system-language list names it: "ChineseSimplified"
    // for "zh", "English" for "en", "Unknown" for a code without a name here.
    static std::string LanguageName();
    static bool NetworkReachable();
    // Local wall-clock time: the pinned time (moved on by every frame) or the real clock,
    // either one shifted by every AdvanceClock.
    static WallClock::time_point Now();
    static bool ClockPinned();
    static const std::string& AppId();

    // Set by the application at start-up; Reset() restores the defaults (English,
    // reachable, real clock, app id "velkarn").
    static void Configure(std::string language, bool networkReachable, std::string appId,
                          std::optional<WallClock::time_point> pinnedNow);
    static void Reset();
    static void SetNetworkReachable(bool reachable);
    // Jumps the wall clock forward (an automation script's `clock +S`); never backward.
    static void AdvanceClock(double seconds);
    // Called after every frame with its unscaled length: a pinned clock moves with the
    // game, so daily features see time pass. The real clock moves by itself.
    static void AdvanceFrame(float unscaledSeconds);
};
