// Built only into test binaries that link the GL back end (see GlLinkTest.cpp).
#ifdef VELKARN_HAS_RENDER_GL
#include <gtest/gtest.h>

#include "GlUiWorld.h"

namespace {

constexpr int PictureLayer = 30;

// Out of the screen's sight, a red box on a layer of its own that a second camera, never
// enabled, draws into pictures.
struct GlPictureWorld : GlUiWorld {
    Camera* shooter = nullptr;

    GlPictureWorld() {
        main->cullingMask = ~(1 << PictureLayer);
        MeshRenderer& box = MakeRenderer("box", MakeMaterial({0.9f, 0.1f, 0.1f, 1}), {0, -100, 0});
        box.GetGameObject().SetLayer(PictureLayer);
        GameObject& eye = GetScene().CreateObject("Picture camera");
        eye.GetTransform().SetPosition({0, -100, -3});
        shooter = &eye.AddComponent<Camera>();
        shooter->cullingMask = 1 << PictureLayer;
        shooter->backgroundColor = Color::Clear;
        shooter->SetEnabled(false);
    }
};

}  // namespace

// A camera draws its few objects once into a picture of the size asked for, its clear
// background kept clear; the frame the screen shows is left as it was.
TEST(GlPicture, ACameraDrawsItsObjectsOnceIntoAPicture) {
    REQUIRE_GL_CONTEXT();
    GlPictureWorld world;
    world.Frame();
    Texture picture = RenderSystem::Current().RenderPicture(*world.shooter, 64, 48);
    ASSERT_EQ(picture.Width(), 64);
    ASSERT_EQ(picture.Height(), 48);
    EXPECT_TRUE(Reddish(PixelAt(picture, 32, 24))) << "the box in the middle";
    EXPECT_EQ(PixelAt(picture, 1, 1).a, 0) << "around it the background stays clear";
    PixelSpread box = Spread(picture, Reddish);
    EXPECT_NEAR(box.right - box.left, (box.top - box.bottom), 4) << "square at the picture's own aspect";
    EXPECT_TRUE(IsSky(PixelAt(world.gl->ReadPixels(0, 0, 160, 160), 80, 80))) << "the frame is untouched";
    Texture next = world.Frame();
    EXPECT_TRUE(IsSky(PixelAt(next, 80, 80))) << "and the next frame is the screen's own";
    EXPECT_FLOAT_EQ(world.shooter->Aspect(), 1.0f) << "the camera takes the screen's aspect again";
}

// An image whose sprite carries the picture shows it over its rect, in its place among
// the UI (under what is drawn after it), its clear parts showing what lies behind.
TEST(GlPicture, AnImageShowsThePictureInItsPlace) {
    REQUIRE_GL_CONTEXT();
    GlPictureWorld world;
    world.Frame();
    auto picture = std::make_shared<Texture>(RenderSystem::Current().RenderPicture(*world.shooter, 64, 64));
    Image& shown = world.MakeImage("Picture", {0, 0}, {0.5f, 0.5f}, Color::White);
    shown.sprite = SpriteRef::Of(Sprite::Of("box picture", picture));
    world.MakeImage("Over", {0.2f, 0.2f}, {0.25f, 0.25f}, {0, 0, 1, 1});
    Texture screen = world.Frame();
    EXPECT_TRUE(Reddish(PixelAt(screen, 46, 46))) << "the box, in the picture's middle";
    EXPECT_TRUE(Bluish(PixelAt(screen, 36, 36))) << "an image drawn after it lies on top of the box";
    EXPECT_TRUE(IsSky(PixelAt(screen, 2, 2))) << "the picture's clear corner shows the sky behind";
    EXPECT_TRUE(IsSky(PixelAt(screen, 120, 120))) << "nothing outside the image's rect";
    EXPECT_EQ(shown.sprite->size, Vector2(64, 64)) << "its own size is the picture's";
}
#endif
