/*
 * Reads the kinds table from JSON into groups and kinds, and answers lookups by name. Load turns a
 * file into parsed JSON and hands it to Parse, which builds one EntryReader per entry so that each
 * problem is thrown as a TemplateSourceError naming the file and the entry. Groups are read before
 * kinds, because a kind is checked against the group it goes under. The first problem ends the
 * reading, so a caller gets a whole table or an exception.
 */
#include "level/LevelKinds.h"

#include <fstream>
#include <sstream>

#include "platform/resources/JsonDepth.h"
#include "platform/resources/TemplateSource.h"

namespace {

using json = nlohmann::json;

// Arg rejects a type that is not listed here, so a new argument type has to be added to this list
// before a table can use it.
constexpr std::string_view ArgTypes[] = {"int", "float", "string", "bool", "word", "dir", "lanes"};

// Checks and reads the members of one table entry, holding the entry's description for error
// messages.
class EntryReader {
public:
    // Keeps a reference to `file`, so that string must outlive the reader; `where` is copied in
    // because callers build it as a temporary.
    EntryReader(const std::string& file, std::string where) : _file(file), _where(std::move(where)) {}

    // With the file "kinds.json" and the place "kind 'coin'", the message reads: kinds.json: kind
    // 'coin': unknown key "colour".
    [[noreturn]] void Fail(const std::string& problem) const {
        throw TemplateSourceError(_file + ": " + _where + ": " + problem);
    }

    // Call this before the other readers: it establishes that the entry is an object, and it turns
    // a misspelt optional key into an error where the readers would just see it as absent.
    void Keys(const json& entry, std::initializer_list<std::string_view> keys) const {
        if (!entry.is_object()) Fail("expected an object, got " + entry.dump());
        for (const auto& [key, value] : entry.items()) {
            bool known = false;
            for (std::string_view allowed : keys) known = known || allowed == key;
            if (!known) Fail("unknown key \"" + key + "\"");
        }
    }

    // An absent optional key gives the empty string, which the table uses for "not set".
    std::string Text(const json& entry, const char* key, bool required = false) const {
        auto found = entry.find(key);
        if (found == entry.end()) {
            if (required) Fail(std::string("needs \"") + key + "\"");
            return {};
        }
        if (!found->is_string()) Fail(std::string("\"") + key + "\" must be a string, got " + found->dump());
        return found->get<std::string>();
    }

    bool Flag(const json& entry, const char* key) const {
        auto found = entry.find(key);
        if (found == entry.end()) return false;
        if (!found->is_boolean()) Fail(std::string("\"") + key + "\" must be true or false");
        return found->get<bool>();
    }

    float Distance(const json& entry, const char* key) const {
        auto found = entry.find(key);
        if (found == entry.end()) return 0;
        // The number test comes first, since get<float>() throws the JSON library's own exception
        // on a string or an object.
        if (!found->is_number() || found->get<float>() < 0)
            Fail(std::string("\"") + key + "\" must be a distance of 0 or more, got " + found->dump());
        return found->get<float>();
    }

    KindArg Arg(const json& entry) const {
        Keys(entry, {"name", "type", "values", "default"});
        KindArg arg{Text(entry, "name", true), Text(entry, "type", true), {}, false, {}};
        bool known = false;
        for (std::string_view type : ArgTypes) known = known || type == arg.type;
        if (!known) Fail("argument " + arg.name + ": unknown type \"" + arg.type + "\"");
        if (auto values = entry.find("values"); values != entry.end()) {
            if (!values->is_object()) Fail("argument " + arg.name + ": \"values\" maps words to values");
            for (const auto& [word, value] : values->items()) arg.values[word] = value;
        }
        if (arg.type == "word" && arg.values.empty())
            Fail("argument " + arg.name + ": a word needs \"values\"");
        // The presence of the key is what makes an argument optional, so even an empty string
        // counts as a default.
        if (entry.contains("default")) {
            arg.optional = true;
            const json& fallback = entry["default"];
            // The fallback is kept as text, like a word written in a track: 5 becomes "5" and true
            // becomes "true", while a string is taken without its quotes.
            arg.fallback = fallback.is_string() ? fallback.get<std::string>() : fallback.dump();
        }
        return arg;
    }

