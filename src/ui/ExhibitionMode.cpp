#include "ui/ExhibitionMode.h"

#include "crowd/SkinLook.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

REGISTER_COMPONENT(ExhibitionMode);

ExhibitionMode* ExhibitionMode::Instance() {
    return dynamic_cast<ExhibitionMode*>(_instance.GetObject());
}

void ExhibitionMode::Awake() {
    if (!Instance()) _instance = this;
}

void ExhibitionMode::OnDestroy() {
    if (Instance() == this) _instance = nullptr;
}

void ExhibitionMode::HideAll() {
    for (auto* models : {&Weapon, &Character})
        for (const Ref<Transform>& model : *models)
            if (model) model->GetGameObject().SetActive(false);
}

void ExhibitionMode::OnExhibition(int Type, int ExhibitionIndex) {
    HideAll();
    std::vector<Ref<Transform>>& models = Type != 0 ? Character : Weapon;
    if (ExhibitionIndex < 0 || ExhibitionIndex >= int(models.size())) return;
    Transform* model = models[size_t(ExhibitionIndex)].Get();
    if (!model) return;
    if (Type != 0) DressAsSkin(model->GetGameObject(), ExhibitionIndex + 1);
    model->GetGameObject().SetActive(true);
}

void ExhibitionMode::DressAsSkin(GameObject& model, int skin) {
    // The stage's figures wear what the crowd of that skin wears, read from the skin's own
    // template, so a new look or worn piece never needs a second copy here.
    SkinLook::Look look;
    if (SkinLook::Read(SkinLook::TemplatePath(skin), look)) SkinLook::Dress(look, model);
}

void ExhibitionMode::Describe(FieldVisitor& v) {
    v("Weapon", Weapon);
    v("Character", Character);
}
