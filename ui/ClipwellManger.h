#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

// The replay of the last gameplay recording, with a badge for a recording not yet watched; the
// record button starts and stops recordings through it.
class ClipwellManger : public engine::Behaviour {
public:
    static inline ClipwellManger* mInstance = nullptr;
    // A recording finished since the last stop was asked for; kept across scenes.
    static inline bool isfinish = false;

    engine::Ref<engine::Button> recordBtn;
    engine::Ref<engine::GameObject> newImg;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void StartRecording();
    static void StopRecording();
    void RecordingStarted();
    void RecordingStoped();
    void OnLastRecordingBtnPressed();
};
