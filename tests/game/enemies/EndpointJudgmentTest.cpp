/*
 * Checks the trigger that starts the end phase: a touch from layer 19 sets three level flags,
 * hides the crowd-size label, logs a line and removes the trigger, while other tried layers change
 * nothing. The fixture supplies a UIManger holding just the label the trigger hides. One test goes
 * through layers singly, the other sends five stickmen across together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UIManger.h"
#include "enemies/EndpointJudgment.h"
#include "game/enemies/FinaleWorld.h"
#include "platform/log/Log.h"

namespace {

class FinishLine : public FinaleWorld {
protected:
    FinishLine() {
        GameObject& canvas = Create("Canvas");
        ui = &canvas.AddComponent<UIManger>();
        ui->SetEnabled(false);
        label = &Create("PeopleNumber", &canvas.GetTransform());
        ui->PeopleNumber = label;
    }

    UIManger* ui = nullptr;
    GameObject* label = nullptr;
};

TEST_F(FinishLine, OnlyTheCrowdStartsTheEndPhaseAndOnlyOnce) {
    struct Case {
        int layer;
        bool ends;
    };
    const std::vector<Case> cases = {{19, true}, {8, false}, {0, false}, {11, false}};
    for (const Case& c : cases) {
        // A finishing case flips these flags and hides the label, so both are put back before each
        // layer is tried.
        level->IsEnd = level->CameraIsEnd = level->PlayerIsEnd = false;
        label->SetActive(true);
        GameObject* line = Instantiate("Velkarn/Prop/EndpointJudgment", Vector3{0, 0, 10}, Quat::Identity());
        ASSERT_NE(line, nullptr) << Resources::LastError();
        // The Ref turns empty when the object is destroyed, which is how the test sees the line
        // remove itself; the raw pointer could not tell.
        Ref<GameObject> kept = line;
        LogCapture log;
        Touch({0, 0, 10}, c.layer);
        std::string text = log.Text();
        EXPECT_EQ(level->IsEnd, c.ends) << "layer " << c.layer;
        EXPECT_EQ(level->CameraIsEnd, c.ends);
        EXPECT_EQ(level->PlayerIsEnd, c.ends);
        EXPECT_EQ(label->ActiveSelf(), !c.ends) << "the crowd-size label goes";
        EXPECT_EQ(bool(kept), !c.ends) << "the line removes itself";
        EXPECT_EQ(text.find("终点") != std::string::npos, c.ends);
        if (kept) DestroyImmediate(kept.Get());
    }
}

TEST_F(FinishLine, AWholeCrowdCrossingInOneStepIsOneFinish) {
    Instantiate("Velkarn/Prop/EndpointJudgment", Vector3{0, 0, 1}, Quat::Identity());
    for (int i = 0; i < 5; ++i) Recruit(Stickman0, {float(i) - 2, 0, -1});
    LogCapture log;
    // Moving the shared parent brings all five onto the line within the same step, so their
    // contacts arrive before the line's removal could shield it from the later ones.
    formation->ParentObj->SetPosition({0, 0, 2});
    Frames(2);
    std::string text = log.Text();
    EXPECT_TRUE(level->PlayerIsEnd);
    size_t first = text.find("终点");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("终点", first + 1), std::string::npos) << "logged once";
}

}  // namespace
