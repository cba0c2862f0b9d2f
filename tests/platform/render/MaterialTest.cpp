/*
 * Checks materials from file to renderer: parsing, sharing by path, copying on access and
 * assignment through templates. Loading a path gives a reference to one shared material, so a
 * change through one reference is seen by the others. A renderer starts out drawing with such
 * shared materials, and asking it for its own puts a copy in the slot that later changes affect
 * alone. Files are written into the world's asset folder before they are loaded, and failures are
 * recognised by a fragment of the error text.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"

TEST(Material, FileGivesShaderColourTextureAndProperties) {
    RenderWorld world;
    // Hex colours may carry alpha as a fourth pair: 80 is 128, giving 128 / 255. A colour given as
    // three numbers gets alpha 1.
    MaterialRef fill = world.Material("Velkarn/Material/Gate", R"({"shader": "fill", "color": "#FF000080",
        "texture": "checker", "floats": {"_Progress": 0.5}, "colors": {"_EmptyColor": [0.2, 0.2, 0.2]}})");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->Shader(), ShaderKind::Fill);
    EXPECT_EQ(fill->GetColor(), (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(fill->TextureName(), "checker");
    EXPECT_FLOAT_EQ(fill->GetFloat("_Progress"), 0.5f);
    EXPECT_EQ(fill->GetColor("_EmptyColor"), (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(fill.Path(), "Velkarn/Material/Gate");
    // Defaults for a file that says nothing.
    MaterialRef plain = world.Material("Plain");
    EXPECT_EQ(plain->Shader(), ShaderKind::Standard);
    EXPECT_EQ(plain->GetColor(), Color::White);
    EXPECT_FLOAT_EQ(plain->GetFloat("_Progress"), 0);
    // GetFloat returns 0 for a property that was not given, so HasFloat is the way to tell a
    // missing value from a stored 0.
    EXPECT_FALSE(plain->HasFloat("_Progress"));
}

TEST(Material, LoadingAPathTwiceSharesOneMaterial) {
    RenderWorld world;
    MaterialRef first = world.Material("Velkarn/Material/hui", R"({"color": "#808080"})");
    MaterialRef second = MaterialRef::Load("Velkarn/Material/hui");
    // Equal references mean the same material object, not two with equal contents, as the colour
    // change below shows.
    EXPECT_EQ(first, second);
    second->SetColor(Color::Red);
    EXPECT_EQ(first->GetColor(), Color::Red);  // shared: a change shows everywhere
}

TEST(Material, BadFilesAreOneClearError) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each row pairs one broken file with the part of the message that must name the key and the
    // reason, so an author can find the mistake.
    const Case cases[] = {
        {R"({"shader": "glossy"})", "shader: \"glossy\" is not a shader"},
        {R"({"color": "red"})", "color: expected a colour"},
        {R"({"colour": "#FFFFFF"})", "unknown key \"colour\""},
        {R"({"floats": {"_Progress": "half"}})", "floats._Progress: expected a number, got \"half\""},
        {R"({"texture": "bricks"})", "texture: no texture \"bricks\""},
        {R"({"color": )", "invalid JSON"},
        {R"([1, 2])", "expected a material object"},
    };
    for (const Case& c : cases) {
        RenderWorld world;
        world.assets.Write("Bad.material", c.json);
        MaterialRef ref;
        std::string error;
        // Assign reports through its return value and the error string, unlike Load further down,
        // which logs.
        EXPECT_FALSE(ref.Assign("Bad", error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " gave: " << error;
        EXPECT_NE(error.find("Bad.material"), std::string::npos) << "the error names the file: " << error;
    }
    RenderWorld world;
    MaterialRef missing;
    std::string error;
    EXPECT_FALSE(missing.Assign("Velkarn/Material/Nope", error));
    // The message gives the full path tried, including the ".material" ending that callers leave
    // out.
    EXPECT_NE(error.find("no material \"Velkarn/Material/Nope\" (looked for " + world.assets.Root() +
                         "/Velkarn/Material/Nope.material)"),
              std::string::npos)
        << error;
    // A path that climbs out of the assets folder is rejected for that reason and not reported as
    // a missing file.
    EXPECT_FALSE(missing.Assign("../Outside", error));
    EXPECT_NE(error.find("would leave the assets root"), std::string::npos) << error;
    LogCapture quiet;
    // A failed load gives an empty reference that tests as false, and the reason goes to the log.
    EXPECT_FALSE(MaterialRef::Load("Velkarn/Material/Nope"));
    EXPECT_NE(quiet.Text().find("no material"), std::string::npos);
}

TEST(Material, GetMaterialCopiesOnFirstAccessOnly) {
    RenderWorld world;
    MaterialRef shared =
        world.Material("Velkarn/Material/Arms", R"({"shader": "fill", "floats": {"_Progress": 0.5}})");
    MeshRenderer& a = world.MakeRenderer("A", "box", shared);
    MeshRenderer& b = world.MakeRenderer("B", "box", shared);
    // This has to be checked before GetMaterial, because that call is what makes the copy.
    EXPECT_FALSE(a.OwnsMaterial(0));
    std::shared_ptr<Material> own = a.GetMaterial();
    ASSERT_TRUE(own);
    EXPECT_NE(own.get(), shared.Get());
    // If a second access copied again, changes made through the first pointer would no longer
    // reach what is drawn.
    EXPECT_EQ(a.GetMaterial(), own);  // the same copy every time
    EXPECT_TRUE(a.OwnsMaterial(0));
    EXPECT_EQ(a.SharedMaterial().Get(), own.get());  // the slot now holds the copy
    // The name marks the copy as an instance, while the path still tells which file it came from.
    EXPECT_EQ(own->Name(), "Velkarn/Material/Arms (Instance)");
    EXPECT_EQ(own->Path(), "Velkarn/Material/Arms");
    own->SetFloat("_Progress", -0.2f);
    EXPECT_FLOAT_EQ(a.GetMaterial()->GetFloat("_Progress"), -0.2f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Progress"), 0.5f);  // the shared one and B are untouched
    EXPECT_EQ(b.SharedMaterial(), shared);
}

TEST(Material, ReplacingTheListDropsTheCopies) {
    RenderWorld world;
    MaterialRef normal = world.Material("Normal");
    MaterialRef hit = world.Material("Hit", R"({"color": "#FF0000"})");
    MeshRenderer& skin = world.MakeRenderer("Car", "box", normal);
    // Holding this pointer keeps the old copy alive, so the later comparison cannot be fooled by a
    // new copy placed at the same address.
    std::shared_ptr<Material> copy = skin.GetMaterial();
    skin.SetMaterials({hit});
    EXPECT_EQ(skin.SharedMaterials(), (std::vector<MaterialRef>{hit}));
    // The new list holds shared materials again, so slot 0 no longer counts as owned.
    EXPECT_FALSE(skin.OwnsMaterial(0));
    skin.SetMaterials({normal, hit});
    EXPECT_EQ(skin.SharedMaterials().size(), 2u);
    std::shared_ptr<Material> again = skin.GetMaterial();
    EXPECT_NE(again, copy);  // a new copy, of the new first material
    EXPECT_NE(again.get(), normal.Get());
    EXPECT_EQ(copy->Path(), "Normal");  // the old copy outlives the list for whoever kept it
    // Asks for owned copies of the whole list: slot 0 keeps the one made above, and slot 1 is
    // copied now.
    std::vector<std::shared_ptr<Material>> all = skin.GetMaterials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], again);
    EXPECT_TRUE(skin.OwnsMaterial(1));
}

TEST(Material, TemplatesSetMeshesAndMaterialsByName) {
    RenderWorld world;
    world.Material("Velkarn/Material/Red", R"({"color": "#FF0000"})");
    world.assets.Write("Velkarn/Prop/Crate.json", R"({"name": "Crate", "components": [
        {"type": "MeshFilter", "mesh": "box"},
        {"type": "MeshRenderer", "materials": ["Velkarn/Material/Red"]}]})");
    GameObject* crate = Instantiate("Velkarn/Prop/Crate");
    // Stops here on failure, since the lines below dereference the object, and prints why the
    // template did not load.
    ASSERT_NE(crate, nullptr) << Resources::LastError();
    auto* renderer = crate->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The mesh comes from the MeshFilter on the same object, and the lookup by name returns the
    // one shared mesh.
    EXPECT_EQ(renderer->DrawnMesh(), Meshes::Get("box"));
    ASSERT_EQ(renderer->SharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->SharedMaterial(), MaterialRef::Load("Velkarn/Material/Red"));

    world.assets.Write("Velkarn/Prop/Typo.json",
                       R"({"components": [{"type": "MeshFilter", "mesh": "bax"}]})");
    world.assets.Write(
        "Velkarn/Prop/NoMat.json",
        R"({"components": [{"type": "MeshRenderer", "materials": ["Velkarn/Material/Blu"]}]})");
    LogCapture quiet;
    // One bad name in a component fails the whole template. LastError is read before the next
    // load, which fails for a reason of its own.
    EXPECT_EQ(Resources::Load("Velkarn/Prop/Typo"), nullptr);
    EXPECT_NE(Resources::LastError().find("no mesh \"bax\""), std::string::npos) << Resources::LastError();
    EXPECT_EQ(Resources::Load("Velkarn/Prop/NoMat"), nullptr);
    EXPECT_NE(Resources::LastError().find("no material \"Velkarn/Material/Blu\""), std::string::npos)
        << Resources::LastError();
}
