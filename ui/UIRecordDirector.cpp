/*
 * Toggles gameplay recording from one button and keeps the indicator in step; the button is shown
 * just where recording is supported.
 */
#include "ui/UIRecordDirector.h"

#include "engine/GameplayRecorder.h"
#include "ui/ClipwellManger.h"

void UIRecordDirector::Awake() {
    mInstance = this;
}

void UIRecordDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UIRecordDirector::Start() {
    if (recordBtn) recordBtn->gameObject()->SetActive(engine::GameplayRecorder::IsSupported());
    if (recordingImg) recordingImg->SetActive(false);
}

void UIRecordDirector::OnRecordingBtnPressed() {
    if (isrecording)
        StopRecoding();
    else
        StartRecoding();
    // StartRecoding and StopRecoding leave this flag alone, so calling them directly would put the
    // button's next press out of step.
    isrecording = !isrecording;
}

void UIRecordDirector::StartRecoding() {
    ClipwellManger::StartRecording();
    if (recordingImg) recordingImg->SetActive(true);
}

void UIRecordDirector::StopRecoding() {
    ClipwellManger::StopRecording();
    if (recordingImg) recordingImg->SetActive(false);
}
