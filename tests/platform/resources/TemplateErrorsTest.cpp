/*
 * Checks that a bad template or resource path is refused with one log line that says where the
 * fault lies and what was expected. Cases() holds a table of small broken templates; one test
 * writes each into a fresh assets root, loads Test/Bad and looks for the expected text in the
 * error. The other tests cover a missing file, paths that are malformed or lead out of the root,
 * and an engine with no root set.
 */
#include <gtest/gtest.h>

#include <map>

#include "TempAssets.h"
#include "TestComponents.h"

namespace {

// One broken template and the error it must give. Cases() fills these fields by position, so their
// order here must match the order in the table.
struct BadCase {
    // Put into the trace of each failure, so a failing entry can be found in the table.
    const char* name;
    // A map because a case may need several files: the cycle through another template has both
    // Test/Bad and Test/Loop. The order in which they are written does not matter, since nothing
    // is loaded until all of them exist.
    std::map<std::string, std::string> files;  // resource path -> JSON; "Test/Bad" is loaded
    // Searched for inside the error, not compared with the whole of it, so an entry can give just
    // the part it is about, such as "Count: expected an integer, got 3000000000".
    std::string expected;                      // $ROOT stands for the assets root
};

// Puts the real folder into an expected text, which is needed because each temporary root has a
// new name. With the root /tmp/a, "$ROOT/Test/Bad.json: x" becomes "/tmp/a/Test/Bad.json: x". The
// text is taken by value, so the table entry is unchanged.
std::string WithRoot(std::string text, const std::string& root) {
    // Replaces each occurrence, as an error inside a nested template names two files. The 5 is the
    // length of "$ROOT" and must change with it. Each search starts again at the front, so the
    // loop ends only if the root does not contain that marker itself.
    for (size_t at; (at = text.find("$ROOT")) != std::string::npos;) text.replace(at, 5, root);
    return text;
}

// A complete and valid template for the override cases, so the error comes from the override and
// not from this file. Those cases depend on its content: there is no object called Nope, no
// TestKinds on the root, and Sparks has a TestLink, which has no Count field.
const std::string Burst =
    R"({"components": [{"type": "TestLink"}], "children": [{"name": "Sparks", "components": [{"type": "TestLink"}]}]})";

// Not a whole JSON text but one member of an object: a case puts it after an opening part that
// ends in a comma and then adds the closing brace. The reference cases need Board to have a
// TestProbe and no TestLink, and the misspelt "Board/Lable" needs a Label that it narrowly misses.
const std::string CoinTree = R"("children": [{"name": "Board", "components": [{"type": "TestProbe"}],
                                             "children": [{"name": "Label"}]}])";

