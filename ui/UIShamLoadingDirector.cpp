#include "ui/UIShamLoadingDirector.h"

#include "data/GameSaveDirector.h"
#include "data/LanguageSeting.h"
#include "engine/Time.h"
#include "ui/LoadingDirector.h"
#include "ui/UIGameDirector.h"
#include "ui/UIGameTags.h"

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

// Filled in later: while a world refresh runs the canvas keeps its state.
void UIShamLoadingDirector::Active() {
    if (shamLoadingCanvas)
        shamLoadingCanvas->SetActive(!(startPanelObj && startPanelObj->activeInHierarchy()));
    is_sleep = false;
    if (tipsT) tipsT->text = UIGameTags::GetTips();
    during_excute = true;
    during_destroy = true;
    t_colck = 0.0f;
    if (auto* hud = UIGameDirector::mInstance) hud->curUIModle = UIModle::other;
}

void UIShamLoadingDirector::Update() {
    if (is_sleep || !(during_excute || during_destroy)) return;
    const float dt = engine::Time::deltaTime;
    t_colck += dt;
    t_text += dt;
    LoadingDirector::RunDots(t_text, t_flag, loadingT.get());
    if (t_colck > delayTime_excute && during_excute) {
        DelayToExcute();
        during_excute = false;
    }
    if (t_colck > delayTime_destroy && during_destroy) {
        DelayToDestroy();
        during_destroy = false;
        t_colck = 0.0f;
        t_text = 0.0f;
    }
}

void UIShamLoadingDirector::DelayToExcute() {
    if (!custom_event_excute.Empty() && IsSave) custom_event_excute.Raise();
    // Filled in later: a refresh run takes the refresh director's step out of the hook.
    if (curloadingEventType == LoadingEventType::svae)
        if (auto* save = GameSaveDirector::mInstance)
            custom_event_excute.Remove(save, &GameSaveDirector::SaveDataAfterSeconds);
}

// A save that did not go through says so on the main screen the overlay returns to.
void UIShamLoadingDirector::DelayToDestroy() {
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
        hud->ActiveTipInGame(LanguageSeting::GetString(20123));
    else if (save->lastResult == GameSaveDirector::Result::skipped)
        hud->ActiveTipInGame(LanguageSeting::GetString(20124));
}
