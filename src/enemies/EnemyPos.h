#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A spawner of enemies at fixed points, driven by the level's assets (an animation event
// or a control may call LoadEnemy). WaveEnemyTypeNum[w] says how many enemies of each type
// wave w brings ("2,0,1": two "Enemy", no "Enemy1", one "Enemy2"; positions 0 to 5 are
// types 0 to 5). Wave w's enemies stand on the points of its list (pos for wave 0, pos1 ...
// pos5), one point each, taken in turn by the running IndexPos, which is never reset: the
// lists must hold enough points for every wave spawned. The object's name is a number,
// given to each enemy as its Wavenumber.
//
//   spawner->LoadEnemy(0);
class EnemyPos : public Behaviour {
public:
    static constexpr int WaveLists = 6;

    std::vector<Ref<Transform>> obj;
    std::vector<std::string> WaveEnemyTypeNum;
    std::vector<Ref<Transform>> pos;
    std::vector<Ref<Transform>> pos1;
    std::vector<Ref<Transform>> pos2;
    std::vector<Ref<Transform>> pos3;
    std::vector<Ref<Transform>> pos4;
    std::vector<Ref<Transform>> pos5;
    bool IsGroup = false;
    int IndexPos = 0;

    // The enemy template of a type: "Velkarn/Enemy/Enemy", "Enemy1" ... "Enemy5" (5 and above).
    static std::string EnemyPath(int type);

    void LoadEnemy(int Wave);
    void LoadWEnemyType(int Wave, int type, int number);

    void Describe(FieldVisitor& v) override;

private:
    std::vector<Ref<Transform>>* WavePoints(int wave);
    Transform* NextPoint(int wave);
};
