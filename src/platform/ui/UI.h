#pragma once
// The UI and input at a glance. Everything here is part of the scene: UI objects are game
// objects with a RectTransform under a Canvas, made from templates or in code.
//
//   GameObject& canvasObject = scene.CreateObject("Canvas");
//   canvasObject.AddComponent<Canvas>();                 // covers the screen, 1080 x 1920 reference
//   GameObject& go = scene.CreateObject("Start", &canvasObject.GetTransform());
//   auto& rect = go.AddComponent<RectTransform>();
//   rect.SetAnchorMin({0.5f, 0}); rect.SetAnchorMax({0.5f, 0}); rect.SetPivot({0.5f, 0});
//   rect.SetSizeDelta({400, 150}); rect.SetAnchoredPosition({0, 200});   // 200 above the bottom
//   go.AddComponent<Image>().sprite = SpriteRef::Load("rounded");
//   go.AddComponent<Button>().onClick.AddListener([] { ... });
//
// Space: a root canvas sits at the screen's centre scaled by its ScaleFactor(), so world
// positions under it are screen pixels from the lower-left corner, and local positions
// are canvas units. The Transform holds where an object is (tweens move it); the
// RectTransform adds anchors, pivot and size and keeps anchoredPosition when the parent's
// rect changes (RectTransform.h).
//
// Components and their template fields (C++ names; enums as the numbers listed):
//   Canvas             sortingOrder, overrideSorting, scaleWithScreenSize, referenceResolution,
//                      matchWidthOrHeight (0 = match width, our choice), scaleFactor
//   RectTransform      anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot
//   CanvasGroup        alpha, interactable, blocksRaycasts, ignoreParentGroups
//   Image              sprite, color, raycastTarget, type (0 simple, 1 sliced, 3 filled),
//                      fillMethod (0 horizontal, 1 vertical, 2 radial90, 3 radial180, 4 radial360),
//                      fillOrigin, fillAmount (0..1), fillClockwise, preserveAspect
//   Text               text, fontSize, fontStyle, alignment (0..8: upper left .. lower right),
//                      lineSpacing, horizontalOverflow (0 wrap, 1 overflow),
//                      verticalOverflow (0 truncate, 1 overflow), bestFit, resizeTextMinSize,
//                      resizeTextMaxSize, color, raycastTarget
//   Button             onClickTargets, onClickMethods, + the selectable fields:
//                      interactable, transition (0 none, 1 colour tint, 2 scale), targetGraphic,
//                      normalColor, pressedColor, disabledColor, colorMultiplier, pressedScale
//   Toggle             isOn, graphic, group + selectable fields;   ToggleGroup  allowSwitchOff
//   Slider             minValue, maxValue, wholeNumbers, value, direction, fillRect, handleRect
//   ContentSizeFitter  horizontalFit, verticalFit (0 unconstrained, 1 min, 2 preferred)
//   BoxCollider2D      size, offset, isTrigger;  CircleCollider2D  radius, offset, isTrigger
//   Rigidbody2D        simulated
//
// Sprites: SpriteRef fields name a built-in shape ("white", "rounded", "circle",
// "triangle") or a file <assets>/<path>.sprite (Sprite.h). Text measures through
// TextMetrics (a built-in estimate until the font back end installs its own).
//
// Pointer and keys:
//   class AboutMove : public Behaviour, public IDragHandler, public IEndDragHandler {
//       void OnDrag(PointerEventData& e) override { float dx = e.delta.x; ... }   // screen pixels
//   };
//   Input::GetMouseButton(0), Input::MousePosition(), Input::GetKeyDown("Escape")
//   Input::FeedPointerDown({x, y}) ... (front end); UiAutomation::Click("Start", error) (script)
// The EventSystem (input phase) raycasts top-most first and sends the EventHandlers.h
// events; a click is a press and release on one target within 10 pixels.
//
// 2D triggers: Collider2D + Rigidbody2D on UI objects; after each fixed step both objects
// get OnTriggerEnter2D(Collider2D&) / OnTriggerExit2D (Physics2DSystem).
//
// World to canvas: UIUtility::WorldToScreenPoint(camera, world), then
// UIUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, local).
// UI tweens: UiTweens::Fade(group, 1, 0.3f), FillAmount, AnchorPos, ColorTo, SizeDelta.
// Drawing: CanvasSystem::DrawList() after each render phase (UiDrawList.h) for the back end.
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/BuiltinTextMetrics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/CircleCollider2D.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputState.h"
#include "platform/ui/Physics2DSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Rigidbody2D.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/SpriteRef.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIUtility.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiTweens.h"
