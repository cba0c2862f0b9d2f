#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// The level's enemy waves. Every direct child not named "Pos" is a wave placeholder;
// before the first frame each becomes its wave, by EnemyType of the same index: 0, 1, 2
// a fresh group "Velkarn/Enemy/EnemyMove1", "2", "3" at the placeholder (same parent,
// world position and local rotation), any other value the placeholder itself (a group
// built by hand, kept inactive in the level). All waves wait inactive; the run driver
// calls OpenEnemy (by name) at each "OpenEnemy" marker, which shows the wave of the
// level's Wavenumber, and then advances Wavenumber.
//
//   "components": [{"type": "LoadEnemy", "EnemyType": [0, 5, 2]}]
class LoadEnemy : public Behaviour {
public:
    std::vector<int> EnemyType;
    std::vector<Ref<Transform>> Wavenumberobj;
    std::vector<Ref<Transform>> WavenumberobjPos;

    // The first LoadEnemy made; nullptr once it is destroyed.
    static LoadEnemy* Instance();

    void OpenEnemy();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void Start() override;

private:
    Transform* MakeWave(Transform& placeholder, int type);

    static inline Ref<LoadEnemy> _instance;
    std::string path;
};
