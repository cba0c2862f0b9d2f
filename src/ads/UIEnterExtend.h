#pragma once
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

class Texture;
class TextureView;

// The offer before a run: a picture and two choices, decline or take it for a video.
// The video box starts ticked when the plan grants it; while ticked there is no decline
// and the video button stands in the middle; unticked, the box goes for good and decline
// comes back on a side drawn at random. A failed video leaves the panel open, unticked;
// one that never answers leaves it as it was, to decline or ask again.
//
//   offer->Show(picture, [] { ... declined ... }, [] { ... watched ... });
class UIEnterExtend : public Behaviour {
public:
    using Action = std::function<void()>;

    Ref<Button> _ButtonBack;
    Ref<Button> _ButtonVideo;
    Ref<TextureView> _PictureView;
    Ref<Toggle> _Toggles;

    void Show(std::shared_ptr<const Texture> _texture, Action _enter, Action _ad);
    bool Ticked() const { return _Toggles && _Toggles->IsOn(); }

    void Awake() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    void setToggleState();
    void Decline();
    void Watch();
    void SetClickable(bool clickable);

    Vector3 leftVec{};
    Vector3 rightVec{};
    int _showing = 0;  // a video answer for an earlier showing does nothing
    Action _enter;
    Action _ad;
};
