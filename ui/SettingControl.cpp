/*
 * Keeps the stored settings, the sliders and the live values in step. Set reads the store and
 * fills the panel; each slider handler writes its value to the store first and then updates what
 * depends on it. Look sensitivity is stored in the touch pad's own unit and scaled only for the
 * slider.
 */
#include "ui/SettingControl.h"

#include <fmt/format.h>

#include "engine/Prefs.h"
#include "engine/audio/AudioListener.h"

void SettingControl::Awake() {
    mInstance = this;
}

void SettingControl::Start() {
    Set();
}

void SettingControl::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void SettingControl::ApplyStoredVolume() {
    engine::AudioListener::SetVolume(engine::Prefs::GetFloat(kSoundFactor, kSoundDefault));
}

// The sliders are set without raising their handlers, so showing the panel writes nothing.
void SettingControl::Set() {
    // Must run before the sound slider is set, since that slider copies the listener's volume.
    ApplyStoredVolume();
    if (slider_sound) slider_sound->SetValueWithoutNotify(engine::AudioListener::volume());
    const float rotate = engine::Prefs::GetFloat(kRotateFactor, kRotateDefault);
    // The default of 8 puts the slider at about 0.53, while the touch pad below gets the full 8.
    if (slider_roatation) slider_roatation->SetValueWithoutNotify(rotate / kRotateScale);
    if (slider_androidDpi) {
        slider_androidDpi->SetValueWithoutNotify(engine::Prefs::GetFloat(kAndroidDpi, kAndroidDpiDefault));
        // Reads the value back from the slider, so the label agrees with what the slider holds.
        ShowAndroidDpi(slider_androidDpi->value());
    }
    if (touchPad) touchPad->horizontalSpeed = rotate;
}

void SettingControl::SliderChange_Sound(engine::Slider& slider) {
    engine::Prefs::SetFloat(kSoundFactor, slider.value());
    ApplyStoredVolume();
}

void SettingControl::SliderChange_RoationSensitive(engine::Slider& slider) {
    // The reverse of the division in Set: a slider at 0.6 stores 9.
    engine::Prefs::SetFloat(kRotateFactor, slider.value() * kRotateScale);
    if (touchPad) touchPad->horizontalSpeed = engine::Prefs::GetFloat(kRotateFactor, kRotateDefault);
}

void SettingControl::SliderChange_AndroidDpi(engine::Slider& slider) {
    engine::Prefs::SetFloat(kAndroidDpi, slider.value());
    ShowAndroidDpi(slider.value());
}

void SettingControl::ShowAndroidDpi(float value) {
    // Seven significant digits without trailing zeros: 0.5 shows as "0.5", and a float 0.3 as
    // "0.3".
    if (mTAndroidDpi) mTAndroidDpi->text = fmt::format("{:.7g}", value);
}
