/*
 * Fills a panel with the ads bridge's version string and, after a delay, wires its buttons to
 * close it or to put a test panel in its place. Start schedules OnInit by name, so clicks do
 * nothing until that has run; both click paths end by destroying the panel.
 */
#include "ui/AboutCo.h"

#include "ads/DunmarAdsManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Instantiate.h"

REGISTER_COMPONENT(AboutCo);

void AboutCo::Start() {
    Invoke("OnInit", ArmSeconds);
    DunmarAdsManager* bridge = DunmarAdsManager::Instance();
    // Without a bridge the label is emptied, so a template's placeholder is not shown.
    if (Text* label = _verText.Get()) label->text = bridge ? bridge->sdkVer : std::string();
}

void AboutCo::OnInit() {
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener([this] { onClickBtn(); });
    if (Button* button = _testButton.Get()) button->onClick.AddListener([this] { OnOpenTest(); });
}

void AboutCo::onClickBtn() {
    Destroy(GetGameObject());
}

void AboutCo::OnOpenTest() {
    if (GameObject* panel = Instantiate(testPanel, GetTransform().Parent())) panel->SetActive(true);
    Destroy(GetGameObject());
}

void AboutCo::Describe(FieldVisitor& v) {
    v("_verText", _verText);
    v("_testButton", _testButton);
    v("testPanel", testPanel);
}

void AboutCo::DescribeMethods(MethodTable& table) {
    table.Add("OnInit", &AboutCo::OnInit);
    table.Add("onClickBtn", &AboutCo::onClickBtn);
    table.Add("OnOpenTest", &AboutCo::OnOpenTest);
}
