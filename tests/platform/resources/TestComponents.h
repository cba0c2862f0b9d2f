#pragma once
// Components the resources tests build templates from; registered in TestComponents.cpp
// under names no game class will take.
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/resources/Resources.h"

// A plain component chained to others of its kind.
class TestLink : public Component {
public:
    int Id = 0;
    Ref<TestLink> Next;
    void Describe(FieldVisitor& v) override {
        v("Id", Id);
        v("Next", Next);
    }
};

// One field of every kind, single and as lists.
class TestKinds : public Component {
public:
    bool Flag = false;
    int Count = 0;
    float Speed = 0;
    std::string Label;
    Vector2 Size{0, 0};
    Vector3 Offset{0, 0, 0};
    Vector4 Rect{0, 0, 0, 0};
    Quaternion Turn{1, 0, 0, 0};
    Color Tint = Color::White;
    Ref<GameObject> Target;
    Ref<Transform> Anchor;
    Ref<TestLink> Link;
    Ref<Component> AnyComponent;
    TemplateRef Spawn;
    std::vector<int> Counts;
    std::vector<std::string> Names;
    std::vector<Vector3> Points;
    std::vector<Color> Tints;
    std::vector<Ref<GameObject>> Targets;
    std::vector<TemplateRef> Spawns;

    void Describe(FieldVisitor& v) override {
        v("Flag", Flag);
        v("Count", Count);
        v("Speed", Speed);
        v("Label", Label);
        v("Size", Size);
        v("Offset", Offset);
        v("Rect", Rect);
        v("Turn", Turn);
        v("Tint", Tint);
        v("Target", Target);
        v("Anchor", Anchor);
        v("Link", Link);
        v("AnyComponent", AnyComponent);
        v("Spawn", Spawn);
        v("Counts", Counts);
        v("Names", Names);
        v("Points", Points);
        v("Tints", Tints);
        v("Targets", Targets);
        v("Spawns", Spawns);
    }
};

// A behaviour that notes what it could see when it woke: how often it woke, whether
// its references were already set, and how many objects the scene held then.
class TestProbe : public Behaviour {
public:
    Ref<GameObject> Peer;
    Ref<TestProbe> Partner;
    int Value = 0;

    static inline std::vector<std::string>* Journal = nullptr;
    int awakeCount = 0;
    bool peerSetAtAwake = false;
    bool partnerSetAtAwake = false;
    size_t objectsAtAwake = 0;

    void Describe(FieldVisitor& v) override {
        v("Peer", Peer);
        v("Partner", Partner);
        v("Value", Value);
    }
    void Awake() override {
        ++awakeCount;
        peerSetAtAwake = static_cast<bool>(Peer);
        partnerSetAtAwake = static_cast<bool>(Partner);
        objectsAtAwake = GetGameObject().GetScene().ObjectCount();
        if (Journal) Journal->push_back(Name() + ".Awake");
    }
};

// Collects TestProbe's Awake journal for one test.
struct ProbeJournal {
    std::vector<std::string> lines;
    ProbeJournal() { TestProbe::Journal = &lines; }
    ~ProbeJournal() { TestProbe::Journal = nullptr; }
};
