/*
 * Runs the battle screen: OnEnable fills the labels, Update looks for the end of the fight and for
 * an iron-ball warning, and the end-of-win event starts a coin flight. Gold is stored only in
 * Credit, reached through PayoutDone when the flight finishes or through SettlePayout when it is
 * cut short. _paying marks a payout that is still owed, and both paths clear it before crediting.
 * The Flight object is shared by the coin callbacks, which may outlast the panel.
 */
#include "ui/BattlePanel.h"

#include <memory>
#include <string>

#include "ads/PlanManager.h"
#include "core/AudioManager.h"
#include "core/GameManger.h"
#include "core/LevelManger.h"
#include "core/PlayeData.h"
#include "core/Saturating.h"
#include "core/UIManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Instantiate.h"

REGISTER_COMPONENT(BattlePanel);

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

std::string BattlePanel::LevelCaption(int level) {
    return (GameManger::isChineseVersionID ? "关卡 " : "Level ") + std::to_string(level);
}

void BattlePanel::Start() {
    EventUtil::AddListener(EventEnum::EndWinGold, *this, &BattlePanel::UpEndWinGold);
    EventUtil::AddListener(EventEnum::UpGold, *this, &BattlePanel::UpGold);
    if (Image* marker = IronBallTisp.Get()) {
        Transform& pulse = marker->GetTransform();
        // An endless yoyo between the marker's own scale and 0.1 more on each axis. It is started
        // once, in Start, since a second start could read an already enlarged scale.
        _ironBallPulse = Tween::Scale(pulse, pulse.LocalScale() + Vector3(0.1f, 0.1f, 0.1f), 0.3f)
                             .SetLoops(-1, LoopType::Yoyo);
    }
}

void BattlePanel::OnEnable() {
    SetActive(LevelBg, true);
    if (Text* caption = LevelNum.Get()) caption->text = LevelCaption(PlayeData::GetLevel());
    // A panel shown again within the caption's time keeps its own full 3 s.
    CancelInvoke("invBg");
    Invoke("invBg", CaptionSeconds);
    if (Text* gold = GoldText.Get()) gold->text = std::to_string(PlayeData::GetGold());
}

void BattlePanel::Update() {
    // The raw pointers serve this frame only; enemys keeps the same objects as Refs.
    GameObject::FindGameObjectsWithTag("Enemy", _tagged);
    enemys.assign(_tagged.begin(), _tagged.end());
    if (enemys.empty()) invokeWinUi();
    LevelManger* level = LevelManger::Instance();
    if (level && level->IsIronBall) {
        ShowIronBall(level->IronBallPosDir);
        // Cleared once read, so one announced ball gives one warning instead of restarting the
        // timer in each frame.
        level->IsIronBall = false;
    }
}

void BattlePanel::ShowIronBall(int side) {
    Image* marker = IronBallTisp.Get();
    if (!marker) return;
    Transform& at = marker->GetTransform();
    // Side 0 puts the marker at x -124, side 1 at 124 and another value in the middle; its y is
    // kept.
    float x = side == 0 ? -IronBallSide : side == 1 ? IronBallSide : 0;
    at.SetLocalPosition(Vector3(x, at.LocalPosition().y, 0));
    marker->GetGameObject().SetActive(true);
    // A second ball keeps the marker up for its own 3 s.
    CancelInvoke("InvokeIronBall");
    Invoke("InvokeIronBall", IronBallSeconds);
}

void BattlePanel::invokeWinUi() {
    if (GameManger* game = GameManger::Instance()) SetActive(game->WinEffect, false);
    if (UIManger* ui = UIManger::Instance()) {
        SetActive(ui->BattlePanel, false);
        SetActive(ui->WinPanel, true);
    }
}

void BattlePanel::invBg() {
    SetActive(LevelBg, false);
}

void BattlePanel::InvokeIronBall() {
    if (Image* marker = IronBallTisp.Get()) marker->GetGameObject().SetActive(false);
}

void BattlePanel::UpGold(EventArg) {
    if (Text* gold = GoldText.Get()) gold->text = std::to_string(PlayeData::GetGold());
}

void BattlePanel::UpEndWinGold(EventArg amount) {
    GameManger* game = GameManger::Instance();
    if (!game) return;
    // Without teammates the run ends through SetFin and no gold is paid.
    if (game->TeammateList.empty()) {
        game->SetFin();
        return;
    }
    // One payout a run: the level's end may announce it from more than one place, and
    // the listener outlives the panel's time on screen.
    if (_paying || game->IsWin) {
        Log::Info(Log::Str("BattlePanel: a second end payout of ", amount.value_or(0),
                           " this run is not paid; the first one was"));
        return;
    }
    // Set before the flight starts: when no coin can fly, CreateEffectGold runs PayoutDone before
    // it returns, and setting the flag afterwards would leave it stuck at true.
    _paying = true;
    GoldNum = amount.value_or(0);
    if (AudioManager* audio = AudioManager::Instance()) audio->CelebrateAudioClick();
    EventUtil::SendMessage(EventEnum::StopAttack, 6);
    Ref<BattlePanel> self(this);
    _goldBefore = PlayeData::GetGold();
    CreateEffectGold(CoinTemplate, starTranPos.Get(), EndPos.Get(), [self] {
        if (BattlePanel* panel = self.Get()) panel->PayoutDone();
    });
}

