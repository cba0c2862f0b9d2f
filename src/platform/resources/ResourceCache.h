#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Transform.h"
#include "platform/resources/Template.h"
#include "platform/resources/detail/ComponentSchema.h"

class Scene;

// The engine's loaded templates, by resource path, and where they come from. It is an
// engine system so that each engine (each test) starts with an empty cache and no
// root; Resources is the static face game code uses. A loaded template stays at the
// same address for the life of the engine, even across SetRoot and Clear.
class ResourceCache : public EngineSystem {
public:
    ResourceCache();
    ~ResourceCache() override;

    void SetRoot(std::string assetsDir);
    const std::string& Root() const { return _root; }

    const Template* Load(std::string_view path);
    const Template* Find(std::string_view path) const;
    bool Exists(std::string_view path) const;
    std::vector<std::string> AllTemplatePaths() const;
    std::vector<std::string> AllSceneNames() const;
    bool LoadSceneInto(Scene& scene, const std::string& name);
    // Forget what was loaded (the files changed); templates already handed out stay valid.
    void Clear();

    const std::string& LastError() const { return _lastError; }

    // For the loader.
    const detail::ComponentSchema* Schema(std::string_view type);
    Transform& TransformPrototype() { return _transformPrototype; }
    void Adopt(std::unique_ptr<Template> loaded);

private:
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    bool Fail(std::string message);
    void BuildScene(Scene& scene, const detail::Recipe& recipe);

    std::string _root;
    std::string _lastError;
    std::unordered_map<std::string, std::unique_ptr<Template>, PathHash, std::equal_to<>> _templates;
    std::vector<std::unique_ptr<Template>> _retired;
    std::map<std::string, std::unique_ptr<detail::ComponentSchema>, std::less<>> _schemas;
    Transform _transformPrototype;  // what a Ref<Transform> field is checked against
    bool _loading = false;
};
