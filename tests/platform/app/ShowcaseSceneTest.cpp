// The showcase scene as shipped in assets/: what it must keep showing whoever edits it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/anim/Anim.h"
#include "platform/anim/CharacterRig.h"
#include "platform/core/Core.h"
#include "platform/render/Render.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UI.h"

namespace {

// Loads the shipped scene into a fresh engine for each test. The engine is declared before the
// scene reference because that reference is taken from it.
struct Showcase {
    Engine engine;
    Scene& scene = engine.GetScene();

    Showcase() {
        // The asset root and the loader must both be in place before the load below, which finds
        // the scene by name.
        Resources::SetRoot(VELKARN_SOURCE_DIR "/assets");
        engine.SetSceneLoader(Resources::LoadSceneInto);
        EXPECT_TRUE(engine.LoadSceneNow("Showcase")) << Resources::LastError();
    }
    void Run(float seconds) {
        // Steps at a fixed 60 frames a second, cutting off any part of a frame: 0.5 s is 30 frames
        // and 24 s is 1440.
        for (int i = 0; i < int(seconds * 60); ++i) engine.Frame(1 / 60.0f);
    }
};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(Showcase, ACrowdOfArmedRunnersInSeveralSkinsCloseEnoughToShowTheirGuns) {
    Showcase show;
    show.Run(0.5f);
    std::vector<CharacterRig*> rigs = show.scene.FindObjectsOfType<CharacterRig>();
    EXPECT_GE(rigs.size(), 35u);
    EXPECT_LE(rigs.size(), 45u);
    std::set<uint32_t> skins;
    std::set<RigGrip> grips;
    for (CharacterRig* rig : rigs) {
        Color skin = rig->SkinColor();
        // Packs the colour into one 24-bit key so the set counts distinct skins. Channels are cut
        // to whole steps of 1/255, so 0.5 becomes 127 and tiny float differences within a step do
        // not make a new skin.
        skins.insert(uint32_t(skin.r * 255) << 16 | uint32_t(skin.g * 255) << 8 | uint32_t(skin.b * 255));
        grips.insert(rig->CurrentPose().grip);
        EXPECT_EQ(rig->CurrentPose().action, RigAction::RunAim) << rig->GetGameObject().Name();
        EXPECT_GE(rig->weapon, 0);
        EXPECT_FALSE(rig->IsBaked()) << rig->GetGameObject().Name() << " is drawn as a far body";
    }
    EXPECT_GE(skins.size(), 3u);
    EXPECT_GE(grips.size(), 3u) << "rifles, heavy guns and shotguns";
}

TEST(Showcase, TheTrackStreamsPastACrowdThatStaysPut) {
    Showcase show;
    // Positions are recorded before any frame runs and compared exactly later, so even a slight
    // drift of a runner fails.
    std::map<CharacterRig*, Vector3> crowd;
    for (CharacterRig* rig : show.scene.FindObjectsOfType<CharacterRig>())
        crowd[rig] = rig->GetTransform().Position();
    std::vector<Mover*> movers = show.scene.FindObjectsOfType<Mover>();
    ASSERT_GT(movers.size(), 50u);
    std::map<Mover*, Vector3> start;
    for (Mover* mover : movers) start[mover] = mover->GetTransform().Position();
    // At 8 units a second this is 192 units, 12 past the loop. A run of exactly one loop, 22.5 s,
    // would bring a piece back to its start and make it look as if it had not moved.
    show.Run(24);  // more than one whole loop of the track (180 units at 8 a second)
    for (auto [rig, at] : crowd) EXPECT_EQ(rig->GetTransform().Position(), at);
    std::vector<float> gates;
    int moved = 0;
    for (Mover* mover : movers) {
        Vector3 now = mover->GetTransform().Position();
        moved += now != start[mover];
        if (mover->velocity.z >= 0) continue;  // the bullets fly the other way
        // Everything on the track loops in one window ahead of the camera, nothing is lost.
        EXPECT_GE(now.z, -mover->wrapEnd - 1e-3f) << mover->GetGameObject().Name();
        // The far edge of the window that opens at -wrapEnd and is wrapLength long. A length of
        // 180 with a wrapEnd of 10, for example, allows z from -10 to 170.
        EXPECT_LE(now.z, mover->wrapLength - mover->wrapEnd) << mover->GetGameObject().Name();
        if (Contains(mover->GetGameObject().Name(), "Gates")) gates.push_back(now.z);
    }
    EXPECT_EQ(moved, int(movers.size()));
    // Three gates give two gaps, the fewest that can be compared with each other. It also guards
    // the use of gates[1] below.
    ASSERT_GE(gates.size(), 3u);
    // Wrapping changes which gate is in front, so the gaps mean something only after sorting.
    std::sort(gates.begin(), gates.end());
    for (size_t i = 1; i < gates.size(); ++i)
        EXPECT_NEAR(gates[i] - gates[i - 1], gates[1] - gates[0], 0.01f);
}

TEST(Showcase, ChineseAndEnglishInTheWorldAndOnTheHud) {
    Showcase show;
    show.Run(0.1f);
    std::string world, hud;
    int numbers = 0;
    for (WorldText* label : show.scene.FindObjectsOfType<WorldText>()) {
        world += label->PlainText() + "\n";
        EXPECT_TRUE(label->outline && label->faceCamera)
            << label->PlainText() << ": outlined, facing the camera";
        // White sums to 3, so 2.7 asks for an average above 0.9 a channel.
        EXPECT_GT(label->color.r + label->color.g + label->color.b, 2.7f) << "white on a dark outline";
        // Adds one for a label that starts with a plus or minus sign. An empty label gives npos,
        // not 0, and is not counted.
        numbers += label->PlainText().find_first_of("+-") == 0;
    }
    for (Text* text : show.scene.FindObjectsOfType<Text>()) hud += text->text + "\n";
    // The labels were joined first, so the two languages may stand in different labels.
    EXPECT_TRUE(Contains(world, "速度") && Contains(world, "Speed")) << world;
    EXPECT_GE(numbers, 4) << world;
    EXPECT_TRUE(Contains(hud, "关卡 1") && Contains(hud, "Level 1")) << hud;
}
