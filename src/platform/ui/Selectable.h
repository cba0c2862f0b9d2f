#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/EventHandlers.h"

class CanvasSystem;
class Graphic;

// The base of the controls (Button, Toggle, Slider): whether it can be used, and how it
// looks while pressed or unusable. A control is usable when `interactable` is on and no
// canvas group above says otherwise. The look changes at once (taps are short; a fade
// would still be running when the finger is gone):
//   ColorTint: the target graphic's tint becomes normalColor, pressedColor or
//              disabledColor, times colorMultiplier;
//   Scale:     the object's scale is multiplied by pressedScale while pressed.
// The target graphic defaults to the graphic on the same object.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition : int { None = 0, ColorTint = 1, Scale = 2 };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float pressedScale = 0.9f;

    bool IsInteractable() const;
    // The pointer went down on it and is still over it.
    bool IsPressed() const { return _pointerDown && _pointerInside && IsInteractable(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void Awake() override;
    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyLook(); }
    void Describe(FieldVisitor& v) override;

protected:
    // Brings the look in line with the state; runs after every change the controls see,
    // and each frame for changes made from outside (interactable, canvas groups).
    void ApplyLook();

private:
    enum class Look { Normal, Pressed, Disabled };
    Look CurrentLook() const;
    void ShowScale(bool pressed);

    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _scaledDown = false;
    Vector3 _restScale{1, 1, 1};
    CanvasSystem* _system = nullptr;  // from Awake: the engine's, which outlives us
};
