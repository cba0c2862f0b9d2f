#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

// A behaviour that writes the contacts its object hears into a shared journal as
// "<object>.<Event>(<other object>)", and may run a reaction inside the handler.
class ContactLog : public Behaviour {
public:
    static inline std::vector<std::string>* Journal = nullptr;
    std::function<void(ContactLog&, Collider& other)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Note("Enter", other.Name());
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit(Collider& other) override { Note("Exit", other.Name()); }
    void OnCollisionEnter(Collision& c) override {
        Note("Collision", c.gameObject->Name());
        lastCollision = c;
    }

    Collision lastCollision;

private:
    void Note(const char* what, const std::string& other) {
        if (Journal) Journal->push_back(Name() + "." + what + "(" + other + ")");
    }
};

struct ContactJournal {
    std::vector<std::string> lines;
    ContactJournal() { ContactLog::Journal = &lines; }
    ~ContactJournal() { ContactLog::Journal = nullptr; }
    std::vector<std::string> Take() {
        auto taken = lines;
        lines.clear();
        return taken;
    }
};

// One frame of exactly one fixed step.
inline void Step(Engine& engine, int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(0.02f);
}