void BattlePanel::CoinLanded(int landed, int coins) {
    // Only what the counter shows: the gold itself is credited once, when the last lands.
    if (!_paying || coins <= 0) return;
    // Widened before the multiplication, so a large payout cannot overflow int. With 250 gold
    // before and a payout of 55, the third of ten coins shows 250 + 165 / 10 = 266, and the tenth
    // shows the full 305.
    long long shown = _goldBefore + (long long)GoldNum * landed / coins;
    if (Text* gold = GoldText.Get()) gold->text = std::to_string(shown);
}

void BattlePanel::CreateEffectGold(const TemplateRef& coin, Transform* start, Transform* end,
                                   std::function<void()> done) {
    if (!coin.Get() || !start || !end) {
        // Nothing can fly: the payout is still due.
        if (done) done();
        return;
    }
    CancelCoins();
    // Shared by this flight's coins only, so a cancelled flight can never finish a new one.
    auto flight = std::make_shared<Flight>();
    flight->done = std::move(done);
    _flight = flight;
    Random& random = Engine::Current().GetRandom();
    for (int i = 0; i < Coins; ++i) {
        GameObject* made = Instantiate(*coin.Get(), start->Position(), Quat::Identity(), end);
        if (!made) continue;
        _coins.push_back(made);
        // Counts the coins really made, so a failed one is not waited for.
        ++flight->coins;
        int a = random.Range(0, 10);
        int b = random.Range(0, 10);
        int c = random.Range(25, 110);
        int d = random.Range(25, 110);
        Vector3 offset(float(a < 5 ? -c : c), float(b < 5 ? -d : d), 0);
        Ref<GameObject> flying(made);
        Transform& t = made->GetTransform();
        Ref<BattlePanel> self(this);
        // Each coin first scatters from the start by the random offset, then moves to local zero,
        // which is the end point because the coin is a child of `end`.
        Sequence::Create()
            .Append(Tween::LocalMove(t, offset, random.Range(0.3f, 0.7f)).SetRelative())
            .Append(Tween::LocalMove(t, Vec3::Zero(), 1))
            .AppendCallback([flying, flight, self] {
                if (GameObject* landed = flying.Get()) Destroy(*landed);
                ++flight->landed;
                // The counter is updated before `done` runs, so it shows the whole sum before
                // PayoutDone hides the panel. The captured pointer keeps the flight alive after
                // PayoutDone resets _flight.
                if (BattlePanel* panel = self.Get()) panel->CoinLanded(flight->landed, flight->coins);
                if (flight->landed == flight->coins && flight->done) flight->done();
            });
    }
    // Not one coin could be made (a bad template is logged by Instantiate): pay at once.
    if (flight->coins == 0 && flight->done) flight->done();
}

void BattlePanel::CancelCoins() {
    // The coins go at the end of the frame; one landing before then finishes nothing.
    if (_flight) _flight->done = nullptr;
    _flight.reset();
    for (const Ref<GameObject>& coin : _coins)
        if (GameObject* live = coin.Get()) Destroy(*live);
    _coins.clear();
}

// Does nothing unless a payout is owed. CancelCoins comes first: it drops the finish callback,
// which could otherwise credit the same gold again through PayoutDone.
void BattlePanel::SettlePayout() {
    if (!_paying) return;
    CancelCoins();
    _paying = false;
    Credit();
}

void BattlePanel::Credit() {
    PlayeData::SetGold(Saturating::Add(PlayeData::GetGold(), GoldNum), 2);
    if (Text* gold = GoldText.Get()) gold->text = std::to_string(PlayeData::GetGold());
}

void BattlePanel::PayoutDone() {
    _paying = false;
    _coins.clear();
    _flight.reset();
    Credit();
    GetGameObject().SetActive(false);
    // IsWin stays set after _paying falls, and that is what turns away a later payout in the same
    // run.
    if (GameManger* game = GameManger::Instance()) game->IsWin = true;
    invokeWinUi();
}

void BattlePanel::OnRefresh() {
    // An abandoned run pays nothing: coins still in the air are taken down with it.
    CancelCoins();
    _paying = false;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayRestartAudioClick();
    if (Transform* camera = CameraObj.Get()) {
        camera->SetPosition(Vector3(0, 8.27f, 7.29f));
        camera->SetLocalEulerAngles(Vector3(50, 0, 0));
    }
    if (UIManger* ui = UIManger::Instance()) SetActive(ui->MainPanel, true);
    GetGameObject().SetActive(false);
    if (GameManger* game = GameManger::Instance()) game->LoadLevel();
    if (PlanManager* plan = PlanManager::Instance()) plan->ShowChaping(false, nullptr, nullptr);
}

void BattlePanel::Describe(FieldVisitor& v) {
    v("CameraObj", CameraObj);
    v("GoldText", GoldText);
    v("LevelBg", LevelBg);
    v("LevelNum", LevelNum);
    v("GoldNum", GoldNum);
    v("starTranPos", starTranPos);
    v("EndPos", EndPos);
    v("CoinTemplate", CoinTemplate);
    v("IronBallTisp", IronBallTisp);
    v("enemys", enemys);
}

void BattlePanel::DescribeMethods(MethodTable& table) {
    // Invoke and CancelInvoke use two of these names as text, so a renamed entry has to change
    // there too.
    table.Add("invokeWinUi", &BattlePanel::invokeWinUi);
    table.Add("invBg", &BattlePanel::invBg);
    table.Add("InvokeIronBall", &BattlePanel::InvokeIronBall);
    table.Add("OnRefresh", &BattlePanel::OnRefresh);
}
