/*
 * Turns a wave's text of counts into enemies standing on spawn points. LoadEnemy splits the text
 * and calls LoadWEnemyType once per usable count, which makes the enemies, marks them and adds
 * them to the game's EnemyList. NextPoint picks the place from the wave's list by IndexPos, which
 * all types and waves share, so the order of the calls decides who stands where.
 */
#include "enemies/EnemyPos.h"

#include <charconv>
#include <string_view>

#include "core/GameManger.h"
#include "enemies/Enemy.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Instantiate.h"

REGISTER_COMPONENT(EnemyPos);

namespace {

constexpr const char* EnemyFolder = "Velkarn/Enemy/";
constexpr int LastTypeTemplate = 5;

// A decimal integer with nothing around it; false (value untouched) otherwise.
bool ParseInt(std::string_view text, int& value) {
    // from_chars skips no spaces and takes no plus sign, so " 2" and "+2" fail. Comparing `stop`
    // with the end also rejects "2x", though the 2 has by then been written to `value`.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

// Type 0 or below gives the plain "Enemy", 3 gives "Enemy3" and 7 gives "Enemy5".
std::string EnemyPos::EnemyPath(int type) {
    std::string path = std::string(EnemyFolder) + "Enemy";
    if (type >= LastTypeTemplate) return path + std::to_string(LastTypeTemplate);
    return type <= 0 ? path : path + std::to_string(type);
}

void EnemyPos::Describe(FieldVisitor& v) {
    v("obj", obj);
    v("WaveEnemyTypeNum", WaveEnemyTypeNum);
    v("pos", pos);
    v("pos1", pos1);
    v("pos2", pos2);
    v("pos3", pos3);
    v("pos4", pos4);
    v("pos5", pos5);
    v("IsGroup", IsGroup);
    v("IndexPos", IndexPos);
}

void EnemyPos::LoadEnemy(int Wave) {
    if (Wave < 0 || Wave >= int(WaveEnemyTypeNum.size())) {
        Log::Error(Log::Str("EnemyPos ", Name(), ": wave ", Wave, " asked for, but WaveEnemyTypeNum has ",
                            WaveEnemyTypeNum.size(),
                            " entries; give every wave the level spawns its counts"));
        return;
    }
    std::string_view counts = WaveEnemyTypeNum[size_t(Wave)];
    int type = 0;
    // `type` moves on with every piece, even a bad one: "2,x,1" makes two of type 0, logs the x
    // and still makes one of type 2. An empty text or a trailing comma leaves an empty piece,
    // which is logged too. Pieces past the sixth are parsed but spawn nothing.
    for (size_t start = 0;; ++type) {
        size_t comma = counts.find(',', start);
        std::string_view piece =
            counts.substr(start, comma == std::string_view::npos ? comma : comma - start);
        int number = 0;
        if (!ParseInt(piece, number))
            Log::Error(Log::Str("EnemyPos ", Name(), ": wave ", Wave, " count '", piece, "' in \"", counts,
                                "\" is not a decimal integer; write the counts like \"2,0,1\""));
        else if (type < WaveLists)
            LoadWEnemyType(Wave, type, number);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

void EnemyPos::LoadWEnemyType(int Wave, int type, int number) {
    int wavenumber = 0;
    // A bad name is logged but does not stop the spawn.
    if (!ParseInt(GetGameObject().Name(), wavenumber))
        Log::Error(
            Log::Str("EnemyPos ", Name(), ": the spawner's name must be its number, given to its enemies"));
    GameManger* game = GameManger::Instance();
    for (int i = 0; i < number; ++i) {
        GameObject* made = Instantiate(EnemyPath(type));
        // Ends this type only; LoadEnemy goes on with the next count.
        if (!made) return;  // the load error is logged, naming the file
        // WavePoints indexes its six lists unchecked, so this range test must come first. A wave
        // from 6 up gets no parent.
        if (Wave >= 0 && Wave < WaveLists) made->GetTransform().SetParent(NextPoint(Wave), true);
        made->GetTransform().SetLocalPosition({0, 0, 0});
        if (auto* enemy = made->GetComponent<Enemy>()) {
            if (IsGroup) enemy->IsGroup = true;
            enemy->Wavenumber = wavenumber;
        }
        // After three enemies in wave 0 the index is 3, so wave 1 starts at pos1[3], not pos1[0].
        IndexPos += 1;
        if (game) game->EnemyList.push_back(made);
    }
}

std::vector<Ref<Transform>>* EnemyPos::WavePoints(int wave) {
    std::vector<Ref<Transform>>* lists[WaveLists] = {&pos, &pos1, &pos2, &pos3, &pos4, &pos5};
    return lists[wave];
}

// A list too short for the running index is a level error: the enemy then stays where it
// was made rather than the spawn reading past the list.
Transform* EnemyPos::NextPoint(int wave) {
    std::vector<Ref<Transform>>& points = *WavePoints(wave);
    if (IndexPos >= 0 && IndexPos < int(points.size())) return points[size_t(IndexPos)].Get();
    Log::Error(Log::Str("EnemyPos ", Name(), ": wave ", wave, " needs spawn point ", IndexPos,
                        " but its list has ", points.size(),
                        "; IndexPos is never reset, so give the list a point for every enemy"));
    return nullptr;
}
