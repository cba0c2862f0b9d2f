#pragma once
#include "core/IControl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Tween.h"

// A pooled floating label (+0.04, $0.04) that rises from a number board a bullet went
// through and fades out. Type 40 shows "+" in co -> co_1, any other type "$" in co_2 ->
// co_3; the end colours always fade to fully clear. The level controller's TipsNumber
// counts the labels showing (the bullet raises it, DeleteSelf lowers it). Parked by the
// pool before its time, a label stops its rise, fade and pending DeleteSelf, so none of
// them reaches its next use. Hits that land on a board while its label is fresh are
// added to that label (HitTips), which then reads their sum: three hits of 0.04, "+0.12".
class AttakTips : public Behaviour, public IControl {
public:
    static constexpr float RiseToY = 2.3f;
    static constexpr float RiseAboveBoard = 1;

    Ref<WorldText> textnum;
    Color co = Color::White;
    Color co_1 = Color::White;
    Color co_2 = Color::White;
    Color co_3 = Color::White;

    void Spawn(int type) override;
    void UnSpwan() override;
    void DeleteSelf();

    // The board this use of the label stands on, and when it was shown (game time). The
    // label moves to the board's top, over the part of it the hit was nearest, and rises
    // RiseAboveBoard from there instead of to RiseToY: risen from the bullet it would
    // cross the board's number, and in the gap between two boards it would mix their sums.
    // A label still up on the board (`beside`) is stepped aside from, not stacked on.
    void SetBoard(GameObject& board, const AttakTips* beside = nullptr);
    GameObject* Board() const { return _board.Get(); }
    float ShownAt() const { return _shownAt; }
    // One more hit of the level's AttackNum on the label's board: it reads the sum.
    void Merge();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;

private:
    void ShowAttackNum();

    Tween Xtweener1;
    Tween Xtweener2;
    bool _plus = true;
    double _sum = 0;  // of the hits it stands for
    float _shownAt = 0;
    float _seconds = 0;  // of this use's rise and fade
    Ref<GameObject> _board;
};
