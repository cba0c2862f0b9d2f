#pragma once
// Templates, scenes and instantiation at a glance.
//
//   Resources::SetRoot("/path/to/assets");                  // once the engine exists
//   const Template* coin = Resources::Load("Velkarn/Prop/Coin");   // <root>/Velkarn/Prop/Coin.json
//   GameObject* go = Instantiate(*coin, position, rotation); // world pose; Awake after the whole tree
//   Instantiate("Velkarn/BulletS/3", parentTransform);      // load + instantiate, local to the parent
//   GameObject* copy = Instantiate(*liveObject, parent);     // clone: inner refs point into the copy
//   TemplateRef Bullet;   // a template field: v("Bullet", Bullet); JSON "Bullet": "Velkarn/BulletS/3"
//   engine.SetSceneLoader(Resources::LoadSceneInto);         // scenes: <root>/Scenes/<name>.json
//   FieldsToJson(component); ObjectToJson(object, true);     // fields as the state dump shows them
//   REGISTER_TEMPLATE_SOURCE("Game/Level/", TrackSource);   // paths with no .json made by code
//
// Template sources (TemplateSource.h) make the templates of a prefix from files of their
// own when <root>/<path>.json does not exist: the JSON they return is checked and cached
// exactly like a file, and its errors name the source file and line instead.
//
// A template is checked completely when it is loaded (component types, field names and
// kinds, ref paths and types, nested templates), so instantiating never fails on data.
// A bad file is never a crash and never a silent default: Load returns nullptr and logs
// one line naming the file and the value, e.g.
//   .../Coin.json: children[1].components[0] (SpinningCoin).Gold: expected an integer, got "five"
// and LastError() gives that line back.
//
// The cache and the root belong to the current engine (its ResourceCache system): a new
// engine starts empty and without a root, so nothing leaks from one engine (or test) to
// the next. Templates stay at one address for the engine's life, even across SetRoot.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/FieldJson.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Template.h"
#include "platform/resources/TemplateRef.h"
#include "platform/resources/TemplateSources.h"

class Scene;

class Resources {
public:
    // The folder resource paths are relative to; changing it forgets what was loaded.
    static void SetRoot(std::string assetsDir);
    static const std::string& Root();

    // The template at `path` ("Velkarn/BulletS/3", no ".json"), the same pointer every
    // time; nullptr, with one logged error line, when it is missing or bad. Paths stay
    // inside the root: no "..", no absolute paths, no backslashes.
    static const Template* Load(std::string_view path);
    // The error of the last Load or LoadSceneInto, empty when it succeeded.
    static const std::string& LastError();

    // A .json under the root, or a path a template source makes.
    static bool Exists(std::string_view path);
    // Every template under the root (every .json outside Scenes/) and every path the
    // template sources make, sorted.
    static std::vector<std::string> AllTemplatePaths();
    // Every scene under <root>/Scenes, sorted.
    static std::vector<std::string> AllSceneNames();
    // Drops the cache so the next Load reads the files again; loaded templates stay valid.
    static void ClearCache();

    // Process-wide, like REGISTER_TEMPLATE_SOURCE: `source` makes the paths under `prefix`
    // that have no .json file. RemoveSource takes it away again (tests).
    static void AddSource(std::string prefix, std::shared_ptr<const TemplateSource> source);
    static void RemoveSource(std::string_view prefix);

    // Builds the objects of <root>/Scenes/<name>.json into `scene`. A bad file builds
    // nothing and returns false (logged). A root marked "persistent" survives later
    // scene loads, and is not made a second time when its scene is loaded again.
    static bool LoadSceneInto(Scene& scene, const std::string& name);
};
