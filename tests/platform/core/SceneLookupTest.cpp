/*
 * Checks the scene's look-ups by type and by tag against a plain walk over its objects. One test
 * applies random changes to a scene and, after each step, compares every look-up with the walk's
 * answer, order included. The other runs look-ups from inside a destroy callback, when the object
 * being removed still has its tag and components. The random sequence comes from fixed seeds, so a
 * failing seed and step can be reached again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/math/Random.h"

namespace {

struct Walker : Behaviour {};
struct Runner : Walker {};  // found as a Walker too
struct Plain : Component {};

// Churn picks from this list with a literal 4, so a change in its length must be made there too.
const char* const Tags[] = {"Untagged", "Enemy", "Player", "obstacle"};

// What the look-ups must answer, by walking every object of the scene in order.
template <typename T>
std::vector<T*> EveryOfType(Scene& scene, bool includeInactive) {
    std::vector<T*> found;
    scene.ForEachObject([&](GameObject& object) {
        // Objects on their way out are skipped even when inactive ones are asked for.
        if (object.IsDestroying() || (!includeInactive && !object.ActiveInHierarchy())) return;
        // One object can give several entries: with both a Walker and a Runner on it, a search for
        // Walker lists the two.
        for (T* t : object.GetComponents<T>()) found.push_back(t);
    });
    return found;
}

// Unlike the type walk, this has no switch for inactive objects: they are left out every time.
std::vector<GameObject*> EveryWithTag(Scene& scene, const char* tag) {
    std::vector<GameObject*> found;
    scene.ForEachObject([&](GameObject& object) {
        if (!object.IsDestroying() && object.ActiveInHierarchy() && object.CompareTag(tag))
            found.push_back(&object);
    });
    return found;
}

// A random life of a scene: objects made (some under others), tagged and retagged,
// components added to old objects and removed, objects switched off and on, destroyed at
// once, at the end of the frame or later, frames run in between.
void Churn(Engine& engine, Random& random, std::vector<Ref<GameObject>>& made) {
    Scene& scene = engine.GetScene();
    // Entries are not taken out of the list when their objects are destroyed, so a draw can land
    // on one that is gone. Each caller therefore tests the result for null before using it.
    auto any = [&]() -> GameObject* {
        if (made.empty()) return nullptr;
        return made[size_t(random.Range(0, int(made.size())))].Get();
    };
    // Range leaves out its upper end, as the index draws here rely on, so the roll is 0 to 8: two
    // of the nine values create an object and one, 8, runs a frame.
    switch (random.Range(0, 9)) {
        case 0:
        case 1: {
            GameObject* parent = random.Chance(0.3f) ? any() : nullptr;
            GameObject& object = scene.CreateObject("o", parent ? &parent->GetTransform() : nullptr);
            object.SetTag(Tags[random.Range(0, 4)]);
            // The two draws are independent, so an object may get neither, either or both.
            if (random.Chance(0.6f)) object.AddComponent<Walker>();
            if (random.Chance(0.3f)) object.AddComponent<Runner>();
            made.push_back(&object);
            break;
        }
        case 2:
            if (GameObject* object = any()) object->SetTag(Tags[random.Range(0, 4)]);
            break;
        case 3:
            if (GameObject* object = any())
                random.Chance(0.5f) ? (void)object->AddComponent<Walker>()
                                    : (void)object->AddComponent<Plain>();
            break;
        case 4:
            if (GameObject* object = any())
                if (Walker* walker = object->GetComponent<Walker>())
                    engine.GetScene().DestroyImmediate(*walker);
            break;
        case 5:
            if (GameObject* object = any()) object->SetActive(!object->ActiveSelf());
            break;
        case 6:
            if (GameObject* object = any()) DestroyImmediate(object);
            break;
        case 7:
            // The 0.05 s delay outlasts two frames of 0.02 s, so the object stays through further
            // changes and look-ups before it goes.
            if (GameObject* object = any()) Destroy(*object, random.Chance(0.5f) ? 0 : 0.05f);
            break;
        default: engine.Frame(0.02f);
    }
}

}  // namespace

TEST(Scene, TypeAndTagLookUpsAnswerWhatAWalkOverEveryObjectFinds) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Engine engine;
        Scene& scene = engine.GetScene();
        Random random(seed);
        std::vector<Ref<GameObject>> made;
        // Objects older than the first look-up are listed too.
        for (int i = 0; i < 50; ++i) Churn(engine, random, made);
        // Both vectors are reused from step to step, so a look-up must replace what they held;
        // leftovers would fail the comparison.
        std::vector<Walker*> walkers;
        std::vector<GameObject*> tagged;
        for (int step = 0; step < 600; ++step) {
            Churn(engine, random, made);
            scene.FindObjectsOfType(walkers);
            ASSERT_EQ(walkers, EveryOfType<Walker>(scene, false)) << "step " << step;
            ASSERT_EQ(scene.FindObjectsOfType<Runner>(true), EveryOfType<Runner>(scene, true))
                << "step " << step;
            std::vector<Walker*> all = EveryOfType<Walker>(scene, false);
            // The single look-up must give the first match in walk order, not just some match, and
            // null when there is none.
            ASSERT_EQ(scene.FindObjectOfType<Walker>(), all.empty() ? nullptr : all.front())
                << "step " << step;
            for (const char* tag : Tags) {
                std::vector<GameObject*> expected = EveryWithTag(scene, tag);
                scene.FindAllWithTag(tag, tagged);
                ASSERT_EQ(tagged, expected) << tag << " at step " << step;
                ASSERT_EQ(scene.FindWithTag(tag), expected.empty() ? nullptr : expected.front())
                    << tag << " at step " << step;
            }
        }
    }
}

namespace {
// Looks for enemies and walkers while its own object is on the way out.
struct Peeker : Behaviour {
    // The results are written through pointers to the test's own variables, because this component
    // is gone by the time they are checked. Both must be set before the object is destroyed, as
    // OnDestroy uses them without a test.
    std::vector<GameObject*>* enemiesSeen = nullptr;
    size_t* walkersSeen = nullptr;
    void OnDestroy() override {
        *enemiesSeen = GameObject::FindGameObjectsWithTag("Enemy");
        *walkersSeen = FindObjectsOfType<Walker>().size();
    }
};
}  // namespace

TEST(Scene, LookUpsSkipWhatIsBeingDestroyed) {
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject& keep = scene.CreateObject("keep");
    keep.SetTag("Enemy");
    keep.AddComponent<Walker>();
    GameObject& going = scene.CreateObject("going");
    going.SetTag("Enemy");
    going.AddComponent<Walker>();
    std::vector<GameObject*> seen;
    size_t walkers = 0;
    Peeker& peeker = going.AddComponent<Peeker>();
    peeker.enemiesSeen = &seen;
    peeker.walkersSeen = &walkers;
    // OnDestroy runs inside this call, so the look-ups meet "going" half removed. Counting it
    // would give two enemies and two walkers instead of one of each.
    DestroyImmediate(&going);
    EXPECT_EQ(seen, std::vector<GameObject*>{&keep});
    EXPECT_EQ(walkers, 1u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), std::vector<GameObject*>{&keep});
}
