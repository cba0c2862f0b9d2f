#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// The kinds table (content/levels/kinds.json): what each item kind of a track places and
// how its words become field values, and the level's groups that items go under. Adding
// a kind of thing to the tracks is a table entry and a template, never code.
struct KindArg {
    std::string name;
    std::string type;  // "int", "float", "string", "bool", "word", "dir" or "lanes" (the rest)
    std::map<std::string, nlohmann::json> values;  // "word": the words allowed and what each means
    bool optional = false;
    std::string fallback;  // the word used when an optional argument is left out
};

// One field a kind sets: on the object at `object` ("" the instance's root, "Board/Label"
// inside it), component, field, and the value with "$arg" / "{arg}" substituted.
struct KindField {
    std::string object;
    std::string component;
    std::string field;
    nlohmann::json value;
};

struct LevelKind {
    std::string name;
    std::string templatePath;  // may hold "{arg}" (a pickup's weapon number)
    std::string objectName;    // the instance's name, "{arg}" substituted; empty keeps the template's
    std::string under;         // the group it goes under
    std::string wire;          // the LevelManger field that refers to it (one per level)
    std::string wireObject;    // what the field refers to inside the instance ("" its root)
    bool required = false;     // every level must place one
    float clearAfterTurn = 0;  // road it needs behind it after a turn (its walls reach back)
    std::vector<KindArg> args;
    std::vector<KindField> set;
    std::vector<KindField> append;  // one list entry per item on the group's template instance
};

struct LevelGroup {
    std::string name;
    std::string templatePath;  // empty: a plain object
    std::string wire;
    bool lazy = false;  // made only when an item goes under it
};

class LevelKinds {
public:
    // Reads the table; throws TemplateSourceError naming the file and the entry.
    static LevelKinds Load(const std::string& file, const std::string& shownFile);
    static LevelKinds Parse(const nlohmann::json& json, const std::string& shownFile);

    const LevelKind* Find(std::string_view name) const;
    const LevelGroup* Group(std::string_view name) const;
    const std::vector<LevelGroup>& Groups() const { return _groups; }
    const std::vector<LevelKind>& Kinds() const { return _kinds; }
    std::string KindNames() const;

private:
    std::vector<LevelGroup> _groups;
    std::vector<LevelKind> _kinds;
};
