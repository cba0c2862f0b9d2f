/*
 * Writes one of two stored strings into whichever label component sits on the same object. Awake
 * has to find the components before choosing; Start chooses again, as the language flag may have
 * changed since.
 */
#include "ui/CnTransfer.h"

#include "core/GameManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

REGISTER_COMPONENT(CnTransfer);

void CnTransfer::Awake() {
    languageText = GetComponent<Text>();
    worldText = GetComponent<WorldText>();
    Choose();
}

void CnTransfer::Start() {
    Choose();
}

void CnTransfer::Choose() {
    const std::string& chosen = GameManger::isChineseVersionID == 1 ? CnText : EnText;
    if (Text* label = languageText.Get()) label->text = chosen;
    if (WorldText* sign = worldText.Get()) sign->SetText(chosen);
}

void CnTransfer::Describe(FieldVisitor& v) {
    v("CnText", CnText);
    v("EnText", EnText);
}