// Covers field values first, then component types and unknown keys, layers and names, JSON syntax,
// references, nested templates with their overrides, and finally template fields and paths. A new
// entry should hold a single fault, because the load must give exactly one error line. The file to
// load has to be called Test/Bad, and other files may have any path the case refers to. A nested
// fault is reported from the outside in: the place in Test/Bad comes first, then the inner file
// and the place within it.
std::vector<BadCase> Cases() {
    return {
        {"string for an int",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Count": "five"}]})"}},
         R"($ROOT/Test/Bad.json: components[0] (TestKinds).Count: expected an integer, got "five")"},
        {"fraction for an int",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Count": 2.5}]})"}},
         "components[0] (TestKinds).Count: expected an integer, got 2.5"},
        {"int out of range",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Count": 3000000000}]})"}},
         "Count: expected an integer, got 3000000000"},
        {"deep field path",
         {{"Test/Bad", R"({"children": [{"name": "A"}, {"name": "B", "components": [{"type": "TestLink"},
                                        {"type": "TestKinds", "Flag": 1}]}]})"}},
         "$ROOT/Test/Bad.json: children[1].components[1] (TestKinds).Flag: expected true or false, got 1"},
        {"number for a string",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Label": 3}]})"}},
         "(TestKinds).Label: expected a string, got 3"},
        {"vector of the wrong size",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Offset": [1, 2]}]})"}},
         "(TestKinds).Offset: expected [x, y, z], got [1,2]"},
        {"vector of strings",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Size": ["1", "2"]}]})"}},
         "(TestKinds).Size: expected [x, y], got [\"1\",\"2\"]"},
        {"bad colour",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Tint": "#GG0000"}]})"}},
         "(TestKinds).Tint: expected a colour"},
        {"scalar for a list",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Counts": 3}]})"}},
         "(TestKinds).Counts: expected a list (a JSON array), got 3"},
        {"bad list element",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Counts": [1, "x"]}]})"}},
         "(TestKinds).Counts[1]: expected an integer, got \"x\""},
        {"unknown component type",
         {{"Test/Bad", R"({"components": [{"type": "SpinCoin"}]})"}},
         "$ROOT/Test/Bad.json: components[0]: unknown component type \"SpinCoin\""},
        {"component without a type",
         {{"Test/Bad", R"({"components": [{"Id": 1}]})"}},
         "components[0]: a component needs a \"type\" string"},
        {"Transform as a component",
         {{"Test/Bad", R"({"components": [{"type": "Transform"}]})"}},
         "components[0]: the Transform is set by the object's \"transform\" block"},
        {"unknown field",
         {{"Test/Bad", R"({"components": [{"type": "TestLink", "Idd": 1}]})"}},
         "components[0] (TestLink): no field \"Idd\" on TestLink (its fields: Id, Next)"},
        {"unknown key on the root",
         {{"Test/Bad", R"({"nmae": "Coin"})"}},
         "$ROOT/Test/Bad.json: unknown key \"nmae\""},
        {"unknown key on a child",
         {{"Test/Bad", R"({"children": [{"name": "A", "chidren": []}]})"}},
         "$ROOT/Test/Bad.json: children[0]: unknown key \"chidren\""},
        {"unknown transform key",
         {{"Test/Bad", R"({"transform": {"positon": [0, 0, 0]}})"}},
         "transform: unknown key \"positon\""},
        {"persistent outside a scene",
         {{"Test/Bad", R"({"persistent": true})"}},
         "unknown key \"persistent\""},
        {"layer out of range",
         {{"Test/Bad", R"({"children": [{"layer": 40}]})"}},
         "children[0].layer: expected a layer from 0 to 31, got 40"},
        {"slash in a name",
         {{"Test/Bad", R"({"children": [{"name": "A/B"}]})"}},
         "children[0].name: a name may not contain '/'"},
        {"root not an object",
         {{"Test/Bad", "[1, 2]"}},
         "$ROOT/Test/Bad.json: expected an object, got [1,2]"},
        {"JSON syntax error with line and column",
         {{"Test/Bad", "{\n  \"name\": \"X\",\n  \"layer\": ,\n}"}},
         "$ROOT/Test/Bad.json: line 3, column 12: invalid JSON: syntax error"},
        {"bad ref path",
         {{"Test/Bad",
           R"({"name": "Coin", "components": [{"type": "TestKinds", "Target": {"ref": "Board/Lable"}}], )" +
               CoinTree + "}"}},
         "$ROOT/Test/Bad.json: components[0] (TestKinds).Target: ref \"Board/Lable\" not found under Coin"},
        {"ref to a component the object lacks",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds",
                                           "Link": {"ref": "Board", "component": "TestLink"}}], )" +
                           CoinTree + "}"}},
         "(TestKinds).Link: ref \"Board\" has no TestLink component"},
        {"ref of the wrong component type",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds",
                                           "Link": {"ref": "Board", "component": "TestProbe"}}], )" +
                           CoinTree + "}"}},
         "(TestKinds).Link: ref \"Board\" points at a TestProbe, but the field holds a TestLink"},
        {"Transform for a component ref",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds",
                                           "Link": {"ref": "Board", "component": "Transform"}}], )" +
                           CoinTree + "}"}},
         "(TestKinds).Link: ref \"Board\" points at a Transform, but the field holds a TestLink"},
        {"object ref for a component field",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Link": {"ref": ""}}]})"}},
         "(TestKinds).Link: ref \"\" (the root) names the object, but the field holds a TestLink"},
        {"ref that is not an object",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Target": "Board"}]})"}},
         "(TestKinds).Target: expected {\"ref\": \"path\"} (or null), got \"Board\""},
        {"ref with an unknown key",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Target": {"ref": "", "comp": "X"}}]})"}},
         "(TestKinds).Target: unknown key \"comp\""},
        {"bad ref in a list",
         {{"Test/Bad",
           R"({"components": [{"type": "TestKinds", "Targets": [{"ref": ""}, {"ref": "Nope"}]}]})"}},
         "(TestKinds).Targets[1]: ref \"Nope\" not found under Bad"},
        {"missing nested template",
         {{"Test/Bad", R"({"children": [{"template": "Test/Nope"}]})"}},
         "$ROOT/Test/Bad.json: children[0].template: no resource \"Test/Nope\" (looked for "
         "$ROOT/Test/Nope.json)"},
        {"template includes itself",
         {{"Test/Bad", R"({"children": [{"template": "Test/Bad"}]})"}},
         "a template includes itself: Test/Bad -> Test/Bad"},
        {"template cycle through another",
         {{"Test/Bad", R"({"children": [{"template": "Test/Loop"}]})"},
          {"Test/Loop", R"({"children": [{"name": "Deeper", "children": [{"template": "Test/Bad"}]}]})"}},
         "a template includes itself: Test/Bad -> Test/Loop -> Test/Bad"},
        {"error inside a nested template",
         {{"Test/Bad", R"({"children": [{"template": "Test/Inner"}]})"},
          {"Test/Inner", R"({"components": [{"type": "TestLink", "Id": "x"}]})"}},
         "$ROOT/Test/Bad.json: children[0].template: $ROOT/Test/Inner.json: components[0] (TestLink).Id: "
         "expected an integer, got \"x\""},
        {"overrides without a template",
         {{"Test/Bad", R"({"children": [{"overrides": {}}]})"}},
         "children[0].overrides: only a template instance has overrides"},
        {"override of a missing object",
         {{"Test/Bad", R"({"children": [{"template": "Test/Burst", "overrides": {"Nope": {}}}]})"},
          {"Test/Burst", Burst}},
         "children[0].overrides[\"Nope\"]: no object \"Nope\" in Test/Burst"},
        {"override of a missing component",
         {{"Test/Bad", R"({"children": [{"template": "Test/Burst", "overrides": {"": {"TestKinds": {}}}}]})"},
          {"Test/Burst", Burst}},
         "children[0].overrides[\"\"].TestKinds: the object \"\" (the root) of Test/Burst has no TestKinds "
         "component"},
        {"override with a bad value",
         {{"Test/Bad",
           R"({"children": [{"template": "Test/Burst", "overrides": {"Sparks": {"TestLink": {"Id": "x"}}}}]})"},
          {"Test/Burst", Burst}},
         "children[0].overrides[\"Sparks\"].TestLink.Id: expected an integer, got \"x\""},
        {"override of an unknown field",
         {{"Test/Bad",
           R"({"children": [{"template": "Test/Burst", "overrides": {"Sparks": {"TestLink": {"Count": 1}}}}]})"},
          {"Test/Burst", Burst}},
         "children[0].overrides[\"Sparks\"].TestLink: no field \"Count\" on TestLink"},
        {"template field naming a missing template",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Spawn": "Test/Missing"}]})"}},
         "$ROOT/Test/Bad.json: components[0] (TestKinds).Spawn: no resource \"Test/Missing\""},
        {"template field naming a bad template",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Spawns": ["Test/Broken"]}]})"},
          {"Test/Broken", R"({"layer": "x"})"}},
         "$ROOT/Test/Bad.json: components[0] (TestKinds).Spawns[0]: $ROOT/Test/Broken.json: layer: expected "
         "a layer"},
        {"template field with an escaping path",
         {{"Test/Bad", R"({"components": [{"type": "TestKinds", "Spawn": "../x"}]})"}},
         "(TestKinds).Spawn: bad resource path \"../x\""},
        {"nested template with an escaping path",
         {{"Test/Bad", R"({"children": [{"template": "/etc/x"}]})"}},
         "children[0].template: bad resource path \"/etc/x\""},
    };
}

}  // namespace

