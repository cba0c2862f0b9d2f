#pragma once
#include <nlohmann/json.hpp>

class Component;
class GameObject;

// The state dump's view of live objects, in the template format where one exists:
// numbers, strings, vectors as arrays, quaternions as Euler degrees, colours as
// "#RRGGBBAA" (or [r, g, b, a] when finer than hex). A reference reads as its target's path from the root of
// its tree
// ("Coin/Board/Label"), with the class for a component ("Coin/Board/Label (WorldText)"),
// or null; a resource as its path, or null.

// {"Gold": 5, "Label": "Coin/Board/Label (WorldText)", ...}: every field Describe lists.
nlohmann::json FieldsToJson(Component& component);

// {"name", "tag", "layer", "active", "transform", "components": [{"type": ..., fields}],
//  "children": [...] when recursive}.
nlohmann::json ObjectToJson(GameObject& object, bool recursive);
