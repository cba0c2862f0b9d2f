#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Names the silhouette feature a character skin wears on top of its colour ("helmet",
// "cap", "hair", "cape", "horns", "headband" ...), so a skin reads at a glance inside a
// running crowd. Only the skin screen's cell pictures draw it yet: the character rig has no
// parts for it, and takes this name once it has.
class SkinLook : public Behaviour {
public:
    std::string feature;

    void Describe(FieldVisitor& v) override;
};
