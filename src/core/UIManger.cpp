#include "core/UIManger.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "core/GameManger.h"
#include "crowd/GeneratePos.h"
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

void UIManger::WorldToUgui(Vector3 position, int Wave) {
    Camera* camera = mainCamera.Get();
    RectTransform* canvas = canvasRect.Get();
    GameObject* label = PeopleNumber.Get();
    if (!camera || !canvas || !label) return;
    // A screen without area has no place for the label: it stays where it was rather than
    // take the place a division by zero would give it.
    if (Screen::Width() < 1 || Screen::Height() < 1) return;
    Vector2 size = canvas->Size();
    float x = CanvasOffset(*camera, position, size).x;
    // Under the crowd, not at a fixed height: what lies above the crowd on screen is the
    // track ahead with the gates the player steers for. The lowest point of the crowd on
    // screen is its outer ring on the camera's side.
    Vector3 towardCamera = camera->GetTransform().Forward();
    towardCamera.y = 0;
    towardCamera = -Vec3::Normalized(towardCamera);
    Vector3 nearEdge = position + towardCamera * (GeneratePos::RingRadius(Wave) + StickmanReach);
    float halfLabel = LabelHalfHeight(*label);
    float y = CanvasOffset(*camera, nearEdge, size).y - LabelGap - halfLabel;
    y = std::max(y, -size.y / 2 + halfLabel + LabelGap);  // a crowd reaching the screen's foot
    label->GetTransform().SetLocalPosition(Vector3(x, y, 0));
}

Vector2 UIManger::CanvasOffset(const Camera& camera, Vector3 position, Vector2 canvasSize) {
    Vector3 onScreen = camera.WorldToScreenPoint(position);
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    Vector2 s(onScreen.x, onScreen.y);
    s -= screen / 2.0f;
    s /= screen;
    return s * canvasSize;
}

float UIManger::LabelHalfHeight(const GameObject& label) {
    const auto* rect = label.GetComponent<RectTransform>();
    return rect ? rect->Size().y / 2 : 0;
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
