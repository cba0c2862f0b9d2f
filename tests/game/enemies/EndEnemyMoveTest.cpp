/*
 * Checks a group that fills its spawn points with the final enemies, releases them on request,
 * walks, and triggers the end payout at a marker. The fixture builds the group in code and sets
 * its counts before the next frame, so they are in place when the group starts. From then on one
 * point is handled per frame, which means the frame counts in the tests decide how many enemies
 * exist. Table cases share one level, so the loops clear or set again what the previous round left
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/FinaleWorld.h"

namespace {

using Quillon::SetEnemyMoves;

class FinalBattle : public FinaleWorld {
protected:
    // The three values must differ, because Kinds tells an enemy's kind by its Hp alone.
    static constexpr int BossHp = 11;
    static constexpr int BombHp = 22;
    static constexpr int PuTongHp = 33;

    // A group of `points` spawn points in a row along x, with empty enemy arrays.
    EndEnemyMove& Group(int boss, int bomb, int normal, int points, const std::string& name = "Battle",
                        Vector3 at = {0, 0, 30}) {
        GameObject& object = Create(name, &level->GetTransform());
        object.GetTransform().SetPosition(at);
        // Points 1.5 apart are far beyond the 1e-4 that Kinds allows, so an enemy matches one
        // point at most.
        for (int i = 0; i < points; ++i)
            Create("Pos" + std::to_string(i), &object.GetTransform())
                .GetTransform()
                .SetLocalPosition({i * 1.5f, 0, 0});
        // Gravity and forces don't move a kinematic body, so the group goes only where code puts
        // it.
        object.AddComponent<Rigidbody>().isKinematic = true;
        auto& trigger = object.AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        auto& group = object.AddComponent<EndEnemyMove>();
        group.bossNum = boss;
        group.bombNum = bomb;
        group.PuTongNum = normal;
        group.bossHP = BossHp;
        group.bombHP = BombHp;
        group.enemyHP = PuTongHp;
        return group;
    }

    // What stands on each spawn point: "B" boss, "b" bomb, "o" ordinary, "-" nothing.
    static std::string Kinds(EndEnemyMove& group) {
        // World positions are compared because the enemies have been let go of their points, so
        // the hierarchy no longer shows who stands where. A '?' means an enemy whose Hp is none of
        // the three.
        std::string kinds;
        for (const Ref<Transform>& point : group.EnemyObj) {
            char kind = '-';
            for (SetEnemyMoves* enemy : FinalEnemies())
                if (Vec3::Distance(enemy->GetTransform().Position(), point->Position()) < 1e-4f)
                    kind = enemy->Hp == BossHp     ? 'B'
                           : enemy->Hp == BombHp   ? 'b'
                           : enemy->Hp == PuTongHp ? 'o'
                                                   : '?';
            kinds += kind;
        }
        return kinds;
    }
};

TEST_F(FinalBattle, FillsItsPointsOnePerFrameBossesThenBombsThenOrdinary) {
    struct Case {
        int boss, bomb, normal, points;
        std::string kinds;
    };
    // Both shortages are covered: 1 + 2 + 3 = 6 enemies on 8 points leave two points empty, while
    // 0 + 3 + 1 = 4 on 2 points end after two bombs and the ordinary one is dropped.
    const std::vector<Case> cases = {
        {1, 2, 3, 6, "Bbbooo"}, {1, 2, 3, 8, "Bbbooo--"}, {0, 0, 2, 3, "oo-"},
        {2, 0, 0, 3, "BB-"},    {0, 3, 1, 2, "bb"},       {0, 0, 0, 2, "--"},
    };
    float z = 0;
    for (const Case& c : cases) {
        // The last round's enemies have no parent, so they outlived their group and would be
        // counted again here.
        for (SetEnemyMoves* enemy : FinalEnemies()) DestroyImmediate(enemy->GetGameObject());
        level->EndEnemy.clear();
        EndEnemyMove& group = Group(c.boss, c.bomb, c.normal, c.points, "Battle", {0, 0, z += 20});
        Frames(1);  // Start: the first point at once
        for (int frame = 1; frame < c.points; ++frame) {
            EXPECT_EQ(int(FinalEnemies().size()), std::min(frame, c.boss + c.bomb + c.normal))
                << "one point a frame, case " << c.kinds;
            Frames(1);
        }
        // One frame beyond the last point lets the group finish and list itself: six points take
        // seven frames in all.
        Frames(1);
        EXPECT_EQ(Kinds(group), c.kinds);
        EXPECT_EQ(group.EnemyNum, std::min(c.points, c.boss + c.bomb + c.normal));
        ASSERT_EQ(level->EndEnemy.size(), 1u) << "the group lists itself once done";
        EXPECT_EQ(level->EndEnemy[0].Get(), &group.GetGameObject());
        for (SetEnemyMoves* enemy : FinalEnemies())
            EXPECT_EQ(enemy->GetTransform().Parent(), nullptr) << "let go of its point";
        DestroyImmediate(group.GetGameObject());
    }
}

TEST_F(FinalBattle, EnemiesAreListedWithTheLevelsEnemiesSoTheNextLoadRemovesThem) {
    EndEnemyMove& group = Group(1, 1, 1, 3);
    Frames(4);
    ASSERT_EQ(game->EnemyList.size(), 3u);
    EXPECT_EQ(group.enemyBoss.size(), 1u) << "an array too short for its count grows";
    EXPECT_EQ(group.enemybomb.size(), 1u);
    EXPECT_EQ(group.enemyPuTong.size(), 1u);
    game->Onitialization();
    Frames(1);
    EXPECT_TRUE(FinalEnemies().empty());
}

TEST_F(FinalBattle, StartReleasesTheEnemiesThatExistThatFrameOnce) {
    EndEnemyMove& group = Group(1, 1, 4, 6);
    Frames(2);  // two made
    group.start = true;
    // A third enemy is due in the same frame that handles the request; the count of 2 shows that
    // it isn't released with the others.
    Frames(1);
    EXPECT_FALSE(group.start) << "the request is consumed";
    int released = 0;
    for (SetEnemyMoves* enemy : FinalEnemies()) released += enemy->start;
    EXPECT_EQ(released, 2) << "the ones still to come wait";
    // Enough frames to fill the remaining points. The count stays at 2, so a used request doesn't
    // carry over to enemies made later.
    Frames(6);
    released = 0;
    for (SetEnemyMoves* enemy : FinalEnemies()) released += enemy->start;
    EXPECT_EQ(released, 2);

    // The boss goes but its array entry stays. The second request then has to get past that entry
    // to reach the other 1 + 4 = 5, the already released bomb among them.
    DestroyImmediate(group.enemyBoss[0].Get());
    group.start = true;
    Frames(1);
    released = 0;
    for (SetEnemyMoves* enemy : FinalEnemies()) released += enemy->start;
    EXPECT_EQ(released, 5) << "gone entries are skipped";
}

TEST_F(FinalBattle, WalksAlongItsMoveTypeHeading) {
    struct Case {
        int moveType;
        Vector3 direction;
    };
    // The group starts turned to yaw 90 (+X): types 0-3 replace that heading, others keep it.
    const std::vector<Case> cases = {
        {0, {0, 0, 1}}, {1, {0, 0, -1}}, {2, {-1, 0, 0}}, {3, {1, 0, 0}}, {7, {1, 0, 0}}, {-1, {1, 0, 0}},
    };
    float x = 0;
    for (const Case& c : cases) {
        EndEnemyMove& group = Group(0, 0, 0, 0, "Walker", {x, 0, 0});
        group.GetTransform().SetEulerAngles({0, 90, 0});
        group.MoveType = c.moveType;
        group.IsMove = true;
        // This frame lets the group start and take its heading before the distance is measured.
        Frames(1);
        Vector3 from = group.GetTransform().Position();
        Frames(50);  // 1 s at Spped 5
        Vector3 moved = group.GetTransform().Position() - from;
        EXPECT_LT(Vec3::Distance(moved, c.direction * 5.0f), 0.01f) << "MoveType " << c.moveType;
        group.IsMove = false;
        x += 40;
    }
}

TEST_F(FinalBattle, EndEnemyMarkerTurnsItAndTwoSecondsLaterPaysOnce) {
    struct Case {
        // Names the group, not the marker, and picks the yaw the group turns to. A name that is no
        // direction keeps the starting 45, a value none of the four directions gives.
        std::string name;
        float yaw;
    };
    const std::vector<Case> cases = {{"左", 90}, {"右", 270}, {"上", 0}, {"下", 180}, {"Battle", 45}};
    level->EndGold = 12;
    float x = 0;
    for (const Case& c : cases) {
        GameObject* marker =
            Instantiate("Velkarn/LevelParts/EndEnemyMarker", Vector3{x, 0, 4}, Quat::Identity());
        ASSERT_NE(marker, nullptr);
        EndEnemyMove& group = Group(0, 0, 0, 0, c.name, {x, 0, 0});
        group.GetTransform().SetEulerAngles({0, 45, 0});
        group.IsMove = true;
        group.MoveType = -1;
        // Both are set again in each round, because the previous arrival cleared them and the
        // checks below would otherwise hold without this group doing anything.
        level->IsArriveEnd = true;
        level->EndGoldPos->GetGameObject().SetActive(true);
        // Walk it onto the marker along +Z.
        group.GetTransform().SetPosition({x, 0, 3.9f});
        Frames(2);
        EXPECT_TRUE(level->IsEnemyInvincible) << c.name;
        EXPECT_NEAR(group.GetTransform().EulerAngles().y, c.yaw, 0.01f) << c.name;
        // 2 + 95 = 97 frames are 1.94 s and six more make 2.06 s, so the two checks on IsMove
        // stand on either side of the 2 s.
        Frames(95);
        EXPECT_TRUE(group.IsMove) << "still walking just before 2 s";
        Frames(6);
        EXPECT_FALSE(group.IsMove) << c.name;
        EXPECT_FALSE(level->EndGoldPos->GetGameObject().ActiveSelf()) << "the dropped coins are hidden";
        EXPECT_FALSE(level->IsArriveEnd);
        EXPECT_TRUE(level->IsEndEnemyMove);
        x += 30;
    }
    // Five groups arrive, yet 12 is recorded once. The level is the same object throughout, so
    // what the first arrival set in it still holds for the later ones.
    EXPECT_EQ(recorder->endWinGold, std::vector<int>{12}) << "only the first group to get there pays";
}

}  // namespace
