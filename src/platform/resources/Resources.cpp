/*
 * Forwards each static call to the ResourceCache of whichever engine is current at that moment,
 * looked up again on every call, so nothing is kept here between calls. AddSource and RemoveSource
 * are the exception: they change the process-wide TemplateSources list and touch no engine.
 */
#include "platform/resources/Resources.h"

#include "platform/core/Engine.h"
#include "platform/resources/ResourceCache.h"

namespace {

ResourceCache& Cache() {
    return Engine::Current().GetSystem<ResourceCache>();
}

}  // namespace

void Resources::SetRoot(std::string assetsDir) {
    Cache().SetRoot(std::move(assetsDir));
}

const std::string& Resources::Root() {
    return Cache().Root();
}

const Template* Resources::Load(std::string_view path) {
    return Cache().Load(path);
}

const std::string& Resources::LastError() {
    return Cache().LastError();
}

bool Resources::Exists(std::string_view path) {
    return Cache().Exists(path);
}

std::vector<std::string> Resources::AllTemplatePaths() {
    return Cache().AllTemplatePaths();
}

std::vector<std::string> Resources::AllSceneNames() {
    return Cache().AllSceneNames();
}

void Resources::ClearCache() {
    Cache().Clear();
}

bool Resources::LoadSceneInto(Scene& scene, const std::string& name) {
    return Cache().LoadSceneInto(scene, name);
}

// An empty prefix or a null source registers nothing, and that result is not passed on.
void Resources::AddSource(std::string prefix, std::shared_ptr<const TemplateSource> source) {
    TemplateSources::Add(std::move(prefix), std::move(source));
}

void Resources::RemoveSource(std::string_view prefix) {
    TemplateSources::Remove(prefix);
}
