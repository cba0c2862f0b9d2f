#pragma once
#include "platform/core/Behaviour.h"

// The home screen's offer and share buttons: they show while the home screen does, and
// call the reward dispatcher's OnRecommend (a character offered before the run) and
// OnShare (the last screenshot, to share).
class HomeOffers : public Behaviour {
public:
    void Start() override;
    void Update() override;
};
