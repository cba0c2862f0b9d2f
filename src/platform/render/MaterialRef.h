#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/FieldVisitor.h"
#include "platform/render/Material.h"

// A material-valued field: `MaterialRef Mat1;` described as v("Mat1", Mat1) and set in a
// template as "Mat1": "Velkarn/Material/Hit". Holds the material itself (shared with
// everyone who loaded that path, or a renderer's own instance).
class MaterialRef : public AssetSlot {
public:
    MaterialRef() = default;
    // A material made or copied at run time; its path is the one it was copied from.
    MaterialRef(std::shared_ptr<Material> material) : _material(std::move(material)) {}

    // The shared material at `path`; an empty ref, with the reason logged, when there is none.
    static MaterialRef Load(std::string_view path);

    const char* AssetKind() const override { return "material"; }
    const std::string& Path() const override;
    // Loads the shared material at `path`; an empty path clears the field.
    bool Assign(const std::string& path, std::string& error) override;

    Material* Get() const { return _material.get(); }
    const std::shared_ptr<Material>& Shared() const { return _material; }
    Material* operator->() const { return _material.get(); }
    explicit operator bool() const { return _material != nullptr; }
    // The same material object (not merely equal properties).
    bool operator==(const MaterialRef& other) const { return _material == other._material; }

private:
    // By view: a look loaded by name mid-run (a hit flash) makes no string.
    bool AssignView(std::string_view path, std::string& error);

    std::shared_ptr<Material> _material;
};
