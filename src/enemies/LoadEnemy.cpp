/*
 * Prepares the level's waves and shows them on request. Start lists the placeholders and builds
 * one entry of Wavenumberobj for each, in the same order, so the position in that list is the wave
 * number. OpenEnemy then activates the entry that the level's Wavenumber points to. The groups
 * stay inactive until that call.
 */
#include "enemies/LoadEnemy.h"

#include "core/LevelManger.h"
#include "enemies/detail/EnemyDump.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Instantiate.h"

REGISTER_COMPONENT(LoadEnemy);

namespace {

constexpr const char* GroupFolder = "Velkarn/Enemy/";
constexpr const char* GroupNames[] = {"EnemyMove1", "EnemyMove2", "EnemyMove3"};
constexpr const char* NotAWave = "Pos";

}  // namespace

LoadEnemy* LoadEnemy::Instance() {
    return dynamic_cast<LoadEnemy*>(_instance.GetObject());
}

void LoadEnemy::Describe(FieldVisitor& v) {
    v("EnemyType", EnemyType);
    v("Wavenumberobj", Wavenumberobj);
    v("WavenumberobjPos", WavenumberobjPos);
}

void LoadEnemy::DescribeMethods(MethodTable& table) {
    table.Add("OpenEnemy", &LoadEnemy::OpenEnemy);
}

// The first one made stays registered; a destroyed one reads as none, so the next
// level's own takes over.
void LoadEnemy::Awake() {
    if (!Instance()) _instance = this;
    EnemyDump::Register();
}

void LoadEnemy::Start() {
    for (Transform* child : GetTransform().Children())
        if (child->GetGameObject().Name() != NotAWave) WavenumberobjPos.push_back(child);
    // The groups join the same parent, so the placeholders are listed first.
    for (size_t i = 0; i < WavenumberobjPos.size(); ++i) {
        Transform* placeholder = WavenumberobjPos[i].Get();
        if (i >= EnemyType.size()) {
            Log::Error(Log::Str("LoadEnemy ", Name(), ": wave placeholder ", i, " (", placeholder->Name(),
                                ") has no EnemyType entry; give the level one type per placeholder"));
            // The placeholder fills the slot so that later waves keep their numbers.
            Wavenumberobj.push_back(placeholder);
            continue;
        }
        Wavenumberobj.push_back(MakeWave(*placeholder, EnemyType[i]));
    }
}

Transform* LoadEnemy::MakeWave(Transform& placeholder, int type) {
    // Any type outside 0 to 2 uses the placeholder itself as the wave, with its active state
    // untouched. Type 0 gives "EnemyMove1" and 2 gives "EnemyMove3".
    if (type < 0 || type > 2) return &placeholder;
    path = GroupNames[type];
    Transform* parent = placeholder.Parent();
    GameObject* group = Instantiate(GroupFolder + path, parent);
    // The null still takes a slot in the list, and OpenEnemy skips it.
    if (!group) return nullptr;  // the load error is logged, naming the file
    Transform& carrier = group->GetTransform();
    carrier.SetPosition(placeholder.Position());
    carrier.SetLocalEulerAngles(placeholder.LocalEulerAngles());
    group->SetActive(false);
    return &carrier;
}

void LoadEnemy::OpenEnemy() {
    const LevelManger* level = LevelManger::Instance();
    int w = level ? level->Wavenumber : 0;
    // The size is cast to int before the subtraction: an empty list gives -1, so wave 0 returns
    // here, where an unsigned size would wrap to a huge number.
    if (w < 0 || w > int(Wavenumberobj.size()) - 1) return;
    if (Transform* wave = Wavenumberobj[size_t(w)].Get()) wave->GetGameObject().SetActive(true);
}
