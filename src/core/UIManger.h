#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The UI registry on the canvas: one reference per screen so any code can show or hide a
// screen without searching, and the crowd-size label that floats under the crowd.
//
//   UIManger::Instance()->FailPanel->SetActive(true);
class UIManger : public Behaviour {
public:
    bool IsSkin = false;  // the skin screen is open
    Ref<GameObject> MainPanel;
    Ref<GameObject> SetPanel;
    Ref<GameObject> SkinPanel;
    Ref<GameObject> WinPanel;
    Ref<GameObject> FailPanel;
    Ref<GameObject> BattlePanel;
    Ref<GameObject> Exhibition;
    Ref<GameObject> PeopleNumber;
    Ref<GameObject> LoadPanel;
    Ref<Text> People;
    Ref<RectTransform> canvasRect;
    Ref<Camera> mainCamera;

    static UIManger* Instance();

    // Places the crowd-size label on screen under the crowd around `position` (world, the
    // leader): across where the leader is, down just below the crowd's `Wave` rings on the
    // camera's side, and never off the canvas's foot.
    void WorldToUgui(Vector3 position, int Wave);

    // The names of the screen fields whose objects are showing, in field order.
    std::vector<std::string> ActivePanels();

    void Describe(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Canvas units between the crowd's lowest point on screen and the label.
    static constexpr float LabelGap = 20;
    // How far a stickman stands out from its slot, in world units.
    static constexpr float StickmanReach = 0.4f;

private:
    // Where `position` shows, in canvas units from the canvas centre.
    static Vector2 CanvasOffset(const Camera& camera, Vector3 position, Vector2 canvasSize);
    static float LabelHalfHeight(const GameObject& label);

    static inline Ref<UIManger> _instance;
};
