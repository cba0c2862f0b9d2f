#pragma once
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/log/Log.h"

// A test behaviour that writes every callback it receives into a shared journal as
// "<name>.<Callback>", so a test can compare the exact order the engine produced.
class Recorder : public Behaviour {
public:
    static inline std::vector<std::string>* Journal = nullptr;
    std::string Label;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        if (Journal) Journal->push_back((Label.empty() ? Name() : Label) + "." + what);
    }
};

// Collects the journal for one test and clears it between steps.
struct JournalScope {
    std::vector<std::string> lines;
    JournalScope() { Recorder::Journal = &lines; }
    ~JournalScope() { Recorder::Journal = nullptr; }
    std::vector<std::string> Take() {
        auto taken = lines;
        lines.clear();
        return taken;
    }
};
