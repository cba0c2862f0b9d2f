#include "ui/TouchCo.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Instantiate.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

REGISTER_COMPONENT(TouchCo);

void TouchCo::Awake() {
    mNum = 0;
    _laseTime = Time::GetTime();
    // Clear, not inactive: a hidden image would stop receiving presses.
    if (auto* image = GetComponent<Image>()) image->color = Color{0, 0, 0, 0};
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener([this] { TouchDown(); });
}

void TouchCo::TouchDown() {
    float now = Time::GetTime();
    if (now - _laseTime > QuickGap)
        mNum = 0;
    else
        mNum += 1;
    _laseTime = now;
    if (mNum != OpenAt) return;
    // Unset in the home screen's template, which cannot point outside itself: the
    // screen's own root canvas.
    if (!targetCanvas)
        if (auto* canvas = GetGameObject().GetComponentInParent<Canvas>())
            targetCanvas = &canvas->RootCanvas();
    Transform* parent = targetCanvas ? &targetCanvas->GetGameObject().GetTransform() : nullptr;
    if (GameObject* panel = Instantiate(aboutPanel, parent)) panel->SetActive(true);
}

void TouchCo::Describe(FieldVisitor& v) {
    v("aboutPanel", aboutPanel);
    v("targetCanvas", targetCanvas);
}

void TouchCo::DescribeMethods(MethodTable& table) {
    table.Add("TouchDown", &TouchCo::TouchDown);
}
