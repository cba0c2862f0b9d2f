#pragma once
#include "platform/core/Behaviour.h"
#include "platform/host/overlay/HostOverlayTexts.h"
#include "platform/ui/EventHandlers.h"

class RectTransform;
class Text;

// The privacy page: a title bar, the text (dragged up and down to scroll, held between
// its first and last line), and a close button. The bars are drawn over the text, so
// what scrolls out of the view goes under them. Objects: HostPrivacy (the page; takes
// every tap and drag), HostPrivacyText, HostPrivacyClose.
class HostPrivacyPanel : public Behaviour, public IDragHandler {
public:
    static HostPrivacyPanel& Open(Transform& parent, const HostOverlayTexts& texts);

    // Canvas units the text is moved up by; 0 shows its start.
    float Scroll() const { return _scroll; }
    float MaxScroll() const;
    void ScrollBy(float canvasUnits);

    void OnDrag(PointerEventData& data) override;
    void Update() override;

private:
    void Build(const HostOverlayTexts& texts);
    void Place();

    Ref<RectTransform> _view;
    Ref<RectTransform> _content;
    Ref<Text> _text;
    float _scroll = 0;
};
