#include "crowd/SkinLook.h"

#include "platform/anim/CharacterRig.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/resources/Instantiate.h"

REGISTER_COMPONENT(SkinLook);

void SkinLook::Describe(FieldVisitor& v) {
    v("feature", feature);
}

// A template is a recipe: its fields are read from a copy made under an inactive holder,
// so none of the copy's behaviours wakes, registers or runs before it goes again.
std::string SkinLook::TemplatePath(int skin) {
    return "Velkarn/CharacterSkinS/stickbase_" + std::to_string(skin);
}

bool SkinLook::Read(const std::string& path, Look& look) {
    GameObject& holder = Engine::Current().GetScene().CreateObject("SkinLook template");
    holder.SetActive(false);
    GameObject* model = Instantiate(path, &holder.GetTransform());
    bool found = model != nullptr;
    if (const CharacterRig* rig = model ? model->GetComponent<CharacterRig>() : nullptr) {
        look.skin = rig->skin;
        look.wear = rig->wear;
        look.wearColor = rig->wearColor;
    }
    if (const SkinLook* named = model ? model->GetComponent<SkinLook>() : nullptr)
        look.feature = named->feature;
    DestroyImmediate(holder);
    return found;
}

void SkinLook::Dress(const Look& look, GameObject& stickman) {
    if (CharacterRig* rig = stickman.GetComponent<CharacterRig>()) {
        rig->skin = look.skin;
        rig->wear = look.wear;
        rig->wearColor = look.wearColor;
    }
    if (SkinLook* named = stickman.GetComponent<SkinLook>()) named->feature = look.feature;
}
