#include "ui/ExhibitionMode.h"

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
    if (Transform* model = models[size_t(ExhibitionIndex)].Get()) model->GetGameObject().SetActive(true);
}

void ExhibitionMode::Describe(FieldVisitor& v) {
    v("Weapon", Weapon);
    v("Character", Character);
}
