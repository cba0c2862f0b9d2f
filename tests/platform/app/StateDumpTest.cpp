/*
 * Checks the JSON snapshot of an engine: its built-in keys, the sections callers add, the text
 * form and a failed write. Each test builds a DumpWorld, which resets the shared device settings
 * and installs its own store as the current one, then undoes both. Sections are added without
 * naming an engine, so the tests also pin down which engine they end up in. Most tests change some
 * state, build the dump and compare it with exact values.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/app/Device.h"
#include "platform/app/StateDump.h"
#include "platform/app/detail/LocalTime.h"
#include "platform/core/Core.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

// An engine with a scene of three objects, an in-memory store and default device values.
struct DumpWorld {
    // The members are initialised before this body runs, so the store already exists when it is
    // made current.
    DumpWorld() {
        Device::Reset();
        Store::SetCurrent(store.get());
        engine.GetScene().SetName("Arena");
        Transform& root = engine.GetScene().CreateObject("Root").GetTransform();
        engine.GetScene().CreateObject("Child", &root);
        engine.GetScene().CreateObject("Other");
    }
    // Runs before the members are destroyed, so the current store is cleared while the object it
    // points to still exists.
    ~DumpWorld() {
        Store::SetCurrent(nullptr);
        Device::Reset();
    }

    static std::unique_ptr<Store> MemoryStore() {
        LogCapture quiet;  // an in-memory store says it keeps nothing; that is the point here
        return Store::Open("");
    }

    // Declared before the engine and therefore destroyed after it.
    std::unique_ptr<Store> store = MemoryStore();
    Engine engine{3};
};

}  // namespace

TEST(StateDump, ShowsClockSceneStoreAndDevice) {
    DumpWorld world;
    Engine& engine = world.engine;
    engine.GetClock().SetTimeScale(0.5f);
    // Four frames of 0.1 s give 0.4 s of unscaled time and, at half speed, 0.2 s of game time. The
    // sums are compared with a tolerance because 0.1 has no exact binary form.
    for (int i = 0; i < 4; ++i) engine.Frame(0.1f);
    world.store->SetInt("gold", -12);
    // 0.25 is exact in binary, so widening it from float still equals the 0.25 parsed from the
    // expected JSON.
    world.store->SetFloat("volume", 0.25f);
    world.store->SetString("name", "跑者 \"one\"");
    // The last argument pins the wall clock. With nullopt it stays unpinned and the dump must
    // leave out "now".
    Device::Configure("zh", false, "velkarn", std::nullopt);

    nlohmann::json dump = StateDump::Build(engine);
    EXPECT_EQ(dump["frame"], 4);
    EXPECT_NEAR(dump["gameTime"].get<double>(), 0.2, 1e-6);
    EXPECT_NEAR(dump["unscaledTime"].get<double>(), 0.4, 1e-6);
    EXPECT_EQ(dump["timeScale"], 0.5);
    EXPECT_EQ(dump["scene"], "Arena");
    EXPECT_EQ(dump["objects"], 3);
    EXPECT_EQ(dump["language"], "zh");
    EXPECT_EQ(dump["network"], false);
    nlohmann::json expectedStore = nlohmann::json::parse(R"({
        "gold": {"kind": "int", "value": -12},
        "name": {"kind": "string", "value": "跑者 \"one\""},
        "volume": {"kind": "float", "value": 0.25}})");
    EXPECT_EQ(dump["store"], expectedStore);
    EXPECT_FALSE(dump.contains("now")) << "an unpinned wall clock would make every dump differ";

    // Pinning the clock makes "now" appear, written with milliseconds even though the input had
    // none.
    Device::Configure("en", true, "velkarn", detail::ParseLocalTime("2026-12-23T10:00:00"));
    EXPECT_EQ(StateDump::Build(engine)["now"], "2026-12-23T10:00:00.000");
}

TEST(StateDump, TextIsSortedAndIndentedByTwo) {
    DumpWorld world;
    Engine& engine = world.engine;
    world.store->SetInt("b", 1);
    world.store->SetInt("a", 2);
    // The keys are given as size, then leader, to show that sorting reaches inside a section too.
    StateDump::AddSection("crowd", [] { return nlohmann::json{{"size", 12}, {"leader", "Ada"}}; });
    std::string text = StateDump::Text(engine);
    // The expected order of the whole text, with nested keys right after their parent. Each entry
    // includes the newline and its indent, two spaces at the top and four inside, so a match also
    // proves the depth.
    const char* keys[] = {"\n  \"crowd\"",     "\n    \"leader\"",    "\n    \"size\"",  "\n  \"frame\"",
                          "\n  \"gameTime\"",  "\n  \"language\"",    "\n  \"network\"", "\n  \"objects\"",
                          "\n  \"scene\"",     "\n  \"store\"",       "\n    \"a\"",     "\n    \"b\"",
                          "\n  \"timeScale\"", "\n  \"unscaledTime\""};
    // Zero works as the start because the text opens with a brace, so the first newline is at
    // index 1 or later.
    size_t last = 0;
    for (const char* key : keys) {
        size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key << " in\n" << text;
        EXPECT_GT(at, last) << key << " out of order in\n" << text;
        last = at;
    }
    EXPECT_EQ(text.back(), '\n');
    // No frame runs between the two calls, so the same state must give the same bytes.
    EXPECT_EQ(text, StateDump::Text(engine));
}

TEST(StateDump, SectionsCanBeReplacedAndRemovedButNotHideBuiltIns) {
    DumpWorld world;
    Engine& engine = world.engine;
    StateDump::AddSection("level", [] { return 6; });
    StateDump::AddSection("level", [] { return 7; });
    EXPECT_EQ(StateDump::Build(engine)["level"], 7);
    {
        // The warning is logged by AddSection itself, so the capture has to be open before that
        // call.
        LogCapture capture;
        StateDump::AddSection("frame", [] { return "not a frame"; });
        EXPECT_NE(capture.Text().find("\"frame\" is a built-in key"), std::string::npos);
    }
    // No frame has run, so 0 is the engine's own count and shows that the rejected section did not
    // replace it.
    EXPECT_EQ(StateDump::Build(engine)["frame"], 0);
    StateDump::RemoveSection("level");
    // Removing a name that was never added must do nothing.
    StateDump::RemoveSection("never added");
    EXPECT_FALSE(StateDump::Build(engine).contains("level"));
}

TEST(StateDump, ThrowingSectionIsShownAsBrokenNotFatal) {
    DumpWorld world;
    Engine& engine = world.engine;
    // The lambda needs its return type spelled out: with only a throw in its body it would be
    // deduced as void, which does not convert to JSON.
    StateDump::AddSection("panels",
                          []() -> nlohmann::json { throw std::runtime_error("panel list is gone"); });
    LogCapture capture;
    nlohmann::json dump = StateDump::Build(engine);
    EXPECT_EQ(dump["panels"], (nlohmann::json{{"error", "panel list is gone"}}));
    EXPECT_NE(capture.Text().find("\"panels\" threw: panel list is gone"), std::string::npos);
    // The built-in keys must survive a broken section.
    EXPECT_EQ(dump["objects"], 3);
}

TEST(StateDump, SectionsDieWithTheirEngine) {
    DumpWorld world;
    Engine& engine = world.engine;
    StateDump::AddSection("level", [] { return 1; });
    {
        // While this second engine lives, new sections go to it. It must not see "level", and
        // "flags" must vanish with it instead of passing to the first engine.
        Engine next(4);
        EXPECT_FALSE(StateDump::Build(next).contains("level"));
        StateDump::AddSection("flags", [] { return true; });
        EXPECT_TRUE(StateDump::Build(next).contains("flags"));
    }
    nlohmann::json dump = StateDump::Build(engine);
    EXPECT_EQ(dump["level"], 1);
    EXPECT_FALSE(dump.contains("flags"));
}

TEST(StateDump, WriteReportsAnUnwritablePath) {
    DumpWorld world;
    Engine& engine = world.engine;
    std::string error;
    // The parent folder does not exist, so the file cannot be opened, and the error has to name
    // the path.
    EXPECT_FALSE(StateDump::Write(engine, "/no/such/folder/dump.json", error));
    EXPECT_NE(error.find("/no/such/folder/dump.json"), std::string::npos) << error;
}
