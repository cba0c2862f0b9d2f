/*
 * Checks the physics components from the side of templates: made by class name, filled through the
 * fields they describe, and then taken into the world by a step. FieldNames only records what a
 * component describes, while the mesh test's visitor writes into the described lists. The last
 * test feeds in an unusable mesh and reads the log to see how the failure is reported.
 */
#include <gtest/gtest.h>

#include <map>

#include "ContactLog.h"

namespace {

// Collects the names and kinds a component describes.
struct FieldNames : FieldVisitor {
    // Keyed by name, so a field described twice would keep only the kind seen last.
    std::map<std::string, FieldKind> kinds;
    void Visit(const Field& field) override { kinds[field.name] = field.kind; }
};

}  // namespace

TEST(PhysicsComponents, TemplatesMakeThemByClassNameWithTheirFields) {
    struct Case {
        const char* type;
        std::vector<std::pair<const char*, FieldKind>> fields;
    };
    // Each entry names the fields that must be there, not the full set; extra ones pass. For a
    // list such as vertices or triangles, the kind is that of one element.
    const Case cases[] = {
        {"BoxCollider",
         {{"isTrigger", FieldKind::Bool}, {"center", FieldKind::Vector3}, {"size", FieldKind::Vector3}}},
        {"SphereCollider", {{"enabled", FieldKind::Bool}, {"radius", FieldKind::Float}}},
        {"CapsuleCollider",
         {{"radius", FieldKind::Float}, {"height", FieldKind::Float}, {"direction", FieldKind::Int}}},
        {"MeshCollider",
         {{"convex", FieldKind::Bool}, {"vertices", FieldKind::Vector3}, {"triangles", FieldKind::Int}}},
        {"Rigidbody",
         {{"mass", FieldKind::Float},
          {"isKinematic", FieldKind::Bool},
          {"useGravity", FieldKind::Bool},
          {"velocity", FieldKind::Vector3},
          {"drag", FieldKind::Float}}},
        {"CharacterController",
         {{"radius", FieldKind::Float},
          {"height", FieldKind::Float},
          {"slopeLimit", FieldKind::Float},
          {"stepOffset", FieldKind::Float},
          {"center", FieldKind::Vector3}}},
    };
    Engine engine;
    for (const Case& c : cases) {
        std::unique_ptr<Component> made = ComponentRegistry::Create(c.type);
        ASSERT_NE(made, nullptr) << c.type << " is registered";
        FieldNames names;
        // Describe is called before the component belongs to an object, so it must work without
        // one.
        made->Describe(names);
        for (auto& [name, kind] : c.fields) {
            // Checked first because the lookup below would insert a missing name with a default
            // kind.
            ASSERT_TRUE(names.kinds.count(name)) << c.type << "." << name;
            EXPECT_EQ(names.kinds[name], kind) << c.type << "." << name;
        }
        GameObject& go = engine.GetScene().CreateObject(c.type);
        // Ownership passes to the object here, so made is empty afterwards.
        EXPECT_EQ(go.AddComponent(std::move(made)).TypeName(), c.type);
    }
    Step(engine);  // the world takes them all, prototypes and attached alike
}

TEST(PhysicsComponents, AMeshColliderCookedFromTemplateListsTakesPart) {
    Engine engine;
    ContactJournal journal;
    GameObject& floor = engine.GetScene().CreateObject("Floor");
    auto& mesh = floor.AddComponent<MeshCollider>();
    // As a template fills them: straight into the described lists.
    struct Fill : FieldVisitor {
        void Visit(const Field& field) override {
            if (std::string(field.name) == "vertices") {
                // The list has to be resized before its elements are written, as Element hands out
                // a pointer into it.
                field.list->Resize(3);
                *static_cast<Vector3*>(field.list->Element(0)) = {-5, 0, -5};
                *static_cast<Vector3*>(field.list->Element(1)) = {0, 0, 5};
                *static_cast<Vector3*>(field.list->Element(2)) = {5, 0, -5};
            }
            if (std::string(field.name) == "triangles") {
                field.list->Resize(3);
                // Indexes 0, 1 and 2 join the three vertices into a single triangle lying flat at
                // y = 0.
                for (int i = 0; i < 3; ++i) *static_cast<int*>(field.list->Element(i)) = i;
            }
        }
    } fill;
    // The lists are filled before the first step, so the world meets the mesh complete.
    mesh.Describe(fill);
    floor.AddComponent<ContactLog>();
    GameObject& ball = engine.GetScene().CreateObject("Ball");
    ball.AddComponent<SphereCollider>().isTrigger = true;
    ball.AddComponent<Rigidbody>().isKinematic = true;
    // At this height the ball reaches the floor only if its default radius is more than 0.3. The
    // point below it, the origin, lies inside the triangle.
    ball.GetTransform().SetPosition({0, 0.3f, 0});
    Step(engine);
    // Only the floor carries a ContactLog, so the contact is noted once and from its side.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Floor.Enter(Ball)"}));
}

TEST(PhysicsComponents, ABadMeshIsOneErrorNamingTheObject) {
    Engine engine;
    GameObject& go = engine.GetScene().CreateObject("Broken");
    // One vertex and two indexes cannot form a triangle. The capture starts after this call, so
    // the error has to come from stepping.
    go.AddComponent<MeshCollider>().SetMesh({{0, 0, 0}}, {0, 0});
    LogCapture capture;
    // Several steps, so that an error repeated in each one would be caught by the second search
    // below.
    Step(engine, 3);
    std::string text = capture.Text();
    EXPECT_NE(text.find("MeshCollider on Broken"), std::string::npos) << text;
    EXPECT_EQ(text.find("MeshCollider", text.find("MeshCollider") + 1), std::string::npos)
        << "said once: " << text;
}
