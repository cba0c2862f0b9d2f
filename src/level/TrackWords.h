#pragma once
#include <string>
#include <string_view>

// The small readers every part of the level compiler shares.
class TrackWords {
public:
    // Throws TemplateSourceError "<file>:<line>: <problem>".
    [[noreturn]] static void Fail(const std::string& file, int line, const std::string& problem);
    // The whole word as a number (no trailing letters); false otherwise.
    static bool ParseFloat(std::string_view word, float& value);
    static bool ParseInt(std::string_view word, int& value);
    // As a person writes it: 41, 4.5.
    static std::string Shown(float value);
};