TEST(TemplateErrors, EachBadTemplateNamesFileAndField) {
    // The vector returned by Cases() lives until the loop ends, so c stays valid in each round.
    for (const BadCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, because the entries reuse paths such as Test/Bad and
        // Test/Burst, and a file or cached template from one must not reach the next.
        AssetWorld world;
        // All files come before the load, since nested templates and template fields are read
        // while Test/Bad is being loaded.
        for (const auto& [path, json] : c.files) world.assets.Write(path, json);
        // LoadError also checks that the result is null and that exactly one line was logged, so
        // those rules hold for each case without being repeated here.
        std::string error = world.LoadError("Test/Bad");
        // Done here and not in the table, because the root is known only once this round's world
        // exists.
        std::string expected = WithRoot(c.expected, world.assets.Root());
        EXPECT_NE(error.find(expected), std::string::npos)
            << "error:    " << error << "\nexpected: " << expected;
        // Some expected texts leave the file out, so this asks for it in each case. It also makes
        // sure that the outer file is named when the fault is in another one, such as Test/Inner
        // or Test/Broken.
        EXPECT_NE(error.find(world.assets.File("Test/Bad")), std::string::npos)
            << "names the file: " << error;
    }
}

TEST(TemplateErrors, MissingResourceSaysWhereItLooked) {
    AssetWorld world;
    // Compared in full, unlike the table cases, so this fixes the exact wording: the path as it
    // was asked for, then the file name built from the root, the path and ".json".
    EXPECT_EQ(world.LoadError("Velkarn/Foo"),
              "no resource \"Velkarn/Foo\" (looked for " + world.assets.Root() + "/Velkarn/Foo.json)");
}

