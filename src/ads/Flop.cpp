/*
 * Runs one deal of the card panel from Show to Continue. Show draws amounts from the plan's table,
 * sorts them and resets each card; Press then turns a card at once or after a video, and onClick
 * does the turning and the payment. The amount depends on getNum, the index of the latest turn,
 * and not on the card pressed. Update plays the turn that onClick starts, and OnDisable ends one
 * cut short.
 */
#include "ads/Flop.h"

#include <algorithm>
#include <string>

#include "ads/PanelButtons.h"
#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(Flop);

namespace {

void SetPicture(Image* image, const SpriteRef& sprite) {
    if (!image) return;
    image->sprite = sprite;
    if (sprite) image->SetNativeSize();
}

// The wait handed to ButtonVisible for the continue button: 2 for the two ad types named here, 0
// for the others.
float ContinueDelay(ADTYPE type) {
    return type == ADTYPE::Google || type == ADTYPE::IOS国内 ? 2.f : 0.f;
}

}  // namespace

void Flop::Show(Action next, RewardAction action) {
    PlanManager* plan = PlanManager::Instance();
    if (plan) plan->VisibleBanner(true, 1), plan->VisibleNative(true, 1, nullptr);
    GetGameObject().SetActive(true);
    if (plan && ButtonNext) plan->InitButtonImage(*ButtonNext);
    _next = std::move(next);
    _action = std::move(action);
    getNum = -1;
    ++_deal;
    std::vector<int> table = plan ? plan->_FlopGoldArr : std::vector<int>{};
    PanelButtons::Shuffle(table);
    // The shuffled order goes back to the plan, but no amount is removed, so a later deal can draw
    // the same ones again.
    if (plan) plan->_FlopGoldArr = table;
    // A table shorter than the deal would leave cards without an amount: they show 0.
    if (table.size() < _rewardArr.size())
        Log::Warning(Log::Str("Flop: the plan's _FlopGoldArr has ", int(table.size()), " amounts for ",
                              int(_rewardArr.size()), " cards; the missing ones are 0"));
    // Only the front of the shuffled table is dealt: with three slots, {30, 50, 10, 20} gives 30,
    // 50 and 10, sorted below to {10, 30, 50}. A short table {40, 10} becomes {0, 10, 40}, so the
    // zero goes to the first card turned.
    for (size_t k = 0; k < _rewardArr.size(); ++k) _rewardArr[k] = k < table.size() ? table[k] : 0;
    BubbleSort(_rewardArr);
    PanelButtons::SetActive(ButtonNext, false);
    // The handlers hold a Ref and test it on each press, because they are stored outside the panel
    // and may be called after it is gone.
    Ref<Flop> self = this;
    PanelButtons::Bind(ButtonNext, [self] {
        if (Flop* flop = self.Get()) flop->Continue();
    });
    Transform* buttons = ButtonObject ? &ButtonObject->GetTransform() : nullptr;
    for (int i = 0; i < Cards; ++i) {
        Transform* child = buttons && i < buttons->ChildCount() ? buttons->GetChild(i) : nullptr;
        Button* button = child ? child->GetGameObject().GetComponent<Button>() : nullptr;
        // Stored before the Child calls below, which find the card's button through this slot. A
        // missing button is stored as null, and such a card is skipped here and refused by
        // onClick.
        _cellBatton[size_t(i)] = button;
        _shown[size_t(i)] = -1;
        _turning[size_t(i)] = 0;
        if (!button) continue;
        button->interactable = true;
        SetPicture(button->GetGameObject().GetComponent<Image>(), _ButtonDefautSprite);
        if (GameObject* decoration = Child(i, 1)) decoration->SetActive(true);
        if (GameObject* marker = Child(i, 0)) marker->SetActive(false);
        if (Transform* picture = Picture(i)) {
            picture->SetLocalScale({1, 1, 1});
            SetPicture(picture->GetGameObject().GetComponent<Image>(), _BoxIcon);
            // The label's parent is the amount holder, hidden while the card is face down; onClick
            // shows it again.
            if (Text* label = Label(i))
                label->GetGameObject().GetTransform().Parent()->GetGameObject().SetActive(false);
        }
        PanelButtons::Bind(_cellBatton[size_t(i)], [self, i] {
            if (Flop* flop = self.Get()) flop->Press(i);
        });
    }
}

