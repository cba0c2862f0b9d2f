// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>

#include <cmath>

#include "GlWorld.h"
#include "platform/anim/Anim.h"
#include "platform/anim/CharacterRig.h"

namespace {

std::shared_ptr<AnimatorController> StateController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"State", AnimatorParameterType::Int, 0}};
    controller->states = {{"Any", 1, true, 1}};
    return controller;
}

// The crowd as the formation lays it out: rings round the leader, running and shooting.
void MakeCrowd(Scene& scene, int count) {
    auto controller = StateController();
    int placed = 0;
    for (int ring = 0; placed < count; ++ring) {
        float radius = 0.55f * float(ring);
        int inRing = ring == 0 ? 1 : int(2 * Mathf::PI * radius / 0.55f);
        for (int i = 0; i < inRing && placed < count; ++i, ++placed) {
            float angle = 2 * Mathf::PI * float(i) / float(inRing);
            GameObject& go = scene.CreateObject("Stickman");
            go.GetTransform().SetPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
            auto& animator = go.AddComponent<Animator>();
            animator.controller = AnimatorControllerRef(controller);
            animator.SetInteger("State", 3);
            go.AddComponent<CharacterRig>().weapon = 1;
        }
    }
}

}  // namespace

// The software renderer pays for every draw call and triangle: a crowd of 500 is a
// handful of instanced calls, whether its members are near (posed parts) or far (baked).
TEST(GlCrowd, FiveHundredStickmenAreAFewDrawCalls) {
    REQUIRE_GL_CONTEXT();
    for (float distance : {6.0f, 14.0f, 30.0f}) {
        GlWorld world(270, 480);
        world.MakeCamera({0, distance * 0.65f, -distance}, {33, 0, 0});
        MakeCrowd(world.GetScene(), 500);
        world.Frame();
        Texture picture = world.Frame();
        const GlFrameStats& stats = world.gl->LastFrameStats();
        EXPECT_LT(stats.drawCalls, 20u) << "camera " << distance << " away";
        EXPECT_GE(stats.instances, 500u) << "every stickman is drawn";
        EXPECT_LT(stats.triangles, 500u * 200) << "few triangles each";
        EXPECT_GT(Spread(picture, Bluish).count, 2000) << "the crowd shows";
    }
}

#endif  // VELKARN_HAS_RENDER_GL
