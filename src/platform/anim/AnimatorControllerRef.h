#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/core/FieldVisitor.h"

// A controller-valued field: "controller": "Velkarn/Anim/Stickman" in a template.
class AnimatorControllerRef : public AssetSlot {
public:
    AnimatorControllerRef() = default;
    AnimatorControllerRef(std::shared_ptr<const AnimatorController> controller)
        : _controller(std::move(controller)) {}

    const char* AssetKind() const override { return "animatorController"; }
    const std::string& Path() const override;
    // Loads the controller at `path`; an empty path clears the field.
    bool Assign(const std::string& path, std::string& error) override;

    const AnimatorController* Get() const { return _controller.get(); }
    explicit operator bool() const { return _controller != nullptr; }

private:
    std::shared_ptr<const AnimatorController> _controller;
};
