#include "ui/UIShamLoadingDirector.h"

#include "engine/Time.h"
#include "ui/UIGameDirector.h"
#include "world/UIRefreshDirector.h"

namespace {

bool Refreshing() {
    return UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh;
}

}  // namespace

void UIShamLoadingDirector::Awake() {
    mInstance = this;
}

void UIShamLoadingDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UIShamLoadingDirector::Active() {
    if (startPanelObj && startPanelObj->activeInHierarchy()) {
        if (shamLoadingCanvas) shamLoadingCanvas->SetActive(false);
    } else if (!Refreshing()) {
        if (shamLoadingCanvas) shamLoadingCanvas->SetActive(true);
    }
    is_sleep = false;
    during_excute = true;
    during_destroy = true;
    t_colck = 0.0f;
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->curUIModle = UIModle::other;
}

// Filled in later: the row of dots.
void UIShamLoadingDirector::Update() {
    if (is_sleep || (!during_excute && !during_destroy)) return;
    t_colck += engine::Time::deltaTime;
    if (t_colck > delayTime_excute && during_excute) {
        during_excute = false;
        DelayToExcute();
    }
    if (t_colck > delayTime_destroy && during_destroy) {
        during_destroy = false;
        DelayToDestroy();
        t_colck = 0.0f;
    }
}

// A refresh renews the world whatever a pending save prompt left in IsSave; the flag gates only
// the save hooks.
void UIShamLoadingDirector::DelayToExcute() {
    const bool refresh = curloadingEventType == LoadingEventType::refresh;
    if (!custom_event_excute.Empty() && (IsSave || refresh)) custom_event_excute.Raise();
    if (refresh && UIRefreshDirector::mInstance)
        custom_event_excute.Remove(UIRefreshDirector::mInstance, &UIRefreshDirector::WaitForSeconds);
    // Filled in later: a save run takes the save director's handler out.
}

// The world's pause ends with the overlay, whatever run took the refresh's place meanwhile.
void UIShamLoadingDirector::DelayToDestroy() {
    if (UIRefreshDirector::mInstance) UIRefreshDirector::mInstance->is_refresh = false;
    if (!custom_event_destroy.Empty() && IsSave) {
        custom_event_destroy.Raise();
        IsSave = false;
    }
    if (shamLoadingCanvas) shamLoadingCanvas->SetActive(false);
    is_sleep = true;
    curloadingEventType = LoadingEventType::none;
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToMainView();
}
