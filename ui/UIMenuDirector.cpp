/*
 * Turns the pause menu's buttons into saving, leaving or opening the settings. A plain save runs
 * behind the loading overlay, while save-and-leave calls the save directly and acts on its result.
 * Both ask for a name first when the game is new and a HUD exists.
 */
#include "ui/UIMenuDirector.h"

#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "ui/LoadingDirector.h"
#include "ui/UIGameDirector.h"
#include "ui/UIShamLoadingDirector.h"
#include "ui/UITextIds.h"

void UIMenuDirector::Awake() {
    mInstance = this;
}

void UIMenuDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UIMenuDirector::WaitToExit() {
    LoadingDirector::LoadThrough("Start");
}

void UIMenuDirector::SaveThroughOverlay() {
    auto* overlay = UIShamLoadingDirector::mInstance;
    auto* save = GameSaveDirector::mInstance;
    if (!overlay || !save) {
        engine::Log::Error("UIMenuDirector: no overlay or save sequence in this scene; nothing saved");
        if (auto* hud = UIGameDirector::mInstance)
            hud->TipsGeneralText(LanguageSeting::GetString(UITextIds::kSaveFailed));
        return;
    }
    // Active restarts the overlay's clock, and the handler added below is still in time, since the
    // execute hook waits until that clock passes 0.3 s. The svae type makes the overlay take the
    // handler out after the run, so a later run does not save again.
    overlay->Active();
    overlay->curloadingEventType = LoadingEventType::svae;
    overlay->custom_event_excute.Add(save, &GameSaveDirector::SaveFromOverlay);
}

void UIMenuDirector::SaveAndExit() {
    auto* save = GameSaveDirector::mInstance;
    auto* hud = UIGameDirector::mInstance;
    if (save) save->SaveDataAfterSeconds();
    // lastResult is read straight after the call, so the save must have finished by the time it
    // returns.
    if (!save || save->lastResult == GameSaveDirector::Result::failed) {
        if (hud) {
            hud->ToMainView();
            hud->TipsGeneralText(LanguageSeting::GetString(UITextIds::kSaveFailed));
        }
        return;
    }
    // A skipped save still leaves the scene; a failed or absent one has already returned above.
    if (save->lastResult == GameSaveDirector::Result::skipped)
        engine::Log::Warning("UIMenuDirector: leaving without a save; this game's save is not written");
    WaitToExit();
}

void UIMenuDirector::OnSaveBtnPressed() {
    // The overlay raises the save hook only while IsSave is set.
    if (auto* overlay = UIShamLoadingDirector::mInstance) overlay->IsSave = true;
    auto* hud = UIGameDirector::mInstance;
    if (hud) hud->ToEmptyView();
    if (GameDataKit::CheckIfNewGame() && hud) {
        hud->TipsGeneralInputField(LanguageSeting::GetString(UITextIds::kNameTheGameFile),
                                   TipsType::gamesave);
        return;
    }
    SaveThroughOverlay();
}

void UIMenuDirector::OnSettingBtnPressed() {
    if (menuNodeObj) menuNodeObj->SetActive(false);
    if (settingObj) settingObj->SetActive(true);
}

void UIMenuDirector::OnExitBtnPressed() {
    if (auto* hud = UIGameDirector::mInstance)
        hud->TipsGeneralButton(LanguageSeting::GetString(UITextIds::kExitWithoutSaving), TipsType::exit);
}

void UIMenuDirector::OnBtnPressed_SaveAndExit() {
    if (auto* overlay = UIShamLoadingDirector::mInstance) overlay->IsSave = true;
    auto* hud = UIGameDirector::mInstance;
    if (GameDataKit::CheckIfNewGame() && hud) {
        hud->ToEmptyView();
        hud->TipsGeneralInputField(LanguageSeting::GetString(UITextIds::kNameTheGameFile), TipsType::exit);
        return;
    }
    SaveAndExit();
}

void UIMenuDirector::Exit_UIEdge() {
    if (auto* hud = UIGameDirector::mInstance) {
        hud->TipsExit();
        hud->ToMenuView();
    }
}
