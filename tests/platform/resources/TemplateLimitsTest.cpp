#include <gtest/gtest.h>

#include <string>

#include "TempAssets.h"
#include "TestComponents.h"
#include "platform/resources/JsonDepth.h"

namespace {

// An object whose children nest `levels` deep, each level on a line of its own: every level
// adds two to the JSON depth (the object and its list).
std::string ChildChain(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "{\"name\": \"N" + std::to_string(i) + "\", \"children\": [\n";
        close += "]}";
    }
    return open + "{\"name\": \"Leaf\"}" + close;
}

// Test/T0 .. Test/T<count - 1>, each an instance of the next inside it.
void InstanceChain(const TempAssets& assets, int count) {
    for (int i = 0; i + 1 < count; ++i)
        assets.Write("Test/T" + std::to_string(i),
                     R"({"children": [{"template": "Test/T)" + std::to_string(i + 1) + R"("}]})");
    assets.Write("Test/T" + std::to_string(count - 1), R"({"name": "End"})");
}

}  // namespace

TEST(TemplateLimits, NestingPastTheDepthIsRefusedAtItsLine) {
    struct Case {
        const char* name;
        std::string json;
        int line;  // 0: it loads
    } cases[] = {
        {"at the limit", ChildChain(31), 0},  // 62 on lines 1 to 31, the leaf 63
        {"one past it", ChildChain(32), 33},  // 64 on lines 1 to 32, the leaf on line 33 makes 65
        {"a deep value",
         "{\"components\": [{\"type\": \"TestKinds\",\n\"Counts\": " + std::string(100000, '[') +
             std::string(100000, ']') + "}]}",
         2},
        {"brackets in a string", R"({"name": ")" + std::string(200, '[') + R"(\"{"})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetWorld world;
        world.assets.Write("Test/Deep", c.json);
        if (c.line == 0) {
            EXPECT_NO_THROW(world.Load("Test/Deep"));
            continue;
        }
        EXPECT_EQ(world.LoadError("Test/Deep"), world.assets.File("Test/Deep") + ":" +
                                                    std::to_string(c.line) +
                                                    ": lists and objects nest deeper than 64 here");
    }
}

TEST(TemplateLimits, InstancesNestAtMost32Deep) {
    {
        AssetWorld world;
        InstanceChain(world.assets, 32);
        EXPECT_NO_THROW(world.Load("Test/T0"));
    }
    AssetWorld world;
    InstanceChain(world.assets, 33);
    std::string error = world.LoadError("Test/T0");
    EXPECT_NE(error.find("template instances nest more than 32 deep (Test/T0 -> ... -> Test/T32)"),
              std::string::npos)
        << error;
}
