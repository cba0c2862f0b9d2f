/*
 * Loads the shipped gate assets and the first level and checks what the rest of the game relies
 * on: tags, triggers, boards, labels, the spacing of pairs and the size of the numbers. A gate
 * settles its starting number and its label in the first frames after it is made. The tests
 * therefore instantiate it, change the label if they need to, run a frame or two and only then
 * read the result. The last test repeats its cases with each available text measure and clears the
 * shared current one at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crowd/AddTeammate.h"
#include "crowd/AddTeammateGold.h"
#include "crowd/GateLabelFit.h"
#include "crowd/detail/GateNumbers.h"
#include "game/GameFixture.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/resources/Instantiate.h"
#include "platform/ui/BuiltinTextMetrics.h"
#include "platform/ui/TextMetrics.h"
#ifdef VELKARN_HAS_RENDER_GL
#include "platform/render/gl/Font.h"
#include "platform/render/gl/FontMetrics.h"
#endif

namespace {

class GateTemplates : public GameFixture {
protected:
    // Points the loader at the real assets folder of the source tree, so a change to a shipped
    // gate shows up here.
    GateTemplates() { Resources::SetRoot(VELKARN_SOURCE_DIR "/assets"); }
};

}  // namespace

// What the bullets, the crowd and the players rely on in each gate as the game ships it.
TEST_F(GateTemplates, EachGateIsWiredForItsRole) {
    // One row per gate. The label is the text after the first frame, and a null board means that
    // the board's material is not checked.
    const struct {
        const char* path;
        const char* tag;  // bullets leave boards by tag (and show their tips)
        const char* board;
        const char* label;
    } cases[] = {
        {"Velkarn/Gate/TeammateAdd", "DigitalBoard", "Velkarn/Material/数字版", "+5"},
        {"Velkarn/Gate/TeammateSub", "DigitalBoard", "Velkarn/Material/数字版红", "-3"},
        {"Velkarn/Gate/TeammateGold", "DigitalBoardGold", "Velkarn/Material/数字版金", "$10.0"},
        {"Velkarn/Gate/TeammateRecruit", "Untagged", nullptr, "+1"},  // bullets fly through a recruit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        GameObject* gate = Instantiate(c.path, Vec3::Zero(), Quat::Identity());
        ASSERT_NE(gate, nullptr) << Resources::LastError();
        Frames(1);
        EXPECT_EQ(gate->Tag(), c.tag);
        BoxCollider* box = gate->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << "the gate's own trigger";
        EXPECT_TRUE(box->isTrigger);
        EXPECT_GT(box->size.y, 1.5f) << "tall enough for a stickman";
        Ref<WorldText> label;
        // A gate carries one of two scripts, each with its own label field. Whichever is found
        // supplies the label, and the check below fails if neither does.
        if (auto* number = gate->GetComponent<AddTeammate>()) label = number->textnum;
        if (auto* money = gate->GetComponent<AddTeammateGold>()) label = money->textnum;
        ASSERT_TRUE(label) << "the label is wired";
        EXPECT_EQ(label->GetText(), c.label);
        EXPECT_TRUE(label->outline) << "white numbers with a dark outline";
        if (c.board) {
            Transform* board = gate->GetTransform().Find("Board");
            ASSERT_NE(board, nullptr);
            EXPECT_EQ(board->GetGameObject().GetComponent<MeshRenderer>()->SharedMaterial().Path(), c.board);
        }
        Destroy(*gate);
    }
}

// The label "-3" is split in two: the sign becomes type 1 and the number is kept as a positive 3.
// Code that compares gates has to put the two together again.
TEST_F(GateTemplates, SubtractingGateReadsItsSignFromTheLabel) {
    GameObject* gate = Instantiate("Velkarn/Gate/TeammateSub", Vec3::Zero(), Quat::Identity());
    ASSERT_NE(gate, nullptr) << Resources::LastError();
    Frames(1);
    AddTeammate& unit = *gate->GetComponent<AddTeammate>();
    EXPECT_EQ(unit.GetNumType(), 1);
    EXPECT_FLOAT_EQ(unit.GetStartLoadNum(), 3);
}

TEST_F(GateTemplates, LabelThatIsNotANumberIsReportedAndCountsAsZero) {
    GameObject* gate = Instantiate("Velkarn/Gate/TeammateAdd", Vec3::Zero(), Quat::Identity());
    ASSERT_NE(gate, nullptr) << Resources::LastError();
    // Has to happen before the first frame, in which the gate reads its label. The capture also
    // starts before that frame, so it catches the message.
    gate->GetComponent<AddTeammate>()->textnum->SetText("five");
    LogCapture capture;
    Frames(1);
    EXPECT_NE(capture.Text().find("the label should read a sign and a number"), std::string::npos);
    EXPECT_FLOAT_EQ(gate->GetComponent<AddTeammate>()->GetStartLoadNum(), 0);
    EXPECT_EQ(gate->GetComponent<AddTeammate>()->textnum->GetText(), "+0");
}

// Level 1 teaches steering: three or more side-by-side pairs, each with one plainly better
// side, their triggers so close that a stickman on the centre line touches both and none
// runs between them untouched.
TEST_F(GateTemplates, FirstLevelsPairsHaveABetterSideAndNoGapToSlipThrough) {
    GameObject* stickman = Instantiate("Velkarn/CharacterSkinS/stickbase_0", Vec3::Zero(), Quat::Identity());
    ASSERT_NE(stickman, nullptr) << Resources::LastError();
    // Half the width of the stickman's own collider is how far he reaches to each side when he
    // runs on the centre line.
    const float halfWidth = stickman->GetComponent<BoxCollider>()->size.x * 0.5f;
    GameObject* levelObject = Instantiate("Velkarn/Level/Level1", Vec3::Zero(), Quat::Identity());
    ASSERT_NE(levelObject, nullptr) << Resources::LastError();
    Frames(1);
    // Gates of a pair share the whole-number part of their z, which serves as the key; a gate set
    // one unit further along would form a group of its own and fail the size check.
    std::map<int, std::vector<AddTeammate*>> pairs;  // by distance along the road
    for (AddTeammate* gate : levelObject->GetComponentsInChildren<AddTeammate>())
        pairs[int(gate->GetTransform().Position().z)].push_back(gate);
    EXPECT_GE(pairs.size(), 3u);
    for (auto& [z, pair] : pairs) {
        SCOPED_TRACE("the pair at " + std::to_string(z));
        ASSERT_EQ(pair.size(), 2u);
        // The order of the components says nothing about sides, so the pair is sorted by x before
        // left and right are compared.
        if (pair[0]->GetTransform().Position().x > pair[1]->GetTransform().Position().x)
            std::swap(pair[0], pair[1]);
        Bounds left = pair[0]->GetComponent<BoxCollider>()->GetBounds();
        Bounds right = pair[1]->GetComponent<BoxCollider>()->GetBounds();
        // With a half width of 0.3, say, a left trigger ending at -0.1 and a right one starting at
        // 0.1 both touch a centred stickman and still do not overlap each other.
        EXPECT_GT(left.max.x, -halfWidth) << "the left trigger reaches a stickman on the centre line";
        EXPECT_LT(right.min.x, halfWidth) << "so does the right one";
        EXPECT_LE(left.max.x, right.min.x) << "side by side, not overlapping";
        // Turns type and number back into a signed gain, so that a -3 gate beside a +5 gate counts
        // as 8 apart. Without the sign they would seem only 2 apart.
        auto gain = [](AddTeammate* g) {
            return g->GetNumType() == 1 ? -g->GetStartLoadNum() : g->GetStartLoadNum();
        };
        EXPECT_GE(std::abs(gain(pair[0]) - gain(pair[1])), 4) << "the better side is obvious";
    }
}

namespace {

// The metrics numbers are measured with: the built-in estimate of headless runs and, where
// the window back end is built, the font the window draws with.
struct MetricsCase {
    const char* name;
    const TextMetrics* metrics;
};

std::vector<MetricsCase> AllMetrics() {
    // Static, because the returned list points at it after this function has ended; the font and
    // its metrics below are static for the same reason.
    static BuiltinTextMetrics builtin;
    std::vector<MetricsCase> all{{"built-in estimate", &builtin}};
#ifdef VELKARN_HAS_RENDER_GL
    static Font font;
    static FontMetrics real(font);
    // Without a loaded font the list keeps just the built-in estimate, and the test still runs.
    if (font.IsLoaded()) all.push_back({"the window's font", &real});
#endif
    return all;
}

}  // namespace

// Each gate gets a label, shows it and must keep it within the board. Numbers from "+5" to
// "$150.5" cover both outcomes: those that fit at the template's size and those that have to
// shrink.
TEST_F(GateTemplates, NumbersStayInsideTheirBoardsHoweverWideTheyGrow) {
    struct Case {
        const char* path;
        const char* label;  // what the gate is made with
        const char* shown;  // what it then reads
    };
    const Case cases[] = {
        {"Velkarn/Gate/TeammateAdd", "+5", "+5"},        {"Velkarn/Gate/TeammateAdd", "+10.1", "+10.1"},
        {"Velkarn/Gate/TeammateAdd", "+99.9", "+99.9"},  {"Velkarn/Gate/TeammateAdd", "+150.5", "+150.5"},
        {"Velkarn/Gate/TeammateSub", "-12.5", "-12.5"},  {"Velkarn/Gate/TeammateSub", "-3", "-3"},
        {"Velkarn/Gate/TeammateGold", "$10.0", "$10.0"}, {"Velkarn/Gate/TeammateGold", "$150.5", "$150.5"},
    };
    for (const MetricsCase& m : AllMetrics()) {
        // Set before the gate is made, so the gate sizes its label with the same metrics the
        // checks measure with.
        TextMetrics::SetCurrent(m.metrics);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.path) + " reading " + c.shown + ", measured with the " + m.name);
            GameObject* gate = Instantiate(c.path, Vec3::Zero(), Quat::Identity());
            ASSERT_NE(gate, nullptr) << Resources::LastError();
            WorldText& label = *gate->GetTransform().Find("Label")->GetGameObject().GetComponent<WorldText>();
            // Read before any frame has run, while the label still has the size from the template;
            // the gate may shrink it later.
            float templateSize = label.fontSize;
            label.SetText(c.label);
            // The money gate shows its StartLoadNum, so setting the label alone is not enough. The
            // "$" is cut off before parsing: "$150.5" gives 150.5.
            if (auto* money = gate->GetComponent<AddTeammateGold>())
                money->StartLoadNum = *detail::ParseNumber(std::string_view(c.label).substr(1));
            Frames(2);
            ASSERT_EQ(label.GetText(), c.shown);
            Transform& board = *gate->GetTransform().Find("Board");
            // The mesh width is in the board's own units, so the world scale is applied before it
            // is compared with the text.
            float frame = board.GetGameObject().GetComponent<MeshRenderer>()->DrawnMesh()->Bounds().Size().x *
                          board.LossyScale().x;
            float width = GateLabelFit::TextWidth(label.GetText(), label.fontSize) *
                          label.GetTransform().LossyScale().x;
            EXPECT_LE(width, frame) << "the number fits inside its frame";
            // Short numbers keep the size the template gives; only wide ones shrink, and no more than needed.
            float atTemplateSize = GateLabelFit::TextWidth(c.shown, templateSize);
            // A number that fits within Margin times the frame must keep its size exactly. A wider
            // one must end at that limit, so shrinking too far fails as well as shrinking too
            // little.
            if (atTemplateSize <= frame * GateLabelFit::Margin)
                EXPECT_EQ(label.fontSize, templateSize);
            else
                EXPECT_NEAR(width, frame * GateLabelFit::Margin, 1e-3f);
            DestroyImmediate(*gate);
        }
    }
    // The metrics are shared state beyond this test, so the choice made in the loop is cleared for
    // whatever runs next.
    TextMetrics::SetCurrent(nullptr);
}
