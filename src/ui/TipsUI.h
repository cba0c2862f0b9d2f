#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// A short message on screen: invisible when made, shown by Show for ShowSeconds, then
// gone. Its template has a canvas group on the root, the background as the first child
// and the text, sized by a content size fitter, inside it; the background is kept
// Padding larger than the text.
//
//   Instantiate("Velkarn/UI/TipsUI", canvas)->GetComponent<TipsUI>()->Show("金币不足");
class TipsUI : public Behaviour {
public:
    static constexpr float ShowSeconds = 2;
    static inline const Vector2 Padding{80, 40};

    void Show(const std::string& text);
    void Close();

    void Awake() override;
    void DescribeMethods(MethodTable& table) override;

private:
    Ref<Text> textUI;
    Ref<RectTransform> bgRect;
    Ref<ContentSizeFitter> csFitter;
    Ref<CanvasGroup> _group;
};
