#pragma once
#include <string>
#include <vector>

// A sound as mono float samples (-1..1) at SampleRate, synthesised when it is loaded.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples)
        : _name(std::move(name)), _samples(std::move(samples)) {}

    // The resource path it was made from.
    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    size_t SampleCount() const { return _samples.size(); }
    float Length() const { return float(_samples.size()) / float(SampleRate); }

private:
    std::string _name;
    std::vector<float> _samples;
};
