/*
 * Runs the part of a chest opening that does not depend on the kind of panel. StartOpening resets
 * the counts, amounts, pictures and bindings; subclasses decide through OpenChest, KeysAdded and
 * VisibleButton what a press or new keys lead to. A chest button's interactable flag doubles as
 * the record of whether the chest was opened, and the _opening number ties a video's answer to the
 * opening that asked. ResetChests fills the button slots that the other chest methods look chests
 * up in, so it has to run before them.
 */
#include "ads/ChestPanel.h"

#include <algorithm>
#include <string>

#include "ads/PanelButtons.h"
#include "ads/PlanManager.h"
#include "core/GameManger.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Records the places in the order back, one key, three keys, which PlaceButtons relies on. A
// missing button still gets a zero entry, so the indexes stay aligned.
void ChestPanel::Awake() {
    mTuiJianEnterNum = 0;
    mTuiJianEnterTemp = 0;
    listVec.clear();
    for (const Ref<Button>* button : {&_ButtonBack, &_ButtonVideo1, &_ButtonVideo3})
        listVec.push_back(*button ? (*button)->GetGameObject().GetTransform().LocalPosition() : Vector3{});
}

// The number goes up first, which makes answers still on their way from an earlier opening stale.
// ResetChests must come before Rebind, because it fetches the buttons that get bound. The
// three-key button is enabled again here because AddKeys switches it off once its video has paid.
void ChestPanel::StartOpening(int keys) {
    ++_opening;
    GetGameObject().SetActive(true);
    PanelButtons::SetActive(_delog, false);
    PlaceButtons();
    StopAllRoutines();
    OpenNum = keys;
    OpenSum = 0;
    ResetChests();
    VisibleButton(false);
    Rebind();
    PanelButtons::SetInteractable(_ButtonVideo1, true);
    PanelButtons::SetInteractable(_ButtonVideo3, true);
}

// mTuiJianEnterTemp counts openings and mTuiJianEnterNum goes up on every third, starting with the
// first. Openings 1 to 3 have Num 1, which is odd, and leave the buttons alone; openings 4 to 6
// have Num 2 and shuffle each time; 7 to 9 leave them where the last shuffle put them.
void ChestPanel::PlaceButtons() {
    if (mTuiJianEnterTemp % 3 == 0) mTuiJianEnterNum += 1;
    mTuiJianEnterTemp += 1;
    if (mTuiJianEnterNum % 2 != 0) return;
    PanelButtons::Shuffle(listVec);
    const Ref<Button>* buttons[] = {&_ButtonBack, &_ButtonVideo1, &_ButtonVideo3};
    for (size_t k = 0; k < listVec.size(); ++k)
        if (Button* live = buttons[k]->Get())
            live->GetGameObject().GetTransform().SetLocalPosition(listVec[k]);
}

// Read from the buttons themselves, as listVec may hold places that were not applied to a missing
// button.
std::vector<Vector3> ChestPanel::ButtonPlaces() const {
    std::vector<Vector3> places;
    for (const Ref<Button>* button : {&_ButtonBack, &_ButtonVideo1, &_ButtonVideo3})
        places.push_back(*button ? (*button)->GetGameObject().GetTransform().LocalPosition() : Vector3{});
    return places;
}

// Capped because the per-chest vectors have MaxChests entries; further children are ignored.
int ChestPanel::ChestCount() const {
    int children = ContentObject ? ContentObject->GetTransform().ChildCount() : 0;
    return std::min(children, MaxChests);
}

// Shuffles the plan's own GoldArr in place. Chest i's amount is simply entry i, read again on each
// call to Amount, so it holds until the array is next changed.
void ChestPanel::ResetChests() {
    PlanManager* plan = PlanManager::Instance();
    if (plan) PanelButtons::Shuffle(plan->GoldArr);
    if (plan && int(plan->GoldArr.size()) < ChestCount())
        Log::Warning(Log::Str("ChestPanel: the plan's GoldArr has ", int(plan->GoldArr.size()),
                              " amounts for ", ChestCount(), " chests; the missing ones are 0"));
    // Goes over all nine slots, not just the chests present, so a slot whose child is gone drops
    // its old button.
    for (int i = 0; i < MaxChests; ++i) {
        Transform* child = i < ChestCount() ? ContentObject->GetTransform().GetChild(i) : nullptr;
        Button* button = child ? child->GetGameObject().GetComponent<Button>() : nullptr;
        // Must be set before the Part calls below, which find the chest through this slot.
        _cellBatton[size_t(i)] = button;
        _popping[size_t(i)] = 0;
        if (!button) continue;
        button->interactable = true;
        if (GameObject* picture = Part(i, 0)) {
            if (auto* image = picture->GetComponent<Image>()) image->sprite = _CloseSprite;
            // A pop cut short by closing the panel would otherwise leave the picture enlarged.
            picture->GetTransform().SetLocalScale({1, 1, 1});
        }
        if (GameObject* label = Part(i, 1)) label->SetActive(false);
        if (GameObject* marker = Part(i, 2)) marker->SetActive(false);
    }
}

// The handler is a parameter, so a subclass can give the chests a different press action partway
// through an opening.
void ChestPanel::BindChests(void (ChestPanel::*open)(int)) {
    Ref<ChestPanel> self = this;
    for (int i = 0; i < ChestCount(); ++i)
        PanelButtons::Bind(_cellBatton[size_t(i)], [self, open, i] {
            if (ChestPanel* panel = self.Get()) (panel->*open)(i);
        });
}

