#pragma once
#include "platform/core/Behaviour.h"

// Sizes its object's rect to what the graphics on the same object want: their preferred
// size (a text's lines, a sprite's own size) or their minimum. Runs in every render
// phase; SetLayoutHorizontal / SetLayoutVertical apply it at once (horizontal first: a
// wrapped text's height depends on its width). Fields: horizontalFit, verticalFit
// (0 unconstrained, 1 min size, 2 preferred size).
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode : int { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() { Fit(0); }
    void SetLayoutVertical() { Fit(1); }

    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    void Fit(int axis);
};
