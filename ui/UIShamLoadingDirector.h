#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/LoadingEventType.h"

// A short loading overlay over the HUD: runs its execute hook 0.3 s after it starts and its close
// hook at 5 s, then brings the HUD back to its main screen. Every close ends a world refresh's pause.
class UIShamLoadingDirector : public engine::Behaviour {
public:
    using Delegate_loading = engine::Event<>;

    static inline UIShamLoadingDirector* mInstance = nullptr;

    engine::Ref<engine::Text> tipsT;
    engine::Ref<engine::Text> loadingT;
    engine::Ref<engine::Text> signT;
    engine::Ref<engine::GameObject> shamLoadingCanvas;
    engine::Ref<engine::GameObject> startPanelObj;
    float delayTime_excute = 0.3f;
    float delayTime_destroy = 5.0f;
    Delegate_loading custom_event_excute;
    Delegate_loading custom_event_destroy;
    LoadingEventType curloadingEventType = LoadingEventType::none;
    // The hooks of a save run only while this is set; a refresh run raises its hook whatever it holds.
    bool IsSave = false;
    bool is_sleep = true;
    bool during_excute = false;
    bool during_destroy = false;
    float t_colck = 0.0f;
    float t_text = 0.0f;
    float t_flag = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Active();
    void DelayToExcute();
    void DelayToDestroy();

private:
    void ShowMainView();
};
