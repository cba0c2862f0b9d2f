#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

class Text;
class Transform;

// Three face-down cards over three amounts drawn from the plan's _FlopGoldArr. Whichever
// card is turned, the amounts come out smallest first; the first two are free, the last
// needs a video. A turned card shows its amount, its coins fly, then the caller's action
// credits it. Continue shows once two cards are turned.
//
//   flop->Show([] { ... continue ... }, [](int amount, GameObject* from) { ... });
//
// BoxObject's child i is card i's picture (its first child holds the amount label as its
// own first child); ButtonObject's child i is card i's button (child 0 the video marker,
// child 1 the face-down decoration).
class Flop : public Behaviour {
public:
    using RewardAction = std::function<void(int amount, GameObject* origin)>;
    using Action = std::function<void()>;

    static constexpr int Cards = 3;
    static constexpr float TurnSeconds = 0.3f;  // the card's half turn onto its face
    static constexpr float FxDegrees = 1;       // each frame, each decoration

    Ref<GameObject> FxObject;
    Ref<GameObject> BoxObject;
    Ref<GameObject> ButtonObject;
    Ref<Button> ButtonNext;
    SpriteRef _ButtonDefautSprite;
    SpriteRef _ButtonOkSprite;
    SpriteRef _GoldIcon;
    SpriteRef _BoxIcon;
    std::vector<int> _rewardArr = std::vector<int>(Cards, 0);

    void Show(Action _next, RewardAction _action);
    static void BubbleSort(std::vector<int>& R);

    int TurnedCount() const { return getNum + 1; }
    bool Turned(int card) const;
    bool Marked(int card) const;  // the card waits for a video
    // The amount card `card` shows, or -1 while it is face down.
    int ShownAmount(int card) const;

    void Update() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;

private:
    void Press(int card);
    void onClick(int card);
    void Continue();
    Transform* Picture(int card) const;
    GameObject* AmountHolder(int card) const;  // the picture's first child
    Text* Label(int card) const;
    GameObject* Child(int card, int child) const;  // of the card's button

    std::vector<Ref<Button>> _cellBatton = std::vector<Ref<Button>>(Cards);
    std::vector<int> _shown = std::vector<int>(Cards, -1);
    std::vector<float> _turning = std::vector<float>(Cards, 0);
    int getNum = -1;
    int _deal = 0;  // a video answer for an earlier deal turns nothing
    Action _next;
    RewardAction _action;
};
