/*
 * Keeps the canvas's screen references reachable through one shared instance, refreshes the crowd
 * count each frame and moves the crowd label on request. Awake claims the shared handle and
 * OnDestroy gives it up. ActivePanels reads the same field list that Describe offers for loading,
 * so a screen added there is reported too.
 */
#include "core/UIManger.h"

#include <typeinfo>
#include <utility>

#include "core/GameManger.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Screen.h"

REGISTER_COMPONENT(UIManger);

UIManger* UIManger::Instance() {
    // Checked by type: a handle kept from an engine that has since gone may name a slot of
    // the current one.
    return dynamic_cast<UIManger*>(_instance.GetObject());
}

void UIManger::Awake() {
    // The first live registry keeps the handle; a second one does not displace it.
    if (!Instance()) _instance = this;
}

void UIManger::OnDestroy() {
    if (Instance() == this) _instance = nullptr;
}

void UIManger::Update() {
    Text* label = People.Get();
    if (!label) return;
    GameManger* game = GameManger::Instance();
    label->text = std::to_string(game ? game->TeammateList.size() : 0);
}

void UIManger::WorldToUgui(Vector3 position, int /*Wave*/) {
    Camera* camera = mainCamera.Get();
    RectTransform* canvas = canvasRect.Get();
    GameObject* label = PeopleNumber.Get();
    if (!camera || !canvas || !label) return;
    Vector3 onScreen = camera->WorldToScreenPoint(position);
    // Turns screen pixels into canvas units from the centre. On a screen 1000 wide with a canvas
    // 800 wide, x = 750 gives 250, then 0.25, then 200. The y result is dropped in favour of
    // LabelHeight.
    Vector2 screen(float(Screen::Width()), float(Screen::Height()));
    Vector2 s(onScreen.x, onScreen.y);
    s -= screen / 2.0f;
    s /= screen;
    s *= canvas->Size();
    label->GetTransform().SetLocalPosition(Vector3(s.x, LabelHeight, 0));
}

namespace {

// Every scene-object field of the registry is a screen; reads them through Describe so
// the list of screens is written once.
class ActiveScreens : public FieldVisitor {
public:
    void Visit(const Field& field) override {
        // Text, RectTransform and Camera references are skipped by this type test, which also
        // makes the downcast to RefBase below valid.
        if (field.kind != FieldKind::ObjectRef || field.IsList() || *field.refType != typeid(GameObject))
            return;
        auto* object = dynamic_cast<GameObject*>(static_cast<RefBase*>(field.value)->GetObject());
        // A screen that is active itself but sits under a hidden parent is not counted.
        if (object && object->ActiveInHierarchy()) names.push_back(field.name);
    }
    std::vector<std::string> names;
};

}  // namespace

std::vector<std::string> UIManger::ActivePanels() {
    ActiveScreens screens;
    Describe(screens);
    return std::move(screens.names);
}

void UIManger::Describe(FieldVisitor& v) {
    v("IsSkin", IsSkin);
    v("MainPanel", MainPanel);
    v("SetPanel", SetPanel);
    v("SkinPanel", SkinPanel);
    v("WinPanel", WinPanel);
    v("FailPanel", FailPanel);
    v("BattlePanel", BattlePanel);
    v("Exhibition", Exhibition);
    v("PeopleNumber", PeopleNumber);
    v("LoadPanel", LoadPanel);
    v("People", People);
    v("canvasRect", canvasRect);
    v("mainCamera", mainCamera);
}
