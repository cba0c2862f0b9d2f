#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class TextureView;

// The share panel: the last screenshot the plan took (SetCapture), a back button and a
// share button. Sharing has nothing behind it on this host (the plan's ShareVideo does
// nothing), so the share's completion never comes and only back closes the panel.
// Without a screenshot it does not open. Once shown, the store keeps "CaptureScreens" 1.
//
//   capture->Show([] { ... shared ... }, [] { ... back ... });
class CaptureScreens : public Behaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* StoreKey = "CaptureScreens";

    Ref<Button> _ButtonBack;
    Ref<Button> _ButtonVideo;
    Ref<TextureView> _PictureView;

    void Show(Action _action, Action _close);
    bool GetCaputreOnce() const;

    void Describe(FieldVisitor& v) override;
};
