#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Text.h"

// A label in the game's own language choice (GameManger::isChineseVersionID): CnText when
// it is 1, EnText otherwise. The label is a UI Text or, for signs in the level, a
// WorldText on the same object. Chosen when the label is made, so its first frame already
// reads in the language (a template's own text is only a placeholder), and again before
// its first frame, for a label made before the game controller knew the language.
class CnTransfer : public Behaviour {
public:
    std::string CnText;
    std::string EnText;

    void Awake() override;
    void Start() override;
    void Describe(FieldVisitor& v) override;

private:
    void Choose();

    Ref<Text> languageText;
    Ref<WorldText> worldText;
};
