#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class Behaviour;

// The methods a behaviour lets others call by name: delayed calls (Invoke) and
// messages (SendMessage). Each class fills its table once, in DescribeMethods.
class MethodTable {
public:
    using Call = std::function<void(Behaviour&, const std::string&)>;

    template <typename T>
    void Add(std::string name, void (T::*method)()) {
        // Adding a name again replaces the earlier entry. The cast is unchecked, so the table must
        // only be used with behaviours that are a T.
        _calls[std::move(name)] = [method](Behaviour& self, const std::string&) {
            (static_cast<T&>(self).*method)();
        };
    }
    template <typename T>
    void Add(std::string name, void (T::*method)(const std::string&)) {
        _calls[std::move(name)] = [method](Behaviour& self, const std::string& text) {
            (static_cast<T&>(self).*method)(text);
        };
    }
    template <typename T>
    void Add(std::string name, void (T::*method)(std::string)) {
        _calls[std::move(name)] = [method](Behaviour& self, const std::string& text) {
            (static_cast<T&>(self).*method)(text);
        };
    }

    const Call* Find(std::string_view name) const {
        auto it = _calls.find(name);
        return it == _calls.end() ? nullptr : &it->second;
    }
    bool Empty() const { return _calls.empty(); }

private:
    // Looked up by view: a delayed call by name makes no string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Call, NameHash, std::equal_to<>> _calls;
};
