/*
 * Lays out a scrollable page of text between two bars and keeps the scroll position within the
 * text. Open builds the objects once. After that dragging, ScrollBy and Update all lead to Place,
 * which fits the text's height, limits the scroll and moves the text.
 */
#include "platform/host/overlay/HostPrivacyPanel.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/host/overlay/detail/OverlayUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr Color Page{0.1f, 0.12f, 0.16f, 1};
constexpr Color Bar{0.16f, 0.2f, 0.28f, 1};
constexpr Color CloseColor{0.25f, 0.55f, 0.9f, 1};
// The bar heights also size the view in Build, so the view always fills exactly the space between
// them.
constexpr float HeaderHeight = 220;
constexpr float FooterHeight = 260;
constexpr float SideMargin = 70;
constexpr int BodyFontSize = 46;

}  // namespace

HostPrivacyPanel& HostPrivacyPanel::Open(Transform& parent, const HostOverlayTexts& texts) {
    Image& page = detail::OverlayUi::Cover(parent, "HostPrivacy", Page, true);
    auto& panel = page.GetGameObject().AddComponent<HostPrivacyPanel>();
    panel.Build(texts);
    return panel;
}

// The view's size is relative to the page. On a page 1920 high it is 1920 - 480 = 1440 tall, and
// its centre is raised by (260 - 220) / 2 = 20, so it runs from 260 above the bottom to 220 below
// the top.
void HostPrivacyPanel::Build(const HostOverlayTexts& texts) {
    using detail::OverlayUi;
    Transform& root = GetTransform();
    // The view: between the bars. The text hangs from its top edge.
    _view = &OverlayUi::Rect(root, "HostPrivacyView", {0, 0}, {1, 1}, {0.5f, 0.5f},
                             {-2 * SideMargin, -(HeaderHeight + FooterHeight)},
                             {0, (FooterHeight - HeaderHeight) / 2});
    // Anchor and pivot sit on the top edge, so the text grows downwards and a positive y moves it
    // up. The height of 100 lasts only until Place sets the real one.
    _content = &OverlayUi::Rect(_view->GetTransform(), "HostPrivacyText", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100},
                                {0, 0});
    auto& text = _content->GetGameObject().AddComponent<Text>();
    text.text = texts.privacyBody;
    text.fontSize = BodyFontSize;
    text.lineSpacing = 1.2f;
    text.color = {0.92f, 0.93f, 0.95f, 1};
    text.verticalOverflow = Text::VerticalWrap::Overflow;
    text.raycastTarget = false;
    _text = &text;
    // Drawn after the text, so they cover what has scrolled past the view.
    Transform& header =
        OverlayUi::Rect(root, "HostPrivacyHeader", {0, 1}, {1, 1}, {0.5f, 1}, {0, HeaderHeight}, {0, 0})
            .GetTransform();
    header.GetGameObject().AddComponent<Image>().color = Bar;
    OverlayUi::Label(header, "HostPrivacyTitle", texts.privacyTitle, 72, 0, HeaderHeight);
    Transform& footer =
        OverlayUi::Rect(root, "HostPrivacyFooter", {0, 0}, {1, 0}, {0.5f, 0}, {0, FooterHeight}, {0, 0})
            .GetTransform();
    footer.GetGameObject().AddComponent<Image>().color = Bar;
    Button& close =
        OverlayUi::MakeButton(footer, "HostPrivacyClose", texts.close, CloseColor, {420, 150}, {0, 55});
    close.onClick.AddListener([this] {
        GetGameObject().SetActive(false);
        Destroy(GetGameObject());
    });
    // Comes last because Place does nothing until both the content and its text are set.
    Place();
}

float HostPrivacyPanel::MaxScroll() const {
    if (!_view || !_text) return 0;
    // A text 2000 high in a view of 1440 can scroll by 560; one that fits gives 0, not a negative
    // limit for the clamps.
    return std::max(0.0f, _text->PreferredHeight() - _view->Size().y);
}

void HostPrivacyPanel::ScrollBy(float canvasUnits) {
    _scroll = std::clamp(_scroll + canvasUnits, 0.0f, MaxScroll());
    Place();
}

void HostPrivacyPanel::OnDrag(PointerEventData& data) {
    Canvas* canvas = GetComponent<RectTransform>()->GetCanvas();
    // Turns the drag from screen pixels into canvas units: 30 pixels at a scale of 0.5 move the
    // text by 60.
    float scale = canvas ? canvas->RootCanvas().ScaleFactor() : 1;
    ScrollBy(data.delta.y / scale);  // a finger moving up pulls the text up
}

void HostPrivacyPanel::Update() {
    Place();  // the screen may have changed size, and the text's height with it
}

void HostPrivacyPanel::Place() {
    if (!_content || !_text) return;
    _content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _text->PreferredHeight());
    // Limited again here because a taller view or a shorter text lowers the maximum: a scroll of
    // 500 drops to 300 when only 300 is left.
    _scroll = std::clamp(_scroll, 0.0f, MaxScroll());
    _content->SetAnchoredPosition({0, _scroll});
}
