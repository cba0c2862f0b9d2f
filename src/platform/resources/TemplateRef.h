#pragma once
#include <string>

#include "platform/core/FieldVisitor.h"

class Template;

namespace detail {
class TemplateRefAccess;
}

// A template-valued field: `TemplateRef Bullet;` described as v("Bullet", Bullet) and
// set in JSON as "Bullet": "Velkarn/BulletS/3". Instantiate(Bullet, ...) makes one.
// The template belongs to the running engine and lives as long as it does.
class TemplateRef : public AssetSlot {
public:
    TemplateRef() = default;

    const char* AssetKind() const override { return "template"; }
    const std::string& Path() const override { return _path; }
    // Loads the template (Resources::Load); an empty path clears the field.
    bool Assign(const std::string& path, std::string& error) override;

    const Template* Get() const { return _template; }
    explicit operator bool() const { return _template != nullptr; }
    void Reset();

private:
    friend class detail::TemplateRefAccess;
    std::string _path;
    const Template* _template = nullptr;
};
