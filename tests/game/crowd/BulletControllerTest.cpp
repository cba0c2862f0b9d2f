/*
 * Drives pooled bullets, the labels they raise on number boards, shot sounds, death puffs and a
 * gun-array pad through simulated frames, checking when an object leaves the pool, what it does
 * and when it goes back. Fifty frames make one second here, so frame counts are times: a bullet's
 * 1.5 s is 75 frames. The fixtures build a muzzle, gate or pad; a test fires or steps on it, runs
 * frames, then reads the pool's objects and the counters on the level. Both carry over from one
 * loop pass to the next, so the loops wait for them or reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "crowd/AttakTips.h"
#include "crowd/BulletController.h"
#include "crowd/DleEffect.h"
#include "crowd/GateLabelFit.h"
#include "crowd/GunArraySwitch.h"
#include "crowd/HitTips.h"
#include "game/crowd/StickmanWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/WorldText.h"

namespace {

// These asset paths double as pool keys: Spawn takes such a path to hand an object out, and Out,
// OutObjects and Made take the same string to find or count what came from it.
constexpr const char* Bullet2 = "Velkarn/BulletS/2";
constexpr const char* Tips = "Velkarn/Prop/AttakTips";
constexpr const char* ShotSound = "Velkarn/Audio/BulletAudio";
constexpr const char* Puff = "Velkarn/Effect/DleEffect";
constexpr const char* ArrayBullet = "Velkarn/BulletS/GunArrayBullet";

// Gives the tests one muzzle at height 1 over the origin that shoots along +X, so a bullet's x is
// the distance it has flown and its z should stay at 0.
class Bullet : public StickmanWorld {
protected:
    Bullet() {
        GameObject& muzzleParent = Create("Gun");
        // The yaw sits on the parent and the muzzle only inherits it. Turning the muzzle itself
        // would no longer show that a bullet takes its direction through the hierarchy.
        muzzleParent.GetTransform().SetEulerAngles({0, 90, 0});  // facing +X
        muzzle = &Create("Muzzle", &muzzleParent.GetTransform()).GetTransform();
        muzzle->SetPosition({0, 1, 0});
    }

    // The last argument reaches the bullet as its BulletType, as the first test checks. The
    // reference is to a pooled object: once the bullet has gone back, a later Fire may return the
    // same one.
    GameObject& Fire() { return *PoolControl::Instance()->Spawn(Bullet2, *muzzle, 2); }

    // A target 2 wide centred 3 ahead of the muzzle, as the levels place them: a trigger
    // without a body.
    GameObject& Target(const std::string& name, const std::string& tag) {
        // The box spans x from 2 to 4. A bullet covers 0.3 units a frame (15 units a second over
        // 50 frames), so its centre enters at about frame 7 and is out again by about frame 14.
        GameObject& target = Create(name);
        target.SetTag(tag);
        target.GetTransform().SetPosition({3, 1, 0});
        auto& box = target.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        return target;
    }

    Transform* muzzle = nullptr;
};

}  // namespace

TEST_F(Bullet, FliesStraightAheadAndGoesBackAfterItsLifetime) {
    GameObject& bullet = Fire();
    EXPECT_EQ(bullet.GetComponent<BulletController>()->BulletType, 2);
    Frames(50);  // 1 s
    Vector3 at = bullet.GetTransform().Position();
    EXPECT_NEAR(at.x, 15, 0.05f) << "15 units a second, the way the muzzle's parent faces";
    EXPECT_NEAR(at.z, 0, 1e-3f);
    // 50 + 24 = 74 frames is 1.48 s, just short of the lifetime; two more make 1.52 s, just past
    // it. The pair brackets 1.5 s without depending on the exact frame of the return.
    Frames(24);
    EXPECT_TRUE(bullet.ActiveSelf()) << "still in flight just before 1.5 s";
    Frames(2);
    EXPECT_FALSE(bullet.ActiveSelf()) << "back in the pool at 1.5 s";
    EXPECT_EQ(&Fire(), &bullet) << "and handed out again";
}

// Removal is decided by what the bullet leaves, not by what it enters, so each case looks twice:
// once with the bullet in the box and once when it is well past the far side.
TEST_F(Bullet, LeavingWhatItHitDecidesWhetherItFliesOn) {
    struct Case {
        const char* name;
        const char* tag;
        bool arrived;  // the crowd has reached its end places
        bool removed;
    };
    // The two "coud" rows differ only in the arrival flag: the same object takes the bullet while
    // the crowd is still on its way and lets it through afterwards. "Wall" and "Mate" are the
    // targets a bullet survives.
    const Case cases[] = {
        {"Enemy", "Enemy", false, true},           {"coud", "Untagged", false, true},
        {"coud", "Untagged", true, false},         {"Gift", "DigitalBoardGift", false, true},
        {"Board", "DigitalBoard", false, true},    {"Money", "EndMoney", false, true},
        {"Gold", "DigitalBoardGold", false, true}, {"Wall", "Untagged", false, false},
        {"Mate", "Player", false, false}};
    for (const Case& c : cases) {
        level->IsArriveEnd = c.arrived;
        GameObject& target = Target(c.name, c.tag);
        GameObject& bullet = Fire();
        Frames(10);  // 1.5 units: inside the target
        EXPECT_TRUE(bullet.ActiveSelf()) << c.name << ": entering changes nothing";
        Frames(15);  // 3.75 units: out the far side
        EXPECT_EQ(!bullet.ActiveSelf(), c.removed) << c.name << " tagged " << c.tag;
        // The target goes first so that nothing else can hit it. The 60 frames that follow bring
        // the case to 85, past the 75 a surviving bullet lives, so the next Fire starts with none
        // in flight.
        DestroyImmediate(target);
        Frames(60);
        // The board cases raise this count, and a count of eight would stop further labels, so
        // each case starts again from zero.
        level->TipsNumber = 0;
    }
}

// The cap looks at the count before the hit: with 7 showing a label still appears and makes it 8,
// while 8 or more adds neither label nor vibration. The bullet is spent in both cases.
TEST_F(Bullet, BoardHitsShowALabelVibrateAndAreCappedAtEight) {
    struct Case {
        int showing;
        bool label;
    };
    for (Case c : {Case{0, true}, Case{7, true}, Case{8, false}, Case{12, false}}) {
        // Forgets the vibrations of the earlier cases, so VibrationsAsked counts this hit alone.
        host.ClearCalls();
        // The count is set by hand without any labels being out. That is why Out(Tips) can be 0
        // while the count reads 7, and why the count must fall back to this value and not to zero.
        level->TipsNumber = c.showing;
        GameObject& board = Target("Board", "DigitalBoard");
        GameObject& bullet = Fire();
        Frames(25);
        EXPECT_FALSE(bullet.ActiveSelf()) << c.showing << " showing: the bullet goes either way";
        EXPECT_EQ(Out(Tips), c.label ? 1 : 0) << c.showing << " showing";
        EXPECT_EQ(VibrationsAsked(), c.label ? 1 : 0) << c.showing << " showing";
        EXPECT_EQ(level->TipsNumber, c.showing + (c.label ? 1 : 0));
        DestroyImmediate(board);
        Frames(80);  // labels go within 1.5 s
        EXPECT_EQ(Out(Tips), 0);
        EXPECT_EQ(level->TipsNumber, c.showing) << "the label lowers the count it raised";
    }
}

// The text and the stored number are checked together because a hit may change both: an AttackNum
// of 0.05 shows as 0.04 and is left at 0.04, while 0.1 and 2 stay as they are and print without
// trailing zeros. Gold boards put "$" where the others put "+".
TEST_F(Bullet, LabelsReadTheAttackNumberInTheirBoardsColours) {
    struct Case {
        const char* tag;
        float attackNum;
        const char* text;
        float attackNumAfter;
    };
    const Case cases[] = {{"DigitalBoard", 0.05f, "+0.04", 0.04f},
                          {"EndMoney", 0.1f, "+0.1", 0.1f},
                          {"DigitalBoardGold", 0.05f, "$0.04", 0.04f},
                          {"DigitalBoardGold", 2, "$2", 2}};
    for (const Case& c : cases) {
        level->AttackNum = c.attackNum;
        GameObject& board = Target("Board", c.tag);
        Fire();
        Frames(25);
        std::vector<GameObject*> labels = OutObjects(Tips);
        ASSERT_EQ(labels.size(), 1u) << c.tag;
        auto* tips = labels[0]->GetComponent<AttakTips>();
        WorldText& text = *tips->textnum;
        EXPECT_EQ(text.GetText(), c.text) << c.tag;
        EXPECT_FLOAT_EQ(level->AttackNum, c.attackNumAfter);
        // Gold boards fade between their own pair of colours. The tag alone picks the pair, as all
        // the cases use the same plain box.
        bool gold = std::string(c.tag) == "DigitalBoardGold";
        Color start = gold ? tips->co_2 : tips->co;
        Color end = gold ? tips->co_3 : tips->co_1;
        EXPECT_EQ(end.a, 0) << "the end colour fades out";
        // Part of the way from the start colour towards the clear end colour.
        EXPECT_LT(text.color.a, 1);
        // Alpha runs from 1 to 0 along with the colour, so 1 - alpha tells how far the fade has
        // come. At alpha 0.75 the red must be a quarter of the way from start to end; this ties
        // the channels together without knowing the exact frame.
        EXPECT_NEAR(text.color.r, start.r + (end.r - start.r) * (1 - text.color.a), 0.02f) << c.tag;
        EXPECT_GT(labels[0]->GetTransform().Position().y, 1) << "rising towards 2.3";
        // The pointer stays usable after the label has gone back, since the pool parks the object
        // instead of destroying it. That lets the test look at its parked state.
        Frames(80);
        EXPECT_FALSE(labels[0]->ActiveSelf());
        EXPECT_NEAR(labels[0]->GetTransform().Position().y, 0, 1e-4f) << "parked at the origin";
        DestroyImmediate(board);
        level->TipsNumber = 0;
    }
}

// Each use must start low and climb, though it is the same object each time: Made(Tips) stays at 1
// over three uses. A rise left over from the use before would show as a label that stands still or
// moves wrongly.
TEST_F(Bullet, AReusedLabelStartsAFreshRiseAndFade) {
    GameObject& board = Target("Board", "DigitalBoard");
    for (int use = 0; use < 3; ++use) {
        Fire();
        Frames(25);
        std::vector<GameObject*> labels = OutObjects(Tips);
        ASSERT_EQ(labels.size(), 1u);
        float y = labels[0]->GetTransform().Position().y;
        Frames(5);
        EXPECT_GT(labels[0]->GetTransform().Position().y, y) << "use " << use << " rises";
        // Waits past the label's longest life of 1.5 s, so the next hit finds it parked and does
        // not need a second one.
        Frames(80);
    }
    EXPECT_EQ(Made(Tips), 1);
    DestroyImmediate(board);
}

namespace {

// Swaps the plain box for the shipped gates, whose own scripts count the hits, so a test can
// compare the sum on the labels with the number on the gate.
class BoardUnderFire : public Bullet {
protected:
    // The game's number gate across the bullets' path: they go in at x = 1.5 and leave at 4.5.
    GameObject& Gate(const char* path) {
        // gtest's ASSERT macros need a function that returns void, so a helper that returns a
        // reference reports a failed load with EXPECT and the loader's message.
        GameObject* gate = Instantiate(path, {3, 0, 0}, Quat::Identity());
        EXPECT_NE(gate, nullptr) << Resources::LastError();
        return *gate;
    }

    // The labels standing on `gate` now, with the values they read.
    std::map<GameObject*, float> LabelsOn(GameObject& gate) {
        // Keyed by the label object, so callers can follow one label from frame to frame. A pooled
        // object may come back under the same key for a new use, which callers have to tell apart
        // by its value.
        std::map<GameObject*, float> on;
        for (GameObject* label : OutObjects(Tips)) {
            auto* tips = label->GetComponent<AttakTips>();
            if (tips->Board() != &gate) continue;
            std::string text = tips->textnum->GetText();
            // Drops the leading "+" or "$" so that only the number is parsed: "+0.48" gives 0.48.
            on[label] = std::stof(text.substr(1));
        }
        return on;
    }
};

}  // namespace

// The labels add 0.04 a hit, so 12 bullets read 0.48, while the gate keeps its own sum: twelve
// hits take the plus gate from 5 to 5.6 and the minus gate from -3 to -2.4. The two numbers are
// expected to differ.
TEST_F(BoardUnderFire, HitsInOneShortWindowShowOneLabelReadingTheirSum) {
    struct Case {
        const char* path;
        int bullets;
        const char* label;
        const char* gateReads;  // the gate's own arithmetic, hit by hit
    };
    const Case cases[] = {
        {"Velkarn/Gate/TeammateAdd", 1, "+0.04", "+5.0"},
        {"Velkarn/Gate/TeammateAdd", 2, "+0.08", "+5.1"},
        {"Velkarn/Gate/TeammateAdd", 12, "+0.48", "+5.6"},
        {"Velkarn/Gate/TeammateSub", 12, "+0.48", "-2.4"},
        {"Velkarn/Gate/TeammateGold", 12, "$0.48", "$10.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + ", " + std::to_string(c.bullets) + " bullets");
        GameObject& gate = Gate(c.path);
        // A gate takes its starting number in its first frame, so it gets that frame before any
        // bullet is on its way.
        Frames(1);
        host.ClearCalls();
        for (int i = 0; i < c.bullets; ++i) Fire();
        Frames(20);  // all leave the gate in the same step, well inside the window
        std::vector<GameObject*> labels = OutObjects(Tips);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->GetComponent<AttakTips>()->textnum->GetText(), c.label);
        EXPECT_EQ(level->TipsNumber, 1) << "one label counts once against the eight";
        EXPECT_EQ(VibrationsAsked(), 1) << "one buzz a label, not a bullet";
        Ref<WorldText> number = gate.GetTransform().Find("Label")->GetGameObject().GetComponent<WorldText>();
        EXPECT_EQ(number->GetText(), c.gateReads);
        DestroyImmediate(gate);
        Frames(80);
        EXPECT_EQ(level->TipsNumber, 0);
    }
}

// Three hits, one in the middle and two towards the edges, follow a label for its whole life. At
// 1.45 from the middle of a board that reaches 1.5 to each side, a label centred on the hit would
// hang over the edge, so it has to be moved inwards.
TEST_F(BoardUnderFire, ALabelRisesOverItsOwnBoardAndNeverCrossesTheNumber) {
    // The gate turned across the bullets' path, so they go through it at `across` from its middle.
    for (float across : {0.0f, 1.2f, -1.45f}) {
        SCOPED_TRACE("hit " + std::to_string(across) + " from the board's middle");
        GameObject& gate = Gate("Velkarn/Gate/TeammateAdd");
        // The bullets keep flying along z = 0, so the gate is shifted instead of the muzzle. With
        // the quarter turn its width lies along z, and the shift sets how far from its middle they
        // pass.
        gate.GetTransform().SetPosition({3, 0, -across});
        gate.GetTransform().SetEulerAngles({0, 90, 0});
        Frames(1);
        Fire();
        Frames(12);
        std::vector<GameObject*> labels = OutObjects(Tips);
        ASSERT_EQ(labels.size(), 1u);
        Transform& label = labels[0]->GetTransform();
        WorldText& tips = *labels[0]->GetComponent<AttakTips>()->textnum;
        WorldText& number = *gate.GetTransform().Find("Label")->GetGameObject().GetComponent<WorldText>();
        // The text position is taken as the middle of the line, so half a line height above it is
        // the top edge the label must stay over.
        float numberTop = number.GetTransform().Position().y + number.LineHeight() / 2;
        float halfBoard = gate.GetComponent<BoxCollider>()->size.x / 2;
        float startY = label.Position().y, lastY = startY;
        while (labels[0]->ActiveSelf()) {
            // Measured in the gate's own space, where x runs along the board's width whichever way
            // the gate is turned. In world space this board's width would lie along z.
            Vector3 onBoard = gate.GetTransform().InverseTransformPoint(label.Position());
            float halfLabel = GateLabelFit::TextWidth(tips.GetText(), tips.fontSize) / 2;
            EXPECT_LE(std::abs(onBoard.x) + halfLabel, halfBoard + 1e-4f) << "over its own board";
            EXPECT_GE(label.Position().y, numberTop) << "above the number";
            // Taken before the frame is run, because a label that goes back is parked at the
            // origin and would leave a height of 0 here.
            lastY = label.Position().y;
            Frames(1);
        }
        EXPECT_GT(lastY, startY + 0.5f) << "it rises";
        DestroyImmediate(gate);
        Frames(1);
        level->TipsNumber = 0;
    }
}

// Labels merge hits, are reused and overlap in time, so no single frame shows the full sum. The
// test follows each label from frame to frame and adds up its last value when its use ends: 30
// hits of 0.04 must come to 1.2.
TEST_F(BoardUnderFire, SteadyFireKeepsAFewLabelsUpAndCountsEveryHitInThem) {
    GameObject& gate = Gate("Velkarn/Gate/TeammateAdd");
    Frames(1);
    // Ten shots a second for three seconds: many more hits than the labels' life can hold apart.
    const int bullets = 30;
    std::map<GameObject*, float> last;  // each label's value the frame before
    double shownTotal = 0;
    int mostAtOnce = 0, labelsShown = 0;
    // A label's sum only grows within one use, so a missing label or a lower value marks the end
    // of that use. A label that read 0.12 and now reads 0.04 adds 0.12 to the total and counts as
    // newly shown.
    auto settle = [&](const std::map<GameObject*, float>& now) {
        for (const auto& [label, value] : last) {
            auto still = now.find(label);
            // Gone back to the pool, or handed out anew (a fresh label starts below its last sum).
            if (still == now.end() || still->second < value) shownTotal += value;
        }
        for (const auto& [label, value] : now)
            if (!last.count(label) || value < last.at(label)) ++labelsShown;
        mostAtOnce = std::max(mostAtOnce, int(now.size()));
        // Must come after both loops, which compare this frame with the one before.
        last = now;
    };
    // Two labels up at once stand side by side, not on top of each other.
    float labelWidth = 0;
    // Starts far above any real distance, so the first pair replaces it. If no pair ever shows up
    // it would pass the spacing check unmeasured, which is why labelWidth has to be above 0 first.
    float closest = 1e9f;
    auto apart = [&](const std::map<GameObject*, float>& now) {
        for (const auto& [a, va] : now)
            for (const auto& [b, vb] : now) {
                // Skips a label paired with itself and takes each pair once instead of in both
                // orders.
                if (a >= b) continue;
                WorldText& text = *a->GetComponent<AttakTips>()->textnum;
                labelWidth = GateLabelFit::TextWidth("+0.00", text.fontSize);
                closest = std::min(closest,
                                   std::abs(a->GetTransform().Position().x - b->GetTransform().Position().x));
            }
    };
    for (int i = 0; i < bullets; ++i) {
        Fire();
        for (int f = 0; f < 5; ++f) {
            Frames(1);
            settle(LabelsOn(gate));
            apart(LabelsOn(gate));
        }
    }
    // Nothing is fired now; the 120 frames outlast the last bullet's flight and the longest label
    // life, so settle sees every label go and adds its final sum.
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        settle(LabelsOn(gate));
    }
    EXPECT_LE(mostAtOnce, HitTips::MaxLabels);
    ASSERT_GT(labelWidth, 0) << "two labels were up together at some point";
    EXPECT_GE(closest, labelWidth - 1e-4f);
    EXPECT_GT(labelsShown, 1) << "the labels keep coming while the fire goes on";
    EXPECT_NEAR(shownTotal, bullets * 0.04, 1e-4) << "every hit is in some label's sum";
    Ref<WorldText> number = gate.GetTransform().Find("Label")->GetGameObject().GetComponent<WorldText>();
    // 30 hits make 15 pairs, and 5 + 15 * 0.1 = 6.5.
    EXPECT_EQ(number->GetText(), "+6.5") << "the gate counts 0.1 for every two hits, as always";
}

// The count is raised by hand because spawning a sound does not raise it; each sound only lowers
// it when it ends. Frames 24 and 76 are 0.48 s and 1.52 s, just outside the allowed range of
// lengths.
TEST_F(Bullet, ShotSoundsPlayForHalfASecondToOneAndAHalfThenLowerTheCount) {
    std::vector<GameObject*> sounds;
    level->BulletNumberAudio = 6;
    for (int i = 0; i < 6; ++i) sounds.push_back(PoolControl::Instance()->Spawn(ShotSound, *muzzle, 41));
    for (GameObject* sound : sounds) EXPECT_TRUE(sound->GetComponent<AudioSource>()->IsPlaying());
    Frames(24);
    EXPECT_EQ(Out(ShotSound), 6) << "none ends before 0.5 s";
    Frames(52);
    EXPECT_EQ(Out(ShotSound), 0) << "all end by 1.5 s";
    EXPECT_EQ(level->BulletNumberAudio, 0);
    // This sound is spawned without raising the count, so its end would take it to -1 if the
    // lowering did not stop at 0.
    PoolControl::Instance()->Spawn(ShotSound, *muzzle, 41);
    Frames(80);
    EXPECT_EQ(level->BulletNumberAudio, 0) << "never below 0";
}

// The mute flag is set before the spawn because the puff switches its sound object on or off as it
// comes out. Only one puff is ever made, so the muted pass runs on the object that sounded in the
// first.
TEST_F(Bullet, TheDeathPuffSoundsUnlessMutedAndGoesAfterASecond) {
    for (bool muted : {false, true}) {
        audio->IsCloseAudio = muted;
        GameObject* puff = PoolControl::Instance()->Spawn(Puff, *muzzle, 0);
        GameObject& sound = *puff->GetComponent<DleEffect>()->dleAudio;
        EXPECT_EQ(sound.ActiveSelf(), !muted);
        EXPECT_EQ(sound.GetComponent<AudioSource>()->IsPlaying(), !muted);
        Frames(49);
        EXPECT_TRUE(puff->ActiveSelf());
        Frames(2);
        EXPECT_FALSE(puff->ActiveSelf());
        EXPECT_FALSE(sound.ActiveSelf());
    }
    EXPECT_EQ(Made(Puff), 1);
}

// The pool may take an object back before its own DeleteSelf (a whole pool parked at
// once). Nothing of that use may reach the next: not its rise, not its delayed call,
// which would lower a count the next use raised or cut that use short, not its sound.
TEST_F(Bullet, PooledEffectsTakenBackEarlyLeaveNothingForTheirNextUse) {
    // The count is a pointer to a member, so one loop can check labels, sounds and puffs against
    // different counters; null means that the effect keeps none.
    struct Case {
        const char* path;
        int type;
        int LevelManger::*count;  // raised by whoever asked for it, lowered by its DeleteSelf
        float minimumSeconds;     // the shortest time a use stays out
    };
    const Case cases[] = {{Tips, 40, &LevelManger::TipsNumber, 0.5f},
                          {ShotSound, 41, &LevelManger::BulletNumberAudio, 0.5f},
                          {Puff, 0, nullptr, DleEffect::ShowSeconds}};
    PoolControl& pool = *PoolControl::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        audio->IsCloseAudio = false;
        if (c.count) level->*c.count = 1;  // raised for the first use
        GameObject* first = pool.Spawn(c.path, *muzzle, c.type);
        ASSERT_NE(first, nullptr);
        Frames(5);
        // Only 5 frames (0.1 s) into its use, well before its own delayed return is due, so that
        // call is still pending when the object is parked.
        pool.UnSpwan(first);
        auto* puff = first->GetComponent<DleEffect>();
        if (puff) {
            EXPECT_FALSE(puff->dleAudio->ActiveSelf()) << "its sound goes off with it";
        }
        Frames(5);
        EXPECT_NEAR(first->GetTransform().Position().y, 0, 1e-4f) << "nothing moves it while parked";

        audio->IsCloseAudio = true;
        // One for the first use, which never got to lower its share, and one for the second. If
        // the early return left its delayed call alive, the count would drop twice and end at 0
        // instead of 1.
        if (c.count) level->*c.count = 2;  // and for the second
        GameObject* second = pool.Spawn(c.path, *muzzle, c.type);
        ASSERT_EQ(second, first) << "the parked object is handed out again";
        if (puff) {
            EXPECT_FALSE(puff->dleAudio->ActiveSelf()) << "muted now, so its sound stays off";
        }
        // Past the time the first use's DeleteSelf was due (the puff's always, the others' often).
        Frames(int(c.minimumSeconds * 50) - 2);
        // For a 0.5 s effect this is 23 frames into the second use and 33 after the first spawn,
        // so a leftover call due at frame 25 would already have put the object away.
        EXPECT_TRUE(second->ActiveSelf()) << "the new use runs its whole course";
        Frames(80);
        EXPECT_FALSE(second->ActiveSelf());
        if (c.count) {
            EXPECT_EQ(level->*c.count, 1) << "lowered once, by the use that ended";
        }
    }
}

// Hiding the parent has two effects: bullets already flying under it go back to the pool, and a
// bullet put under it while hidden does not age. The 100 frames are longer than a whole lifetime,
// yet the 1.5 s are counted from the moment the parent is shown.
TEST_F(Bullet, BulletsOfAHiddenParentGoBackAndThoseFiredWhileHiddenAgeOnceShown) {
    GameObject& parent = game->BulletPar->GetGameObject();
    GameObject& early = Fire();
    early.GetTransform().SetParent(game->BulletPar.Get(), true);
    Frames(5);
    parent.SetActive(false);  // a turn
    EXPECT_FALSE(early.ActiveSelf()) << "bullets in flight vanish into the pool";
    GameObject& hidden = Fire();
    ASSERT_EQ(&hidden, &early) << "the parked bullet is reused";
    hidden.GetTransform().SetParent(game->BulletPar.Get(), true);
    Frames(100);
    EXPECT_TRUE(hidden.ActiveSelf()) << "waiting under the hidden parent";
    parent.SetActive(true);
    Frames(74);
    EXPECT_TRUE(hidden.ActiveSelf());
    Frames(3);
    EXPECT_FALSE(hidden.ActiveSelf()) << "1.5 s after it could fly";
}

namespace {

// A pad at the origin with three launch points far off at x = 20, 21 and 22. Each volley therefore
// makes three bullets, none of which starts near the pad or the walker.
class GunArray : public StickmanWorld {
protected:
    GunArray() {
        GameObject& root = Create("GunArray");
        gunArray = &root.AddComponent<GunArraySwitch>();
        auto& box = root.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 1, 2};
        button = &Create("Button", &root.GetTransform()).GetTransform();
        gunArray->SwitchBut = button;
        // Half a second with a volley every 0.2 s gives shots at 0, 0.2 and 0.4, then one last at
        // 0.6: four volleys, or 12 bullets.
        gunArray->OnEndTime = 0.5f;
        GameObject& row = Create("Row");
        row.GetTransform().SetPosition({20, 0, 0});
        for (int i = 0; i < 3; ++i) {
            Transform& point = Create("Launch", &row.GetTransform()).GetTransform();
            point.SetLocalPosition({float(i), 0, 0});
            gunArray->LaunchPoint.push_back(point);
        }
    }

    // Starts at z = -5, clear of the pad, which reaches only to z = -1; a test moves it in when it
    // wants the press. The walker brings the kinematic body, as the pad has only a trigger
    // collider.
    GameObject& Walker(int layer) {
        GameObject& walker = Create("Walker");
        walker.SetLayer(layer);
        walker.GetTransform().SetPosition({0, 0, -5});
        walker.AddComponent<BoxCollider>();
        walker.AddComponent<Rigidbody>().isKinematic = true;
        return walker;
    }

    GunArraySwitch* gunArray = nullptr;
    Transform* button = nullptr;
};

}  // namespace

// Entry i holds the number of bullets made after i + 1 frames. A volley every 10 frames from the
// first one shows at entries 0, 10, 20 and 30, and the checks look a frame to either side of the
// steps.
TEST_F(GunArray, FiresEveryFifthOfASecondUntilClosedThenOnceMore) {
    GameObject& walker = Walker(8);
    Frames(1);
    walker.GetTransform().SetPosition({0, 0, 0});
    std::vector<int> madeAt;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        madeAt.push_back(Made(ArrayBullet));
    }
    // Pressed in the first frame: volleys at 0, 0.2, 0.4 and the wake-up at 0.6 after
    // CloseTrap (0.5 s); none after.
    EXPECT_EQ(madeAt[0], 3);
    EXPECT_EQ(madeAt[9], 3);
    EXPECT_EQ(madeAt[11], 6);
    EXPECT_EQ(madeAt[21], 9);
    EXPECT_EQ(madeAt[31], 12);
    EXPECT_EQ(madeAt.back(), 12);
    for (GameObject* bullet : OutObjects(ArrayBullet))
        EXPECT_EQ(bullet->GetComponent<BulletController>()->BulletType, 5);
}

TEST_F(GunArray, WorksOnceAndOnlyForLayerEight) {
    struct Case {
        int layer;
        int volleys;
    };
    // Layer 8 must come last: the switch works only once, and Made counts bullets over the whole
    // test, so any later case would start from 12.
    for (Case c : {Case{19, 0}, Case{0, 0}, Case{8, 4}}) {
        GameObject& walker = Walker(c.layer);
        Frames(1);
        for (int step = 0; step < 2; ++step) {  // on, off, and on again
            walker.GetTransform().SetPosition({0, 0, 0});
            Frames(30);
            walker.GetTransform().SetPosition({0, 0, -5});
            Frames(30);
        }
        // Made can stand for volleys because all four fall within 0.6 s, before the first bullet's
        // 1.5 s are over, so none is handed out twice.
        EXPECT_EQ(Made(ArrayBullet), 3 * c.volleys) << "layer " << c.layer;
        DestroyImmediate(walker);
    }
}

TEST_F(GunArray, TheButtonSinksByItsType) {
    struct Case {
        int type;
        float y;
    };
    for (Case c : {Case{1, -0.08f}, Case{0, -0.215f}, Case{2, -0.215f}}) {
        // A new switch for each case, since one cannot be pressed again. It gets no launch points
        // here; only the travel of its button is looked at.
        GunArraySwitch& second = Create("Switch").AddComponent<GunArraySwitch>();
        auto& box = second.GetGameObject().AddComponent<BoxCollider>();
        box.isTrigger = true;
        Transform& sinking = Create("Button", &second.GetTransform()).GetTransform();
        second.SwitchBut = sinking;
        second.Type = c.type;
        GameObject& walker = Walker(8);
        walker.GetTransform().SetPosition({0, 0, 0});
        Frames(110);
        EXPECT_NEAR(sinking.LocalPosition().y, c.y, 1e-4f) << "type " << c.type;
        DestroyImmediate(walker);
        DestroyImmediate(second.GetGameObject());
    }
}

// The level's switch: a leader stepping on its pad makes the five guns of its gantry fire
// across the whole road, ahead and a little down: over the crowd, into what stands ahead.
TEST_F(GunArray, TheTrackTemplateFiresItsGantryDownTheRoadAhead) {
    GameObject* made = Instantiate("Velkarn/Obstacle/GunArraySwitch", {0, 0, 40}, Quat::Identity());
    ASSERT_NE(made, nullptr) << Resources::LastError();
    GameObject& walker = Walker(8);
    walker.GetTransform().SetPosition({0, 0, 40});
    Frames(1);
    std::vector<GameObject*> volley = OutObjects(ArrayBullet);
    ASSERT_EQ(volley.size(), 5u);
    float left = 0, right = 0;
    for (GameObject* bullet : volley) {
        Vector3 at = bullet->GetTransform().Position();
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        Vector3 ahead = bullet->GetTransform().Forward();
        EXPECT_GT(ahead.z, 0.99f);
        // Follows the straight line of flight to a given z, so the test need not run the bullet
        // there. From height 3 at z = 40, a slope of -0.1 would give 1 at z = 60.
        auto heightAt = [&](float along) { return at.y + ahead.y / ahead.z * (along - at.z); };
        EXPECT_GT(heightAt(44), 1.8f) << "over the crowd running under the gantry";
        EXPECT_GT(heightAt(60), 0.2f) << "through an enemy's body 20 ahead";
        EXPECT_LT(heightAt(60), 1.8f) << "through an enemy's body 20 ahead";
    }
    // Both extremes start at 0, the middle of the road, so these checks need guns on either side
    // of it.
    EXPECT_LE(left, -3);
    EXPECT_GE(right, 3);
    EXPECT_FLOAT_EQ(made->GetComponent<GunArraySwitch>()->OnEndTime, 3);
}
