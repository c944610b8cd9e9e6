/*
 * Links the gameplay recorder to the record button and the badge. Start hides the button where
 * recording is unsupported and subscribes to the recorder's two events, whose handlers keep the
 * static flag. The badge is switched on only in Start, from the flag an earlier scene may have
 * left, and goes off when the recording is opened.
 */
#include "ui/ClipwellManger.h"

#include "engine/GameplayRecorder.h"

void ClipwellManger::Awake() {
    mInstance = this;
}

void ClipwellManger::OnDestroy() {
    // If a newer instance has already registered itself, the old one must not clear its pointer.
    if (mInstance == this) mInstance = nullptr;
}

// The service's events hold this component by handle, so they end with it.
void ClipwellManger::Start() {
    if (recordBtn) recordBtn->gameObject()->SetActive(engine::GameplayRecorder::IsSupported());
    engine::GameplayRecorder::RecordingStarted().Add(this, &ClipwellManger::RecordingStarted);
    engine::GameplayRecorder::RecordingStopped().Add(this, &ClipwellManger::RecordingStoped);
    if (isfinish && newImg) newImg->SetActive(true);
}

void ClipwellManger::StartRecording() {
    engine::GameplayRecorder::StartRecording();
}

void ClipwellManger::StopRecording() {
    engine::GameplayRecorder::StopRecording();
    isfinish = false;
}

void ClipwellManger::RecordingStarted() {
    isfinish = false;
}

void ClipwellManger::RecordingStoped() {
    isfinish = true;
}

void ClipwellManger::OnLastRecordingBtnPressed() {
    engine::GameplayRecorder::ShowLastRecording();
    if (newImg) newImg->SetActive(false);
}