// An active marker means the card costs a video. A card without a marker object turns freely.
void Flop::Press(int card) {
    GameObject* marker = Child(card, 0);
    if (!marker || !marker->ActiveSelf()) {
        onClick(card);
        return;
    }
    PlanManager* plan = PlanManager::Instance();
    // Without a plan no video can be asked for, so a marked card stays face down. A failed video
    // has no action either: the card keeps its marker and can be pressed again.
    if (!plan) return;
    Ref<Flop> self = this;
    int deal = _deal;
    plan->showVideo(
        [self, card, deal] {
            Flop* flop = self.Get();
            // The answer may come after the panel closed or dealt again, or twice.
            if (flop && flop->_deal == deal && flop->GetGameObject().ActiveSelf() && !flop->Turned(card))
                flop->onClick(card);
        },
        nullptr);
}

void Flop::onClick(int card) {
    Button* button = _cellBatton[size_t(card)].Get();
    // A turned card is no longer interactable, and getNum + 1 is the next index to pay. Both are
    // tested before getNum moves, so a refused press uses up no amount.
    if (!button || !button->interactable || getNum + 1 >= int(_rewardArr.size())) return;
    getNum += 1;
    PlanManager* plan = PlanManager::Instance();
    // getNum is 0 after the first turn, so this starts with the second card.
    if (getNum >= 1 && plan && ButtonNext) {
        if (plan->AdType == ADTYPE::微信) plan->VisibleBanner(false, 1);
        StartRoutine(plan->ButtonVisible(ButtonNext, ContinueDelay(plan->AdType)));
    }
    button->interactable = false;
    SetPicture(button->GetGameObject().GetComponent<Image>(), _ButtonOkSprite);
    if (GameObject* marker = Child(card, 0)) marker->SetActive(false);
    if (GameObject* decoration = Child(card, 1)) decoration->SetActive(false);
    // Taken by turn order: with {10, 30, 50}, pressing card 2 and then card 0 pays 10 and then 30.
    int amount = _rewardArr[size_t(getNum)];
    _shown[size_t(card)] = amount;
    Transform* picture = Picture(card);
    if (picture) {
        SetPicture(picture->GetGameObject().GetComponent<Image>(), _GoldIcon);
        // The picture starts with no width and Update widens it: with 0.15 of the 0.3 seconds
        // left, its x scale is 0.5.
        _turning[size_t(card)] = TurnSeconds;
        picture->SetLocalScale({0, 1, 1});
    }
    if (GameObject* holder = AmountHolder(card)) holder->SetActive(true);
    if (Text* label = Label(card)) label->text = std::to_string(amount);
    Ref<GameObject> origin = picture ? &picture->GetGameObject() : nullptr;
    // The action is copied into the closure, so coins landing after another Show still credit the
    // caller they were won for. The origin is null when the card has no picture, and the action
    // must accept that.
    auto credit = [action = _action, amount, origin] {
        if (action) action(amount, origin.Get());
    };
    if (plan)
        plan->CreateEffectGold(origin.Get(), credit, amount);
    else
        credit();
    // Does nothing after the first turn. After the second, the card still interactable gets its
    // marker, which sends its next press through the video.
    for (int other = 0; other < Cards; ++other) {
        Button* live = _cellBatton[size_t(other)].Get();
        if (other == card || !live || !live->interactable || getNum < 1) continue;
        if (GameObject* marker = Child(other, 0)) marker->SetActive(true);
    }
}

void Flop::Continue() {
    // Hidden before _next runs: if _next deals again with Show, hiding afterwards would close the
    // new deal.
    GetGameObject().SetActive(false);
    if (_next) _next();
    if (PlanManager* plan = PlanManager::Instance())
        plan->GetMoreAd(PlanManager::MORE_Flop, false, nullptr, nullptr);
}

