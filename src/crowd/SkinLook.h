#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

class GameObject;

// Names the silhouette feature a character skin wears on top of its colour ("helmet",
// "cap", "hair", "cape", "horns", "headband" ...), so a skin reads at a glance inside a
// running crowd. The rig draws it (CharacterRig::wear, set by the same template); the
// skin screen's cells name it.
class SkinLook : public Behaviour {
public:
    std::string feature;

    // What a skin template dresses its stickman in.
    struct Look {
        Color skin = Color::Clear;  // the rig's colour field (clear: the kind's)
        int wear = -1;
        Color wearColor = Color::Clear;
        std::string feature;
    };
    // The template a stickman of character skin `skin` is made from.
    static std::string TemplatePath(int skin);
    // The look of the skin template at `path`; false, with the load error logged, when it
    // cannot be read.
    static bool Read(const std::string& path, Look& look);
    // Dresses a live stickman in `look` and changes nothing else of it: a crowd mid-run
    // keeps its places, its elites and its fight.
    static void Dress(const Look& look, GameObject& stickman);

    void Describe(FieldVisitor& v) override;
};
