/*
 * Shows the plan's last screenshot with a way back and a way to share it. Show checks for the
 * picture first, so a refused call leaves the store, the buttons and both callbacks untouched. The
 * button handlers hold a Ref to the panel and copies of the callbacks, so a callback can still run
 * after the panel is gone.
 */
#include "ads/CaptureScreens.h"

#include "ads/PanelButtons.h"
#include "ads/PlanManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"
#include "ui/TextureView.h"

REGISTER_COMPONENT(CaptureScreens);

void CaptureScreens::Show(Action action, Action close) {
    PlanManager* plan = PlanManager::Instance();
    if (!plan || !plan->screenShot) {
        Log::Info("111");
        return;
    }
    if (Store* store = Store::Current(); store && !GetCaputreOnce()) store->SetInt(StoreKey, 1);
    GetGameObject().SetActive(true);
    if (TextureView* view = _PictureView.Get()) view->SetTexture(plan->screenShot);
    Ref<CaptureScreens> self = this;
    PanelButtons::Bind(_ButtonBack, [self, close] {
        if (CaptureScreens* panel = self.Get()) panel->GetGameObject().SetActive(false);
        if (close) close();
    });
    // The plan is looked up again at the press, since it may have gone since Show.
    PanelButtons::Bind(_ButtonVideo, [self, action] {
        PlanManager* plan = PlanManager::Instance();
        if (!plan) return;
        plan->ShareVideo([self, action] {
            if (CaptureScreens* panel = self.Get()) panel->GetGameObject().SetActive(false);
            if (action) action();
        });
    });
}

// No store, a missing key or a value other than 1 all read as not yet shown.
bool CaptureScreens::GetCaputreOnce() const {
    const Store* store = Store::Current();
    return store && store->HasKey(StoreKey) && store->GetInt(StoreKey) == 1;
}

void CaptureScreens::Describe(FieldVisitor& v) {
    v("_ButtonBack", _ButtonBack);
    v("_ButtonVideo", _ButtonVideo);
    v("_PictureView", _PictureView);
}
