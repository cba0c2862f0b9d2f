/*
 * Checks how track text becomes a level, both when the text is wrong and when it is right. Bad
 * tracks go straight to the compiler, where the start of the message is compared, and one goes
 * through Resources::Load to show that a load reports the same line. A good track is loaded,
 * instantiated and measured: world positions, headings, tags, and the controller's references. The
 * tests write their tracks into the fixture's own project folder, so a track must be written
 * before it is compiled or loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LevelFixture.h"
#include "core/LevelManger.h"
#include "level/Level.h"
#include "platform/log/Log.h"

namespace {

// The tail every fixture level needs: what the level controller requires at the end.
const std::string EndArea = "  at 30 gold\n  at 31 camera\n  at 32 ends\n";

// Gives back the compiler's message as plain text, so that a table of cases can compare it. A
// track that compiles yields a sentence that starts with no file name; it therefore fails the
// caller's prefix check and shows up readably in the failure output.
std::string CompileError(const std::string& file, const std::string& shown, const std::string& assets) {
    try {
        LevelSource::CompileFile(file, shown, assets);
    } catch (const TemplateSourceError& error) {
        return error.what();
    }
    return "(compiled without an error)";
}

}  // namespace

using LevelFormat = LevelFixture;

TEST_F(LevelFormat, BadFilesNameTheFileTheLineAndTheProblem) {
    // Two kinds made for this test, added to the fixture's copy of the table. The flag has a word
    // argument with a fixed set of values and a whole number with a default, so 'flag steel' fails
    // at the word, while 'flag red 2.5' gets past it and fails at the size.
    AddKind("flag", {{"template", "Velkarn/LevelParts/Anchor"},
                     {"args",
                      {{{"name", "colour"}, {"type", "word"}, {"values", {{"blue", 0}, {"red", 1}}}},
                       {{"name", "size"}, {"type", "int"}, {"default", 1}}}}});
    // With clearAfterTurn 30, an item at 12 on the segment after a turn is refused; the
    // BlocksTheTurn case relies on this.
    AddKind("gatehouse", {{"template", "Velkarn/LevelParts/Anchor"}, {"clearAfterTurn", 30}});
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"UnknownKind", "moveSpeed 200\nsegment 40\n  at 10 gaet add 10\n" + EndArea,
         ":3: unknown item kind 'gaet' ("},
        {"ItemFirst", "at 3 arms\nsegment 40\n" + EndArea, ":1: an item needs a segment above it"},
        {"OffTheEnd", "segment 40\n  at 41 arms\n" + EndArea, ":2: at 41 is off the segment (0 to 40)"},
        {"OffTheRoad", "segment 40\n  at 10 lane -4.5 arms\n" + EndArea, ":2: lane -4.5 is off the road"},
        {"NotANumber", "segment forty\n", ":1: 'forty' is not a number (the segment's length)"},
        {"ValueLate", "segment 40\n" + EndArea + "moveSpeed 200\n",
         ":5: level values come before the first segment"},
        {"UnknownValue", "moveSpede 200\nsegment 40\n" + EndArea, ":1: unknown level value 'moveSpede'"},
        {"AfterTheEnd", "segment 40\n" + EndArea + "segment 40\n", ":5: the segment above ends the track"},
        {"EndsTurning", "segment 40 turn left\n" + EndArea, ":1: the last segment turns"},
        {"UnknownTurn", "segment 40 turn back\n", ":1: unknown turn 'back'"},
        {"NotARightAngle", "segment 40 turn 下\nsegment 40\n" + EndArea,
         ":1: a turn is a right angle: running 上 the track cannot turn to 下"},
        {"TurnsTooClose", "segment 40 turn left\nsegment 30 turn right\nsegment 40\n" + EndArea,
         ":2: a segment of 30 is too short for its turn (at least 36"},
        {"BlocksTheTurn", "segment 40 turn left\nsegment 60\n  at 12 gatehouse\n" + EndArea,
         ":3: a gatehouse at 12 blocks the turn before it (it reaches 30 back): place it at 30 or later"},
        {"NoEnds", "segment 40\n  at 30 gold\n  at 31 camera\n", ":3: the level places no 'ends'"},
        {"TwoCameras", "segment 40\n" + EndArea + "  at 33 camera\n", ":5: a level has one 'camera'"},
        {"MissingArg", "segment 40\n  at 10 enemyturn\n" + EndArea,
         ":2: 'enemyturn' needs its dir (enemyturn dir)"},
        {"ExtraArg", "segment 40\n  at 10 wave now\n" + EndArea, ":2: unexpected 'now' after wave"},
        {"BadDirection", "segment 40\n  at 10 carturn 北\n" + EndArea, ":2: '北' is not a direction"},
        {"CarWithoutHp", "segment 40\n  at 10 car\n" + EndArea, ":2: 'car' needs its hp (car hp [speed])"},
        {"CarSpeedWord", "segment 40\n  at 10 car 30 fast\n" + EndArea,
         ":2: 'fast' is not a number (speed of car)"},
        {"GunSwitchSeconds", "segment 40\n  at 10 gunswitch soon\n" + EndArea,
         ":2: 'soon' is not a number (seconds of gunswitch)"},
        {"BadWord", "segment 40\n  at 10 flag steel\n" + EndArea,
         ":2: 'steel' is not a colour of flag (blue, red)"},
        {"BadInt", "segment 40\n  at 10 flag red 2.5\n" + EndArea,
         ":2: '2.5' is not a whole number (size of flag)"},
        {"NoTemplateYet", "segment 40\n  at 10 pickup 99\n" + EndArea,
         ":2: the kind 'pickup' needs the template \"Velkarn/AmsPropS/99\", which does not exist yet"},
    };
    for (const Case& c : cases) {
        Track(c.name, c.text);
        std::string shown = std::string("content/levels/") + c.name + ".track";
        std::string error = CompileError(levels + "/" + c.name + ".track", shown, assets);
        // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
        // test: the message has to open with the shown path, directly followed by the line number.
        EXPECT_EQ(error.rfind(shown + c.expected, 0), 0u) << c.name << ": " << error;
    }
}

// Takes the way the game takes: the load returns null instead of throwing, and the compiler's
// message is read from LastError, still opening with the path relative to the project.
TEST_F(LevelFormat, ABadTrackFailsItsLoadWithTheSameLine) {
    Track("Broken", "segment 40\n  at 10 gaet\n" + EndArea);
    LogCapture capture;
    EXPECT_EQ(Resources::Load("Velkarn/Level/Broken"), nullptr);
    EXPECT_EQ(Resources::LastError().rfind("content/levels/Broken.track:2: unknown item kind 'gaet'", 0), 0u)
        << Resources::LastError();
}

TEST_F(LevelFormat, TurnsAndItemsLandWhereTheTrackSays) {
    // Up 70, turn right (now running +X), 60 more, turn left (running +Z again), 40 to the end.
    Track("Fixture",
          "moveSpeed 180\nEnemeyType 4\ncenterPos 0.5 -1\nstart 5\n"
          "segment 70 turn right\n"
          "  at 20 lane -2 arms\n"
          "segment 60 turn left\n"
          "  at 20 lane 2 arms\n"
          "  at 30 enemyturn 左\n"
          "segment 40\n" +
              EndArea);
    // The positions below follow from the three segments. The first runs from z = 0 to 70, the
    // second from x = 0 to 60 at z = 70, and the third starts at (60, 0, 70) and runs on along +Z.
    const Template* level = Resources::Load("Velkarn/Level/Fixture");
    ASSERT_NE(level, nullptr) << Resources::LastError();
    GameObject* root = Instantiate(*level);
    ASSERT_NE(root, nullptr);
    Transform& top = root->GetTransform();

    // A turn's trigger stands this far before its corner, so the expected places subtract it: 70 -
    // lead on the first segment and 60 - lead on the second. Taking the constant from the
    // compiler's geometry keeps the test valid when the lead changes.
    const float lead = TrackGeometry::TurnLead;
    struct Expected {
        const char* path;
        Vector3 position;
        const char* tag;
    };
    // Right of a +X run is -Z, so lane 2 on the second segment lies at z = 70 - 2.
    for (const Expected& e :
         {Expected{"Track/右", {0, 0, 70 - lead}, "LevelTurnDetection"},
          Expected{"Track/上", {60 - lead, 0, 70}, "LevelTurnDetection"},
          Expected{"Track/Enemy左", {30, 0, 70}, ""}, Expected{"PlayerPos", {0, 0.05f, 5}, ""}}) {
        Transform* found = top.Find(e.path);
        ASSERT_NE(found, nullptr) << e.path;
        Vector3 at = found->Position();
        EXPECT_NEAR(glm::distance(at, e.position), 0, 1e-3)
            << e.path << " at " << at.x << " " << at.y << " " << at.z;
        // An empty tag in the table means that the tag is not checked, not that the object must
        // have none.
        if (*e.tag) {
            EXPECT_EQ(found->GetGameObject().Tag(), e.tag) << e.path;
        }
    }
    // The Arms anchors in track order, on the sides the lanes give.
    Transform* arms = top.Find("Arms");
    // The count has to hold before the children are read by index below.
    ASSERT_NE(arms, nullptr);
    ASSERT_EQ(arms->ChildCount(), 2);
    EXPECT_NEAR(glm::distance(arms->GetChild(0)->Position(), Vector3(-2, 0, 20)), 0, 1e-3);
    // On the second segment 20 along gives x = 20, and lane 2 to the right gives z = 70 - 2 = 68.
    EXPECT_NEAR(glm::distance(arms->GetChild(1)->Position(), Vector3(20, 0, 68)), 0, 1e-3);
    // Headings follow the turns: the second segment's items face +X.
    EXPECT_NEAR(arms->GetChild(1)->Forward().x, 1, 1e-4);

    // The controller is wired to what the track placed, with the level values.
    LevelManger* controller = root->GetComponent<LevelManger>();
    ASSERT_NE(controller, nullptr);
    // These compare pointers, so the controller has to refer to the objects of this very instance;
    // an equal object elsewhere would not do.
    EXPECT_EQ(controller->PlayerPos.Get(), top.Find("PlayerPos"));
    EXPECT_EQ(controller->Arms.Get(), arms);
    EXPECT_EQ(controller->EnemeyType, 4);
    ASSERT_NE(controller->EndGoldPos.Get(), nullptr);
    // The third segment starts at z = 70 and the gold stands 30 along it, hence 100.
    EXPECT_NEAR(controller->EndGoldPos->Position().z, 70 + 30, 1e-3);
    ASSERT_NE(controller->CameraEndPos.Get(), nullptr);
    // It hangs behind its marker, so the end view looks down on the end places past it.
    EXPECT_EQ(controller->CameraEndPos->Parent()->Parent()->GetGameObject().Name(), "CameraEnd");
    ASSERT_NE(controller->EndPosPar.Get(), nullptr);
    // The track's single 'ends' item makes one group, and the end positions are that group's
    // children.
    ASSERT_EQ(controller->EndPosPar->ChildCount(), 1);
    EXPECT_GT(controller->EndPosPar->GetChild(0)->ChildCount(), 0) << "the end group holds end positions";
    // Floors every 10 along each segment, past each corner and 10 beyond the end.
    ASSERT_NE(controller->Floor.Get(), nullptr);
    // A segment gets its length / 10 + 1 floors: 70 gives 8, 60 gives 7 and 40 gives 5.
    EXPECT_EQ(controller->Floor->ChildCount(), 8 + 7 + 5);
}
