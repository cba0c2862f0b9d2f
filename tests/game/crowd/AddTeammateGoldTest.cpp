/*
 * Tests the gate that pays gold when the crowd runs through it. The fixture replaces the gold
 * sound with one it can watch and registers a listener that counts gold updates; each test then
 * places a gate with a chosen amount. A gate is triggered either by a real crowd running past or
 * by a single body put into it for one step, and bullets can raise its amount beforehand. Results
 * are read from the stored gold, the gate's label and height, and the effects in the level.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventUtil.h"
#include "core/PlayeData.h"
#include "game/crowd/GateWorld.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/WorldText.h"

namespace {

const char* const GoldGate = "Velkarn/Gate/TeammateGold";

class MoneyGates : public GateWorld {
protected:
    // The members below have their initializers run before this body, so `counter` already exists
    // when it is registered as a listener.
    MoneyGates() {
        PlayeData::SetGold(100, 1);
        gold = &Source("GetGoldAudio");
        AudioManager::Instance()->GetGoldAudio = gold;
        EventUtil::AddListener(EventEnum::UpGold, *counter, &GoldCounter::UpGold);
    }

    // The amount is set before the gate's first frame; tests run a frame before they read the
    // label or touch the gate. The default place lies ahead of a crowd at the origin, which passes
    // it on the way to 7.
    GameObject& MoneyGate(float amount, Vector3 at = {0, 0, 4}) {
        GameObject& gate = Gate(GoldGate, at);
        gate.GetComponent<AddTeammateGold>()->StartLoadNum = amount;
        return gate;
    }

    // A body on `layer` standing in the gate for one step.
    void Touch(GameObject& gate, int layer) {
        GameObject& toucher = Create("Toucher");
        toucher.SetLayer(layer);
        // The collider and the kinematic body let the engine report contact without gravity or a
        // push moving the toucher.
        toucher.AddComponent<BoxCollider>().size = {0.4f, 1.6f, 0.4f};
        toucher.AddComponent<Rigidbody>().isKinematic = true;
        toucher.GetTransform().SetPosition(gate.GetTransform().Position() + Vector3{0, 1, 0});
        Frames(1);
        // Removed at once, so it cannot touch the gate again in a later step.
        DestroyImmediate(toucher);
    }

    std::string Label(GameObject& gate) {
        return gate.GetTransform().Find("Label")->GetGameObject().GetComponent<WorldText>()->GetText();
    }

    std::vector<GameObject*> Effects() {
        std::vector<GameObject*> found;
        // Looks only at direct children of the level object, so a burst placed anywhere else is
        // not found.
        for (Transform* child : game->LeveObj->GetTransform().Children())
            if (child->GetGameObject().Name() == "GiftGoldEffect1") found.push_back(&child->GetGameObject());
        return found;
    }

    // Stands in for the display that listens for gold changes and counts how often it is told.
    struct GoldCounter : Behaviour {
        int heard = 0;
        void UpGold(EventArg) { ++heard; }
    };
    GoldCounter* counter = &Create("Counter").AddComponent<GoldCounter>();
    AudioSource* gold = nullptr;
};

}  // namespace

TEST_F(MoneyGates, CrowdIsPaidTheWholeAmountOnce) {
    // Six runners can reach the gate, yet the amount must be paid once and not per runner.
    StartCrowd(6);
    GameObject& gate = MoneyGate(10.9f);
    Frames(1);
    EXPECT_EQ(Label(gate), "$10.9");
    RunTo(7);
    // 10.9 is cut to 10, so 100 becomes 110; rounding would give 111.
    EXPECT_EQ(PlayeData::GetGold(), 110) << "the whole part of the amount";
    EXPECT_EQ(counter->heard, 1) << "the gold counter is told once";
    EXPECT_TRUE(gold->IsPlaying()) << "a gain chimes";
    std::vector<GameObject*> effects = Effects();
    ASSERT_EQ(effects.size(), 1u) << "one coin burst, in the level";
    EXPECT_LT(Vec3::Distance(effects[0]->GetTransform().Position(), {0, 2, 4}), 1e-4f) << "2 above the gate";
    EXPECT_NE(effects[0]->GetComponent<ParticleEffect>(), nullptr);
    Teleport({0, 0, 0});
    RunTo(7);
    EXPECT_EQ(PlayeData::GetGold(), 110) << "a second pass pays nothing";
    EXPECT_EQ(counter->heard, 1);
}

TEST_F(MoneyGates, OnlyTheCrowdAndItsHelpersCollect) {
    const struct {
        int layer;
        bool pays;
    } cases[] = {{19, true}, {8, true}, {0, false}, {11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer));
        // Set back for each layer, so a payment in one case does not carry into the next.
        PlayeData::SetGold(100, 1);
        GameObject& gate = MoneyGate(7);
        Frames(1);
        Touch(gate, c.layer);
        EXPECT_EQ(PlayeData::GetGold(), c.pays ? 107 : 100);
        EXPECT_EQ(gate.GetComponent<AddTeammateGold>()->HasPaid(), c.pays);
        Destroy(gate);
    }
}

TEST_F(MoneyGates, PaidGateSinksOverOneSecondAndChimes) {
    GameObject& gate = MoneyGate(5);
    Frames(1);
    Touch(gate, 19);
    EXPECT_TRUE(increase->IsPlaying());
    Frames(25);
    float halfway = gate.GetTransform().Position().y;
    // The bounds are wide on purpose: the gate must be on its way between 0 and -3, whatever the
    // exact curve of the motion.
    EXPECT_LT(halfway, -0.3f);
    EXPECT_GT(halfway, -2.7f);
    Frames(30);
    EXPECT_FLOAT_EQ(gate.GetTransform().Position().y, -3);
}

TEST_F(MoneyGates, BulletsRaiseTheAmountByEveryTenthGathered) {
    const struct {
        float increment;
        int hits;
        const char* shown;
        int paid;
    } cases[] = {
        {0.04f, 2, "$10.0", 10},  // 0.08 gathered, not yet folded
        {0.04f, 3, "$10.1", 10},  // 0.12 folded, then one decimal
        {0.04f, 6, "$10.2", 10}, {0.04f, 24, "$10.8", 10}, {0.12f, 1, "$10.1", 10}, {0.5f, 2, "$11.0", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hits) + " hits of " + std::to_string(c.increment));
        PlayeData::SetGold(0, 1);
        level->AttackNum = c.increment;
        GameObject& gate = MoneyGate(10);
        Frames(1);
        Shoot(gate, c.hits);
        Frames(1);
        EXPECT_EQ(Label(gate), c.shown);
        Touch(gate, 19);
        EXPECT_EQ(PlayeData::GetGold(), c.paid);
        Destroy(gate);
    }
}