// Sorts ascending in place and stops after a pass without exchanges: {30, 10, 20} becomes {10, 20,
// 30} in the first pass, and the second ends it. Writing pass + 1 < size keeps an empty vector
// from wrapping the unsigned size below zero.
void Flop::BubbleSort(std::vector<int>& R) {
    for (size_t pass = 0; pass + 1 < R.size(); ++pass) {
        bool exchanged = false;
        for (size_t j = 0; j + 1 < R.size() - pass; ++j)
            if (R[j] > R[j + 1]) std::swap(R[j], R[j + 1]), exchanged = true;
        if (!exchanged) return;
    }
}

bool Flop::Turned(int card) const {
    // Face down is -1, so a card that paid 0 still counts as turned.
    return card >= 0 && card < Cards && _shown[size_t(card)] >= 0;
}

bool Flop::Marked(int card) const {
    GameObject* marker = Child(card, 0);
    return marker && marker->ActiveSelf();
}

int Flop::ShownAmount(int card) const {
    return card >= 0 && card < Cards ? _shown[size_t(card)] : -1;
}

void Flop::Update() {
    if (FxObject)
        for (Transform* fx : FxObject->GetTransform().Children())
            fx->Rotate(Vector3{0, 0, 1}, FxDegrees, Space::Self);
    float dt = Time::DeltaTime();
    for (int i = 0; i < Cards; ++i) {
        float& left = _turning[size_t(i)];
        if (left <= 0) continue;
        // Clamped at 0 so that the last step lands on a scale of exactly 1, after which the card
        // is skipped.
        left = std::max(0.f, left - dt);
        if (Transform* picture = Picture(i)) picture->SetLocalScale({1 - left / TurnSeconds, 1, 1});
    }
}

void Flop::OnDisable() {
    // A card closed mid-turn is at rest on its face when the panel shows again.
    for (int i = 0; i < Cards; ++i)
        if (Transform* picture = Picture(i)) picture->SetLocalScale({1, 1, 1});
    // Cleared together with the scales, or Update would resume the unfinished turn once the panel
    // is active again.
    std::fill(_turning.begin(), _turning.end(), 0.f);
    if (PlanManager* plan = PlanManager::Instance())
        plan->VisibleBanner(false, 1), plan->VisibleNative(false, 1, nullptr);
}

// Returns null for an absent box object or an index out of range; AmountHolder and Label pass that
// null on, so callers test only the final result.
Transform* Flop::Picture(int card) const {
    Transform* boxes = BoxObject ? &BoxObject->GetTransform() : nullptr;
    return boxes && card >= 0 && card < boxes->ChildCount() ? boxes->GetChild(card) : nullptr;
}

GameObject* Flop::AmountHolder(int card) const {
    Transform* picture = Picture(card);
    return picture && picture->ChildCount() > 0 ? &picture->GetChild(0)->GetGameObject() : nullptr;
}

Text* Flop::Label(int card) const {
    GameObject* holder = AmountHolder(card);
    Transform* label =
        holder && holder->GetTransform().ChildCount() > 0 ? holder->GetTransform().GetChild(0) : nullptr;
    return label ? label->GetGameObject().GetComponent<Text>() : nullptr;
}

// Checks the card's range and the upper end of child only; child must not be negative.
GameObject* Flop::Child(int card, int child) const {
    Button* button = card >= 0 && card < Cards ? _cellBatton[size_t(card)].Get() : nullptr;
    Transform* own = button ? &button->GetGameObject().GetTransform() : nullptr;
    return own && child < own->ChildCount() ? &own->GetChild(child)->GetGameObject() : nullptr;
}

void Flop::Describe(FieldVisitor& v) {
    v("FxObject", FxObject);
    v("BoxObject", BoxObject);
    v("ButtonObject", ButtonObject);
    v("ButtonNext", ButtonNext);
    v("_ButtonDefautSprite", _ButtonDefautSprite);
    v("_ButtonOkSprite", _ButtonOkSprite);
    v("_GoldIcon", _GoldIcon);
    v("_BoxIcon", _BoxIcon);
    v("_rewardArr", _rewardArr);
}
