/*
 * Checks how much of an Image is drawn when it is partly filled, and how sprites are found by
 * name. FillShape is tested on its own for the polygon it returns, measured with Area and Has, and
 * then through a frame and the draw list. The sprite tests write files into a temporary asset
 * folder, point Resources at it and load them, good ones and bad ones.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "UiWorld.h"
#include "platform/resources/TempAssets.h"
#include "platform/ui/detail/FillShape.h"

namespace {

// Shoelace sum over the edges, with the last point joined back to the first. The unit square taken
// counter-clockwise gives 2 / 2 = 1; an empty shape gives 0.
float Area(const std::vector<Vector2>& shape) {
    float twice = 0;
    for (size_t i = 0; i < shape.size(); ++i) {
        Vector2 a = shape[i], b = shape[(i + 1) % shape.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;  // positive when counter-clockwise
}

// Looks at the shape's own points, not at what lies inside it; the small distance allows for
// rounding.
bool Has(const std::vector<Vector2>& shape, Vector2 point) {
    for (Vector2 p : shape)
        if (glm::distance(p, point) < 1e-4f) return true;
    return false;
}

void WriteSprite(const TempAssets& assets, const std::string& path, const std::string& json) {
    std::filesystem::path file = assets.Root() + "/" + path + ".sprite";
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(file) << json;
}

}  // namespace

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float set, read;
    } cases[] = {{-1, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {2, 1}};
    UiWorld ui;
    Image& image = ui.MakeBox("Bar", nullptr, {100, 20});
    for (const Case& c : cases) {
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.FillAmount(), c.read) << "set " << c.set;
    }
    // A template may write any number into the field; it still reads clamped.
    struct Writer : FieldVisitor {
        // Writes through the field's address and so goes past SetFillAmount. The limit therefore
        // has to hold in FillAmount, when the value is read.
        void Visit(const Field& f) override {
            if (std::string(f.name) == "fillAmount") *static_cast<float*>(f.value) = 1.7f;
        }
    } writer;
    image.Describe(writer);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
}

TEST(Image, FilledShapesCoverTheirShare) {
    using K = detail::FillKind;
    // Shapes lie in the unit square and turn about its centre for Radial360, the middle of a side
    // for Radial180 and a corner for Radial90. An eighth clockwise from the bottom runs from (0.5,
    // 0) to the corner (0, 0), a triangle of 0.5 x 0.5 / 2 = 0.125. A third of a quarter turn is
    // 30 degrees, so with base 1 its height is tan 30 = 0.57735 and its area is half that, not a
    // third.
    struct Case {
        const char* what;
        K kind;
        int origin;
        float amount;
        bool clockwise;
        float area;
        std::vector<Vector2> corners;  // points the shape must have
    } cases[] = {
        {"horizontal from the left", K::Horizontal, 0, 0.3f, true, 0.3f, {{0, 0}, {0.3f, 1}}},
        {"horizontal from the right", K::Horizontal, 1, 0.3f, true, 0.3f, {{0.7f, 0}, {1, 1}}},
        {"vertical from the top", K::Vertical, 1, 0.25f, true, 0.25f, {{0, 0.75f}, {1, 1}}},
        {"full turn, half", K::Radial360, 0, 0.5f, true, 0.5f, {{0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},
        {"full turn from the bottom, clockwise eighth",
         K::Radial360,
         0,
         0.125f,
         true,
         0.125f,
         {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}}},
        {"full turn from the bottom, anticlockwise eighth",
         K::Radial360,
         0,
         0.125f,
         false,
         0.125f,
         {{0.5f, 0}, {1, 0}}},
        {"full turn from the top, quarter",
         K::Radial360,
         2,
         0.25f,
         true,
         0.25f,
         {{0.5f, 1}, {1, 1}, {1, 0.5f}}},
        {"half turn from the bottom, half",
         K::Radial180,
         0,
         0.5f,
         true,
         0.5f,
         {{0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},
        {"quarter turn from lower left, half", K::Radial90, 0, 0.5f, true, 0.5f, {{0, 0}, {0, 1}, {1, 1}}},
        {"quarter turn from lower left, a third",
         K::Radial90,
         0,
         1 / 3.0f,
         false,
         0.5f * 0.57735f,
         {{0, 0}, {1, 0}}},
        {"nothing", K::Radial360, 0, 0, true, 0, {}},
        {"whole", K::Radial90, 3, 1, true, 1, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<Vector2> shape = detail::FillShape(c.kind, c.origin, c.amount, c.clockwise);
        // clockwise is the way the fill grows, not the order of the points: both ways must return
        // a counter-clockwise shape.
        EXPECT_NEAR(Area(shape), c.area, 1e-4f) << c.what << " (a positive area is counter-clockwise)";
        for (Vector2 p : c.corners)
            EXPECT_TRUE(Has(shape, p)) << c.what << ": no point " << p.x << ", " << p.y;
    }
}

TEST(Image, FilledImageDrawsOnlyItsShare) {
    UiWorld ui;
    Image& bar = ui.MakeBox("Bar", nullptr, {400, 40});
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.SetFillAmount(0.5f);
    ui.Frames();
    const auto& items = ui.engine.GetSystem<CanvasSystem>().DrawList().items;
    ASSERT_EQ(items.size(), 1u);
    // The shape is in fractions of the box, so half is 0.5 whatever its size in pixels.
    EXPECT_NEAR(Area(items[0].shape), 0.5f, 1e-5f);
    bar.SetFillAmount(0);
    ui.Frames();
    EXPECT_TRUE(ui.engine.GetSystem<CanvasSystem>().DrawList().items.empty()) << "an empty bar draws nothing";
}

TEST(Sprite, BuiltInShapesAndSpriteFiles) {
    Engine engine;
    TempAssets assets;
    Resources::SetRoot(assets.Root());
    WriteSprite(assets, "UI/Play", R"({"shape": "triangle", "size": [64, 72], "color": "#FFFFFF80"})");
    WriteSprite(assets, "UI/Panel",
                R"({"shape": "rounded", "size": [360, 140], "radius": 40, "border": [40, 40, 40, 40]})");
    struct Case {
        const char* name;
        Sprite::Shape shape;
        Vector2 size;
    } cases[] = {
        {"white", Sprite::Shape::Rectangle, {4, 4}},    {"rounded", Sprite::Shape::Rounded, {128, 128}},
        {"circle", Sprite::Shape::Circle, {128, 128}},  {"triangle", Sprite::Shape::Triangle, {128, 128}},
        {"UI/Play", Sprite::Shape::Triangle, {64, 72}}, {"UI/Panel", Sprite::Shape::Rounded, {360, 140}},
    };
    for (const Case& c : cases) {
        SpriteRef sprite = SpriteRef::Load(c.name);
        ASSERT_TRUE(sprite) << c.name;
        EXPECT_EQ(sprite->shape, c.shape) << c.name;
        EXPECT_EQ(sprite->size, c.size) << c.name;
        EXPECT_EQ(sprite.Path(), c.name);
    }
    // Hex 80 is 128, so the alpha is 128 / 255.
    EXPECT_EQ(SpriteRef::Load("UI/Play")->color.a, 128 / 255.0f);
    EXPECT_EQ(SpriteRef::Load("UI/Panel")->cornerRadius, 40);
    EXPECT_EQ(SpriteRef::Load("UI/Panel"), SpriteRef::Load("UI/Panel")) << "read once, shared";

    GameObject& canvas = engine.GetScene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& icon = engine.GetScene().CreateObject("Icon", &canvas.GetTransform());
    auto& rect = icon.AddComponent<RectTransform>();
    // With stretched anchors the size depends on the parent, here the whole canvas, so
    // SetNativeSize has to allow for that to end at 64 x 72.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    auto& image = icon.AddComponent<Image>();
    image.sprite = SpriteRef::Load("UI/Play");
    image.SetNativeSize();
    EXPECT_EQ(rect.Size(), Vector2(64, 72)) << "at the picture's own size, whatever the anchors were";
}

TEST(Sprite, BadSpritesAreClearErrors) {
    Engine engine;
    TempAssets assets;
    Resources::SetRoot(assets.Root());
    WriteSprite(assets, "UI/Broken", "{\"shape\": ");
    WriteSprite(assets, "UI/Odd", R"({"shape": "star"})");
    // The key used by the good sprite above is color, so this spelling must be refused, not
    // skipped.
    WriteSprite(assets, "UI/Extra", R"({"size": [10, 10], "colour": "#FFFFFF"})");
    WriteSprite(assets, "UI/Flat", R"({"size": [10, 0]})");
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {
        {"UI/Missing", "no built-in shape of that name and no file"},
        {"UI/Broken", "Broken.sprite"},
        {"UI/Odd", "shape: expected"},
        {"UI/Extra", "unknown key \"colour\""},
        {"UI/Flat", "size: both sides must be above 0"},
        {"../outside", "not a built-in shape nor a path inside the assets"},
    };
    for (const Case& c : cases) {
        SpriteRef sprite;
        std::string error;
        // Assign reports failure through its result and error, and the reference stays empty.
        // Checking for part of the text leaves the rest of the wording free to change.
        EXPECT_FALSE(sprite.Assign(c.name, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(sprite);
    }
    // Through a template, the loader names the file and the field.
    assets.Write("UI/Icon", R"({"name": "Icon", "components": [{"type": "Image", "sprite": "UI/Odd"}]})");
    // Made before the load, since the message goes to the log. One bad field is enough to make the
    // whole template fail.
    LogCapture capture;
    EXPECT_EQ(Resources::Load("UI/Icon"), nullptr);
    EXPECT_NE(capture.Text().find("sprite"), std::string::npos);
}
