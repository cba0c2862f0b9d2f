#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/core/EngineSystem.h"

// The engine's animator controllers by resource path, each read once from
// <assets root>/<path>.controller; changing the assets root forgets them.
class ControllerLibrary : public EngineSystem {
public:
    // The controller, or nullptr with `error` set to the whole reason.
    std::shared_ptr<const AnimatorController> Load(std::string_view path, std::string& error);

private:
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
    std::string _root;
};
