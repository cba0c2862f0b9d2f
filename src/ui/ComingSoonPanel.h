#pragma once
#include "platform/core/Behaviour.h"

// A screen the home screen already opens whose feature is not in this build yet (the
// skins): it says so and its only button goes back home the way the real screen will
// close, so the camera leaves the skin view and the home screen rebuilds nothing.
//
//   "onClickMethods": ["OnClose"]
class ComingSoonPanel : public Behaviour {
public:
    void OnClose();

    void DescribeMethods(MethodTable& table) override;
};
