/*
 * Finds the label in Awake and writes the chosen string in Start, so changing isChineseVersionID
 * later does not alter a label already set.
 */
#include "ui/CnTransfer.h"

#include "core/GameManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

REGISTER_COMPONENT(CnTransfer);

void CnTransfer::Awake() {
    languageText = GetComponent<Text>();
}

void CnTransfer::Start() {
    if (Text* label = languageText.Get()) label->text = GameManger::isChineseVersionID == 1 ? CnText : EnText;
}

void CnTransfer::Describe(FieldVisitor& v) {
    v("CnText", CnText);
    v("EnText", EnText);
}
