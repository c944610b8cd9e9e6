#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/LoadingEventType.h"

// The short loading overlay: covers the HUD for a few seconds while a blocking step runs, runs
// its execute hook shortly after it starts and its close hook at the end, then returns the HUD to
// its main screen.
class UIShamLoadingDirector : public engine::Behaviour {
public:
    using Delegate_loading = engine::Event<>;

    static inline UIShamLoadingDirector* mInstance = nullptr;

    engine::Ref<engine::GameObject> shamLoadingCanvas;
    engine::Ref<engine::GameObject> startPanelObj;
    float delayTime_excute = 0.3f;
    float delayTime_destroy = 5.0f;
    Delegate_loading custom_event_excute;
    Delegate_loading custom_event_destroy;
    LoadingEventType curloadingEventType = LoadingEventType::none;
    // The hooks of a save run only while this is set.
    bool IsSave = false;
    bool is_sleep = true;
    bool during_excute = false;
    bool during_destroy = false;
    float t_colck = 0.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Starts a run; callers then set its purpose and add their handler.
    // Filled in later: the loading tip.
    void Active();
    void DelayToExcute();
    void DelayToDestroy();
};
