#include "ui/SkinPictures.h"

#include <cmath>
#include <string>

#include "crowd/SkinLook.h"
#include "platform/anim/CharacterRig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int StageLayer = 31;
const Vector3 StageAt{0, -500, 0};
constexpr float FieldOfView = 28;

// The model's stage for one picture: made, drawn and gone within the call.
class Stage {
public:
    Stage() : _root(Engine::Current().GetScene().CreateObject("SkinPicture stage")) {
        _root.GetTransform().SetPosition(StageAt);
    }
    ~Stage() { DestroyImmediate(_root); }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    GameObject& Model(const char* name) {
        GameObject& model = Engine::Current().GetScene().CreateObject(name, &_root.GetTransform());
        model.SetLayer(StageLayer);
        return model;
    }
    // Looks at `middle` (on the stage) from `direction`, far enough back for a ball of
    // `radius` round it to fill most of the picture.
    std::shared_ptr<const Texture> Shoot(Vector3 middle, float radius, Vector3 direction) {
        GameObject& eye =
            Engine::Current().GetScene().CreateObject("SkinPicture camera", &_root.GetTransform());
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetEnabled(false);  // drawn here only, never by the frame
        camera.cullingMask = 1 << StageLayer;
        camera.backgroundColor = Color::Clear;
        camera.fieldOfView = FieldOfView;
        float distance = radius / std::sin(FieldOfView * 0.5f * Mathf::Deg2Rad);
        Vector3 target = StageAt + middle;
        eye.GetTransform().SetPosition(target + Vec3::Normalized(direction) * distance);
        eye.GetTransform().LookAt(target);
        return std::make_shared<Texture>(
            RenderSystem::Current().RenderPicture(camera, SkinPictures::Size, SkinPictures::Size));
    }

private:
    GameObject& _root;
};

// The gun of weapon skin `id` as the stickmen hold it: the template's own model.
bool ReadWeapon(int id, std::shared_ptr<const Mesh>& mesh, std::vector<MaterialRef>& materials) {
    GameObject& holder = Engine::Current().GetScene().CreateObject("SkinPicture template");
    holder.SetActive(false);
    GameObject* stickman = Instantiate(SkinLook::TemplatePath(0), &holder.GetTransform());
    Transform* gun = stickman ? stickman->GetTransform().Find("Ams/" + std::to_string(id)) : nullptr;
    const MeshFilter* filter = gun ? gun->GetGameObject().GetComponent<MeshFilter>() : nullptr;
    const MeshRenderer* renderer = gun ? gun->GetGameObject().GetComponent<MeshRenderer>() : nullptr;
    if (filter && renderer) {
        mesh = filter->GetMesh();
        materials = renderer->SharedMaterials();
    }
    DestroyImmediate(holder);
    return mesh != nullptr;
}

}  // namespace

std::shared_ptr<const Texture> SkinPictures::Weapon(int id) {
    if (id < 0 || id >= Count) return nullptr;
    std::shared_ptr<const Texture>& kept = _weapons[size_t(id)];
    if (kept) return kept;
    std::shared_ptr<const Mesh> mesh;
    std::vector<MaterialRef> materials;
    if (!ReadWeapon(id, mesh, materials)) return nullptr;
    Stage stage;
    GameObject& gun = stage.Model("Gun");
    gun.AddComponent<MeshFilter>().SetMesh(mesh);
    gun.AddComponent<MeshRenderer>().SetMaterials(materials);
    // Seen from its right side and a little above, pointing right across the picture.
    const BoundingBox& box = mesh->Bounds();
    kept = stage.Shoot(box.center, Vec3::Magnitude(box.extents) * 0.9f, {1, 0.35f, 0.12f});
    return kept;
}

std::shared_ptr<const Texture> SkinPictures::Character(int id) {
    if (id < 0 || id >= Count) return nullptr;
    std::shared_ptr<const Texture>& kept = _characters[size_t(id)];
    if (kept) return kept;
    SkinLook::Look look;
    if (!SkinLook::Read(SkinLook::TemplatePath(id), look)) return nullptr;
    Stage stage;
    GameObject& body = stage.Model("Stickman");
    // Seen from the side the scene's light comes from, so the figure is lit and reads in
    // its colour, turned half aside, so a cape or a pack on the back shows beside the front.
    Vector3 view{0, 0, 1};
    if (const Light* light = FindObjectOfType<Light>()) {
        Vector3 towards = -light->GetTransform().Forward();
        if (std::abs(towards.x) + std::abs(towards.z) > 0.01f)
            view = Vec3::Normalized({towards.x, 0, towards.z});
    }
    float facing = std::atan2(view.x, view.z) * Mathf::Rad2Deg;
    body.GetTransform().SetLocalEulerAngles({0, facing + 55, 0});
    CharacterRig& rig = body.AddComponent<CharacterRig>();
    SkinLook::Dress(look, body);
    rig.blobShadow = false;
    rig.lodDistance = 1e6f;  // always the near body, however far the home camera is
    rig.Pose(0);
    kept = stage.Shoot({0, 0.98f, 0}, 0.92f, view + Vector3{0, 0.3f, 0});
    return kept;
}

void SkinPictures::Show(Image& image, std::shared_ptr<const Texture> picture) {
    if (!picture) return;
    image.sprite = SpriteRef::Of(Sprite::Of(image.GetGameObject().Name() + " picture", std::move(picture)));
    image.color = Color::White;
    image.preserveAspect = true;
    for (Transform* shape : image.GetTransform().Children()) shape->GetGameObject().SetActive(false);
}
