#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

// The record button: starts and stops a gameplay recording and shows the recording indicator.
class UIRecordDirector : public engine::Behaviour {
public:
    static inline UIRecordDirector* mInstance = nullptr;

    engine::Ref<engine::Button> recordBtn;
    engine::Ref<engine::GameObject> recordingImg;
    bool isrecording = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnRecordingBtnPressed();
    void StartRecoding();
    void StopRecoding();
};