TEST(TemplateErrors, PathsMayNotLeaveTheRoot) {
    AssetWorld world;
    // A real file beside the root, so a path that escaped would find something.
    TempAssets outside;
    outside.Write("Secret", "{}");
    // Both folders are made in the same temporary directory, so one step up is enough. If the
    // other root is /tmp/velkarn-assets-Ab12Cd, this gives "../velkarn-assets-Ab12Cd/Secret",
    // which would lead to the file just written.
    std::string up = "../" + std::filesystem::path(outside.Root()).filename().string() + "/Secret";
    // Each path breaks one rule of form and must be refused for that reason, not for a missing
    // file. "Test/../../x" goes down one folder and up two, so it ends above the root although it
    // starts inside. An empty path is an error here, while a TemplateRef takes it as a request to
    // clear the field.
    const std::pair<std::string, const char*> cases[] = {
        {up, "\"..\" would leave the assets root"},
        {"Test/../../x", "\"..\" would leave the assets root"},
        {outside.Root() + "/Secret", "relative to the assets root, not absolute"},
        {"Test\\Coin", "use '/' between folders"},
        {"Test//Coin", "empty folder name"},
        {"Test/./Coin", "\".\" is not allowed"},
        {"Test/Coin.json", "leave out the \".json\""},
        {"", "an empty resource path names nothing"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        std::string error = world.LoadError(path);
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        // Exists must apply the same rules as Load. For the two Secret paths the file is really
        // there, so a plain look at the disk would answer true.
        EXPECT_FALSE(Resources::Exists(path));
    }
}

TEST(TemplateErrors, NoRootSetIsAnError) {
    // A bare Engine is used because AssetWorld sets a root in its constructor, and a new engine
    // starts without one.
    Engine engine;
    // Has to be in place before Load, since the reason is read from the log.
    LogCapture capture;
    EXPECT_EQ(Resources::Load("Test/Coin"), nullptr);
    EXPECT_NE(capture.Text().find("no assets root is set"), std::string::npos);
}
