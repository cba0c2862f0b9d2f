/*
 * Maps class names to factories and C++ types back to names, in one shared registry. Register
 * fills both maps, and the look-ups then read whichever goes their way. A type registered under
 * two names can be created by either, but NameOf gives the later one.
 */
#include "platform/core/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/log/Log.h"

namespace {

struct Registry {
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, ComponentRegistry::Factory, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> names;
};

// Filled by static initialisers before main; read-only afterwards.
Registry& Instance() {
    // Built on first use, so registrations work whatever order the source files' static
    // initialisers run in.
    static Registry registry;
    return registry;
}

}  // namespace

bool ComponentRegistry::Register(std::string name, std::type_index type, Factory factory) {
    Registry& r = Instance();
    if (r.byName.count(name)) {
        Log::Error("two component classes registered under the name " + name);
        return false;
    }
    // Copies the name, so it must come before the next line moves it away.
    r.names[type] = name;
    r.byName.emplace(std::move(name), std::move(factory));
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    Registry& r = Instance();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) {
    return Instance().byName.find(name) != Instance().byName.end();
}

std::string ComponentRegistry::NameOf(const Component& component) {
    Registry& r = Instance();
    auto it = r.names.find(std::type_index(typeid(component)));
    return it == r.names.end() ? typeid(component).name() : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Instance().byName) names.push_back(name);
    return names;
}