    std::vector<KindField> Fields(const json& entry, const char* key) const {
        std::vector<KindField> fields;
        auto list = entry.find(key);
        if (list == entry.end()) return fields;
        if (!list->is_array()) Fail(std::string("\"") + key + "\" must be a list");
        for (const json& field : *list) {
            Keys(field, {"object", "component", "field", "value"});
            // Only presence is checked, because the value may be of whatever JSON type the field
            // takes.
            if (!field.contains("value")) Fail(std::string("an entry of \"") + key + "\" needs \"value\"");
            fields.push_back({Text(field, "object"), Text(field, "component", true),
                              Text(field, "field", true), field["value"]});
        }
        return fields;
    }

private:
    const std::string& _file;
    std::string _where;
};

}  // namespace

LevelKinds LevelKinds::Load(const std::string& file, const std::string& shownFile) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw TemplateSourceError(shownFile + ": cannot be read (the kinds table of the level tracks)");
    std::ostringstream text;
    text << in.rdbuf();
    // The nesting check works on the raw text, before the parser builds anything from it; a
    // non-empty result is the error message itself.
    if (std::string deep = JsonDepth::Problem(text.str(), shownFile); !deep.empty())
        throw TemplateSourceError(deep);
    // With exceptions switched off, bad syntax yields a discarded value, which is then reported as
    // a TemplateSourceError like the other failures.
    json parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) throw TemplateSourceError(shownFile + ": is not valid JSON");
    return Parse(parsed, shownFile);
}

// The parameter `json` hides the type alias of the same name inside this function.
LevelKinds LevelKinds::Parse(const json& json, const std::string& shownFile) {
    EntryReader top(shownFile, "the table");
    top.Keys(json, {"groups", "kinds", "//"});
    LevelKinds table;
    if (auto groups = json.find("groups"); groups != json.end() && groups->is_object()) {
        for (const auto& [name, entry] : groups->items()) {
            EntryReader reader(shownFile, "group '" + name + "'");
            reader.Keys(entry, {"template", "wire", "lazy", "//"});
            table._groups.push_back({name, reader.Text(entry, "template"), reader.Text(entry, "wire"),
                                     reader.Flag(entry, "lazy")});
        }
    }
    auto kinds = json.find("kinds");
    if (kinds == json.end() || !kinds->is_object()) top.Fail("needs \"kinds\", an object of kinds by name");
    // The library's objects iterate in key order, so kinds are stored sorted by name and not in
    // the order of the file.
    for (const auto& [name, entry] : kinds->items()) {
        EntryReader reader(shownFile, "kind '" + name + "'");
        reader.Keys(entry, {"template", "name", "under", "wire", "wireObject", "required", "args", "set",
                            "append", "clearAfterTurn", "//"});
        LevelKind kind;
        kind.name = name;
        kind.templatePath = reader.Text(entry, "template", true);
        kind.objectName = reader.Text(entry, "name");
        kind.under = reader.Text(entry, "under");
        kind.wire = reader.Text(entry, "wire");
        kind.wireObject = reader.Text(entry, "wireObject");
        kind.required = reader.Flag(entry, "required");
        kind.clearAfterTurn = reader.Distance(entry, "clearAfterTurn");
        if (auto args = entry.find("args"); args != entry.end()) {
            if (!args->is_array()) reader.Fail("\"args\" must be a list");
            for (const auto& arg : *args) kind.args.push_back(reader.Arg(arg));
        }
        kind.set = reader.Fields(entry, "set");
        kind.append = reader.Fields(entry, "append");
        // Needs the groups already loaded; an empty `under` means the kind belongs to no group and
        // passes.
        if (!kind.under.empty() && !table.Group(kind.under))
            reader.Fail("goes under the group '" + kind.under + "', which the table does not have");
        // Group() cannot return null here: an empty `under` short-circuits, and an unknown one has
        // already failed above.
        if (!kind.append.empty() && (kind.under.empty() || table.Group(kind.under)->templatePath.empty()))
            reader.Fail("\"append\" needs a group made from a template (\"under\")");
        table._kinds.push_back(std::move(kind));
    }
    return table;
}

// Returns null for an unknown name. The pointer refers into the table's own vector, so it must not
// outlive the table.
const LevelKind* LevelKinds::Find(std::string_view name) const {
    for (const LevelKind& kind : _kinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

// Parse also calls this on the half-built table, which works because the groups are complete by
// then.
const LevelGroup* LevelKinds::Group(std::string_view name) const {
    for (const LevelGroup& group : _groups)
        if (group.name == name) return &group;
    return nullptr;
}

// Joins the names with commas, as in "coin, gate"; an empty table gives an empty string.
std::string LevelKinds::KindNames() const {
    std::string names;
    for (const LevelKind& kind : _kinds) names += (names.empty() ? "" : ", ") + kind.name;
    return names;
}
