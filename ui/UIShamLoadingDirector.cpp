#include "ui/UIShamLoadingDirector.h"

#include "data/GameSaveDirector.h"
#include "data/LanguageSeting.h"
#include "engine/Time.h"
#include "ui/LoadingDirector.h"
#include "ui/UIGameDirector.h"
#include "ui/UIGameTags.h"
#include "ui/UITextIds.h"
#include "world/UIRefreshDirector.h"

namespace {

bool Refreshing() {
    return UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh;
}

}  // namespace

void UIShamLoadingDirector::Awake() {
    mInstance = this;
    if (signT) signT->text.clear();
}

void UIShamLoadingDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// The run at the scene's start stays hidden behind the start panel and only brings the HUD to
// its main screen.
void UIShamLoadingDirector::Start() {
    if (startPanelObj) startPanelObj->SetActive(true);
    custom_event_destroy.Add(this, &UIShamLoadingDirector::ShowMainView);
    Active();
    curloadingEventType = LoadingEventType::none;
}

void UIShamLoadingDirector::ShowMainView() {
    if (auto* hud = UIGameDirector::mInstance) hud->ToMainView();
}

// While a world refresh runs the canvas keeps its state: the refresh's own panel covers the world.
void UIShamLoadingDirector::Active() {
    if (startPanelObj && startPanelObj->activeInHierarchy()) {
        if (shamLoadingCanvas) shamLoadingCanvas->SetActive(false);
    } else if (!Refreshing()) {
        if (shamLoadingCanvas) shamLoadingCanvas->SetActive(true);
        if (tipsT) tipsT->text = UIGameTags::GetTips();
    }
    is_sleep = false;
    during_excute = true;
    during_destroy = true;
    t_colck = 0.0f;
    if (auto* hud = UIGameDirector::mInstance) hud->curUIModle = UIModle::other;
}

// A hook may start the next run, so each step is marked done before it runs.
void UIShamLoadingDirector::Update() {
    if (is_sleep || !(during_excute || during_destroy)) return;
    const float dt = engine::Time::deltaTime;
    t_colck += dt;
    t_text += dt;
    LoadingDirector::RunDots(t_text, t_flag, loadingT.get());
    if (t_colck > delayTime_excute && during_excute) {
        during_excute = false;
        DelayToExcute();
    }
    if (t_colck > delayTime_destroy && during_destroy) {
        during_destroy = false;
        DelayToDestroy();
        t_colck = 0.0f;
        t_text = 0.0f;
    }
}

// A refresh renews the world whatever a pending save prompt left in IsSave; the flag gates only
// the save hooks. Each run takes its own handler out, so the next run does not repeat it.
void UIShamLoadingDirector::DelayToExcute() {
    const bool refresh = curloadingEventType == LoadingEventType::refresh;
    if (!custom_event_excute.Empty() && (IsSave || refresh)) custom_event_excute.Raise();
    if (refresh && UIRefreshDirector::mInstance)
        custom_event_excute.Remove(UIRefreshDirector::mInstance, &UIRefreshDirector::WaitForSeconds);
    if (curloadingEventType == LoadingEventType::svae)
        if (auto* save = GameSaveDirector::mInstance)
            custom_event_excute.Remove(save, &GameSaveDirector::SaveFromOverlay);
}

// The world's pause ends with the overlay, whatever run took the refresh's place meanwhile. A save
// that did not go through says so on the main screen the overlay returns to.
void UIShamLoadingDirector::DelayToDestroy() {
    if (UIRefreshDirector::mInstance) UIRefreshDirector::mInstance->is_refresh = false;
    const bool wasSave = curloadingEventType == LoadingEventType::svae && IsSave;
    if (!custom_event_destroy.Empty() && IsSave) {
        custom_event_destroy.Raise();
        IsSave = false;
    }
    if (shamLoadingCanvas) shamLoadingCanvas->SetActive(false);
    is_sleep = true;
    curloadingEventType = LoadingEventType::none;
    ShowMainView();
    auto* save = GameSaveDirector::mInstance;
    auto* hud = UIGameDirector::mInstance;
    if (!wasSave || !save || !hud) return;
    if (save->lastResult == GameSaveDirector::Result::failed)
        hud->ActiveTipInGame(LanguageSeting::GetString(UITextIds::kSaveFailed));
    else if (save->lastResult == GameSaveDirector::Result::skipped)
        hud->ActiveTipInGame(LanguageSeting::GetString(UITextIds::kSaveSkipped));
}