void ChestPanel::Rebind() {
    Ref<ChestPanel> self = this;
    PanelButtons::Bind(_ButtonBack, [self] {
        if (ChestPanel* panel = self.Get()) panel->Close();
    });
    PanelButtons::Bind(_ButtonVideo1, [self] {
        if (ChestPanel* panel = self.Get()) panel->AddKeys(1, false);
    });
    PanelButtons::Bind(_ButtonVideo3, [self] {
        if (ChestPanel* panel = self.Get()) panel->AddKeys(3, true);
    });
    // OpenChest is virtual, so the call through this pointer reaches the subclass's version.
    BindChests(&ChestPanel::OpenChest);
}

void ChestPanel::AddKeys(int keys, bool once) {
    PlanManager* plan = PlanManager::Instance();
    Button* three = _ButtonVideo3.Get();
    if (!plan || (once && three && !three->interactable)) return;
    Ref<ChestPanel> self = this;
    int opening = _opening;
    plan->showVideo(
        [self, opening, keys, once] {
            ChestPanel* panel = self.Get();
            // Keys asked for in opening 4 are dropped if the answer comes in opening 5, or once
            // the panel is switched off or destroyed.
            if (!panel || panel->_opening != opening || !panel->GetGameObject().ActiveSelf()) return;
            // Once an opening: a second answer to the same offer gives nothing.
            Button* three = panel->_ButtonVideo3.Get();
            if (once && three && !three->interactable) return;
            panel->OpenNum += keys;
            // Switched off on the answer, not on the press, so a video that gives no answer leaves
            // the offer open.
            if (once) PanelButtons::SetInteractable(panel->_ButtonVideo3, false);
            panel->KeysAdded();
        },
        nullptr);
}

void ChestPanel::ShowOpened(int chest) {
    if (GameObject* picture = Part(chest, 0)) {
        if (auto* image = picture->GetComponent<Image>()) image->sprite = _OpenSprite;
        // Starts the countdown that Update turns into the pop.
        _popping[size_t(chest)] = OpenSeconds;
    }
    if (GameObject* label = Part(chest, 1)) {
        label->SetActive(true);
        if (auto* text = label->GetComponent<Text>()) text->text = std::to_string(Amount(chest));
    }
    if (GameObject* marker = Part(chest, 2)) marker->SetActive(false);
    if (Button* button = Chest(chest)) button->interactable = false;
}

void ChestPanel::SetMarkers(bool shown) {
    for (int i = 0; i < ChestCount(); ++i)
        if (GameObject* marker = Part(i, 2)) marker->SetActive(shown && !Opened(i));
}

// The action and the amount are copied now, so a reshuffle or a closed panel does not change a
// payment in flight. The chest is held as a Ref and may be null by the time the coins land.
// Without a plan the amount is 0 and the action still runs.
void ChestPanel::PayChest(int chest, std::function<void()> then) {
    int amount = Amount(chest);
    Ref<GameObject> origin = Chest(chest) ? &Chest(chest)->GetGameObject() : nullptr;
    auto land = [action = _action, amount, origin, then = std::move(then)] {
        if (action) action(amount, origin.Get());
        if (then) then();
    };
    if (PlanManager* plan = PlanManager::Instance())
        plan->CreateEffectGold(origin.Get(), land, amount);
    else
        land();
}

Button* ChestPanel::Chest(int chest) const {
    return chest >= 0 && chest < MaxChests ? _cellBatton[size_t(chest)].Get() : nullptr;
}

// Null when the chest has no button or too few children, which is how chests without a video
// marker pass through the callers.
GameObject* ChestPanel::Part(int chest, int child) const {
    Button* button = Chest(chest);
    Transform* own = button ? &button->GetGameObject().GetTransform() : nullptr;
    return own && child < own->ChildCount() ? &own->GetChild(child)->GetGameObject() : nullptr;
}

// A slot without a button counts as not opened.
bool ChestPanel::Opened(int chest) const {
    Button* button = Chest(chest);
    return button && !button->interactable;
}

bool ChestPanel::Marked(int chest) const {
    GameObject* marker = Part(chest, 2);
    return marker && marker->ActiveSelf();
}

int ChestPanel::Amount(int chest) const {
    PlanManager* plan = PlanManager::Instance();
    return plan && chest >= 0 && chest < int(plan->GoldArr.size()) ? plan->GoldArr[size_t(chest)] : 0;
}

void ChestPanel::Close() {
    GetGameObject().SetActive(false);
}

void ChestPanel::Update() {
    float dt = Time::DeltaTime();
    for (int i = 0; i < MaxChests; ++i) {
        float& left = _popping[size_t(i)];
        if (left <= 0) continue;
        // Clamped at 0 so the last frame ends at rest: with 0.125 s left the sine is 1 and the
        // scale 1.3; with 0 left the sine is practically 0 and the scale 1.
        left = std::max(0.f, left - dt);
        // Up to PopScale and back to rest over the opening.
        float s = 1 + (PopScale - 1) * std::sin(3.14159265f * (1 - left / OpenSeconds));
        if (GameObject* picture = Part(i, 0)) picture->GetTransform().SetLocalScale({s, s, 1});
    }
    GameManger* game = GameManger::Instance();
    if (game && game->IsGamePlay) Close();
}

void ChestPanel::Describe(FieldVisitor& v) {
    v("_ButtonBack", _ButtonBack);
    v("_ButtonVideo1", _ButtonVideo1);
    v("_ButtonVideo3", _ButtonVideo3);
    v("ContentObject", ContentObject);
    v("_CloseSprite", _CloseSprite);
    v("_OpenSprite", _OpenSprite);
    v("_TextNum", _TextNum);
    v("_delog", _delog);
    v("mTuiJianEnterNum", mTuiJianEnterNum);
    v("mTuiJianEnterTemp", mTuiJianEnterTemp);
}
