#pragma once
#include "platform/core/Behaviour.h"

// Batches the static scenery under its object when it is activated, and again 5 s after
// its start, to pick up scenery placed after the first pass.
class hebingceshi : public Behaviour {
public:
    static constexpr float AgainAfterSeconds = 5;

    void OnEnable() override;
    void Start() override;
    void invepochuli();
    void DescribeMethods(MethodTable& table) override;
};
