#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/EventUtil.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/resources/TemplateRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The screen of a run being played: the level caption for the first seconds, the gold,
// the iron-ball warning on the side the ball comes from, and the restart button. It turns
// the end payout (EndWinGold) into ten coins flying to the gold counter, which counts up
// a tenth of the payout as each lands, credits the gold once the last has landed and
// opens the win screen; a frame without any enemy opens the win screen at once.
//
//   BattlePanel sits on UIManger::BattlePanel; the home screen activates it at the start.
class BattlePanel : public Behaviour {
public:
    static constexpr float CaptionSeconds = 3;
    static constexpr float IronBallSeconds = 3;
    static constexpr float IronBallSide = 124;  // the marker's x on the ball's side
    static constexpr int Coins = 10;

    Ref<Transform> CameraObj;
    Ref<Text> GoldText;
    Ref<GameObject> LevelBg;
    Ref<Text> LevelNum;
    int GoldNum = 0;
    Ref<Transform> starTranPos;
    Ref<Transform> EndPos;
    TemplateRef CoinTemplate;
    Ref<Image> IronBallTisp;
    std::vector<Ref<GameObject>> enemys;

    // "关卡 7" for the Chinese version, "Level 7" otherwise.
    static std::string LevelCaption(int level);

    void UpEndWinGold(EventArg amount);
    void UpGold(EventArg);
    void invokeWinUi();
    void invBg();
    void InvokeIronBall();
    void OnRefresh();
    // Coins coins from `start` to `end` (each a child of `end` once made); `done` runs once
    // the last has landed, or at once when there is nothing to fly.
    void CreateEffectGold(const TemplateRef& coin, Transform* start, Transform* end,
                          std::function<void()> done);

    // A payout is flying to the counter and has not been credited yet.
    bool IsPaying() const { return _paying; }
    // The won run is left while its payout still flies (the win screen opens at once when
    // no enemy is left): the coins come down and the gold is credited now, and nothing
    // else of the payout's end (IsWin, the win screen) reaches the level that comes next.
    void SettlePayout();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;

private:
    void PayoutDone();
    void Credit();
    // The counter shows the share of the payout that `landed` of `coins` coins carried.
    void CoinLanded(int landed, int coins);
    void ShowIronBall(int side);
    void CancelCoins();

    struct Flight {
        int coins = 0;
        int landed = 0;
        std::function<void()> done;
    };

    bool _paying = false;
    int _goldBefore = 0;  // the stored gold when the payout began
    std::vector<Ref<GameObject>> _coins;
    std::shared_ptr<Flight> _flight;  // the coins in the air, until they land or are taken down
    Tween _ironBallPulse;
    std::vector<GameObject*> _tagged;  // scratch of the frame's enemy search
};
