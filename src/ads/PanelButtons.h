#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "ads/PlanManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// What the reward panels do to their buttons, in one place: a binding replaces what the
// button did before (a panel opened twice must not pay twice), and every press plays the
// plan's click sound first.
//
//   PanelButtons::Bind(_ButtonBack, [self] { if (auto* p = self.Get()) p->Close(); });
//   PanelButtons::SetActive(_ButtonNext, false);
struct PanelButtons {
    static void Sound() {
        if (PlanManager* plan = PlanManager::Instance()) plan->ClikButtonSound();
    }
    static void Bind(const Ref<Button>& button, std::function<void()> press) {
        Button* live = button.Get();
        if (!live) return;
        live->onClick.RemoveAllListeners();
        live->onClick.AddListener([press = std::move(press)] {
            Sound();
            press();
        });
    }
    static void SetActive(const Ref<Button>& button, bool active) {
        if (Button* live = button.Get()) live->GetGameObject().SetActive(active);
    }
    static void SetActive(const Ref<GameObject>& object, bool active) {
        if (GameObject* live = object.Get()) live->SetActive(active);
    }
    static void SetInteractable(const Ref<Button>& button, bool interactable) {
        if (Button* live = button.Get()) live->interactable = interactable;
    }
    static bool Shown(const Ref<Button>& button) { return button && button->GetGameObject().ActiveSelf(); }
    // For each place from the first, an exchange with one drawn from it to the last.
    template <typename T>
    static void Shuffle(std::vector<T>& items) {
        Random& random = Engine::Current().GetRandom();
        for (int i = 0; i < int(items.size()); ++i)
            std::swap(items[size_t(i)], items[size_t(random.Range(i, int(items.size())))]);
    }
};
