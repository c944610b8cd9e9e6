#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The pause menu: save, settings, leave without saving, save and leave.
class UIMenuDirector : public engine::Behaviour {
public:
    static inline UIMenuDirector* mInstance = nullptr;

    engine::Ref<engine::GameObject> menuNodeObj;
    engine::Ref<engine::GameObject> settingObj;

    void Awake() override;
    void OnDestroy() override;

    void OnSaveBtnPressed();
    void OnSettingBtnPressed();
    void OnExitBtnPressed();
    void OnBtnPressed_SaveAndExit();
    void Exit_UIEdge();

    // Leaves the play scene for the start menu without saving.
    static void WaitToExit();
    // The save behind the short loading overlay.
    static void SaveThroughOverlay();
    // Saves at once and leaves; a save that fails keeps the player in the game with a tip.
    static void SaveAndExit();
};
