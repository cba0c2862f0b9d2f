#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class GameObject;

// Names the silhouette feature a character skin wears on top of its colour ("helmet",
// "cap", "hair", "cape", "horns", "headband" ...), so a skin reads at a glance inside a
// running crowd. The rig draws it (CharacterRig::wear, set by the same template); the
// skin screen's cells name it.
class SkinLook : public Behaviour {
public:
    std::string feature;

    // Dresses a live stickman as the skin template at `path` looks (its colour, its worn
    // piece and this name) and changes nothing else of it: a crowd mid-run keeps its
    // places, its elites and its fight. False, with the load error logged, when the
    // template cannot be read.
    static bool DressAs(const std::string& path, GameObject& stickman);

    void Describe(FieldVisitor& v) override;
};
