#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchPad.h"

// A settings panel: look sensitivity, volume and the density value, kept in the key-value store
// under plain keys and written whenever a slider moves.
class SettingControl : public engine::Behaviour {
public:
    static inline SettingControl* mInstance = nullptr;

    static constexpr const char* kRotateFactor = "RotateFactor";
    static constexpr const char* kSoundFactor = "SoundFactor";
    static constexpr const char* kAndroidDpi = "AndroidDpi";
    static constexpr float kRotateDefault = 8.0f;
    static constexpr float kSoundDefault = 1.0f;
    static constexpr float kAndroidDpiDefault = 0.5f;
    // The look slider shows the sensitivity divided by this.
    static constexpr float kRotateScale = 15.0f;

    engine::Ref<engine::TouchPad> touchPad;  // optional
    engine::Ref<engine::Slider> slider_sound;
    engine::Ref<engine::Slider> slider_roatation;
    engine::Ref<engine::Slider> slider_androidDpi;  // optional
    engine::Ref<engine::Text> mTAndroidDpi;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Set();
    void SliderChange_Sound(engine::Slider& slider);
    void SliderChange_RoationSensitive(engine::Slider& slider);
    void SliderChange_AndroidDpi(engine::Slider& slider);

    // The stored volume on the listener; a scene runs it as it starts, before any panel is opened.
    static void ApplyStoredVolume();

private:
    void ShowAndroidDpi(float value);
};
