#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class Component;

// Component classes by the name templates and the dump use for them. A class
// registers itself from its source file: REGISTER_COMPONENT(SpinningCoin);
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static bool Register(std::string name, std::type_index type, Factory factory);
    // A new component of the named class, or nullptr when no class has that name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    // The registered name of the component's class (the C++ name when unregistered).
    static std::string NameOf(const Component& component);
    static std::vector<std::string> Names();
};

#define REGISTER_COMPONENT(Type)                                                        \
    [[maybe_unused]] static const bool Type##_registered = ComponentRegistry::Register( \
        #Type, std::type_index(typeid(Type)), [] { return std::make_unique<Type>(); })
