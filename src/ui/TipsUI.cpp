/*
 * Shows one message and then destroys its own object. Awake finds the parts and hides the group;
 * Show fills in the text, makes the group visible, fits the background and schedules Close. Each
 * part is optional, and a missing one only drops its own step.
 */
#include "ui/TipsUI.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

REGISTER_COMPONENT(TipsUI);

void TipsUI::Awake() {
    textUI = GetGameObject().GetComponentInChildren<Text>(true);
    Transform& root = GetTransform();
    if (!root.Children().empty())
        bgRect = root.Children().front()->GetGameObject().GetComponent<RectTransform>();
    csFitter = GetGameObject().GetComponentInChildren<ContentSizeFitter>(true);
    _group = GetComponent<CanvasGroup>();
    if (CanvasGroup* group = _group.Get()) group->alpha = 0;
}

void TipsUI::Show(const std::string& text) {
    if (Text* label = textUI.Get()) label->text = text;
    if (CanvasGroup* group = _group.Get()) group->alpha = 1;
    if (ContentSizeFitter* fitter = csFitter.Get()) {
        // The layout is run at once because the text's size is read just below. A text of 200 x 50
        // gives a background of 280 x 90.
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
    // The fitter sizes the text; the background follows it, unless it is the text's own rect.
    RectTransform* bg = bgRect.Get();
    Text* label = textUI.Get();
    if (bg && label && &bg->GetGameObject() != &label->GetGameObject())
        if (auto* textRect = label->GetGameObject().GetComponent<RectTransform>())
            bg->SetSizeDelta(textRect->SizeDelta() + Padding);
    // The delayed call names Close by string, which must match the name in DescribeMethods.
    Invoke("Close", ShowSeconds);
}

void TipsUI::Close() {
    Destroy(GetGameObject());
}

void TipsUI::DescribeMethods(MethodTable& table) {
    table.Add("Close", &TipsUI::Close);
}
