#pragma once
// What a behaviour implements to hear the pointer. The event system finds handlers by
// these interfaces: on the object hit, else on the nearest parent that has one (so a
// press on a button's label reaches the button). Every handler on that object is told.
//
//   class AboutMove : public Behaviour, public IDragHandler, public IEndDragHandler { ... };
//
// Order of one tap: PointerDown, PointerUp, PointerClick. Of a drag: PointerDown,
// BeginDrag once the pointer has moved EventSystem::pixelDragThreshold pixels, Drag on
// every input frame it moves, then PointerUp, Drop (on what is under the pointer) and
// EndDrag. A press that moved that far is no click.
#include "platform/ui/PointerEventData.h"

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Told at the press, before any drag: the place to clear useDragThreshold.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
