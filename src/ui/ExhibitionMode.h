#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// The stage of the 3D preview of a newly unlocked skin, in front of the camera: one model
// per skin (entry k - 1 is skin k; skin 0 has none), each turning slowly on its own.
//
//   ExhibitionMode::Instance()->OnExhibition(1, id - 1);  // character skin `id`
class ExhibitionMode : public Behaviour {
public:
    std::vector<Ref<Transform>> Weapon;
    std::vector<Ref<Transform>> Character;

    static ExhibitionMode* Instance();

    // Only that model shows (Type 0 weapon, else character); an index outside the list
    // shows none.
    void OnExhibition(int Type, int ExhibitionIndex);
    // Every model goes (the preview was closed).
    void HideAll();

    void Describe(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    static void DressAsSkin(GameObject& model, int skin);

    static inline Ref<ExhibitionMode> _instance;
};
