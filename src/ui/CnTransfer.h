#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// A label in the game's own language choice (GameManger::isChineseVersionID): CnText when
// it is 1, EnText otherwise. Chosen once, before the label's first frame.
class CnTransfer : public Behaviour {
public:
    std::string CnText;
    std::string EnText;

    void Awake() override;
    void Start() override;
    void Describe(FieldVisitor& v) override;

private:
    Ref<Text> languageText;
};
