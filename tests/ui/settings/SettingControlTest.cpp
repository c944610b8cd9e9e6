/*
 * Checks that the settings sliders, the preference store and the live look and sound values agree.
 * Open builds the panel and lets one frame run, and a second Open in the same test replaces it, so
 * the new sliders can get their values only from what was stored. Slider changes are expected to
 * reach the pad, the listener and the store without a frame in between.
 */
#include "content/UiBuild.h"
#include "content/scenes/Settings.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/TouchPad.h"
#include "tests/support/EngineTest.h"
#include "ui/SettingControl.h"

namespace {

// A settings panel with a look pad, shown at once; "restarting" builds it anew from the store.
class SettingControlTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Open();
    }

    void Open() {
        if (canvas) {
            engine::Object::DestroyImmediate(canvas);
            // The volume is global and survives the canvas. Putting it back to 1 means that a
            // stored volume found later was applied by the new panel and is not left over from the
            // old one.
            engine::AudioListener::SetVolume(1.0f);
        }
        engine().BeginBuild();
        canvas = content::ui::MakeCanvas("Canvas-setting", 0);
        pad = content::ui::MakeImage(canvas, "LookPad", {}, {1, 1, 1, 0})
                  ->gameObject()
                  ->AddComponent<engine::TouchPad>();
        panel = content::ui::MakeNode(canvas, "SettingNode", {{0.5f, 0.5f}, {0, 0}, {600, 420}});
        content::BuildSettingControl(panel, pad);
        engine().EndBuild();
        Step(1);
        control = panel->GetComponent<SettingControl>();
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    engine::TouchPad* pad = nullptr;
    SettingControl* control = nullptr;
};

TEST_F(SettingControlTest, FirstRunShowsTheDefaults) {
    ASSERT_EQ(SettingControl::mInstance, control);
    // The rotation slider holds a fraction of 15, while the pad gets the product: 8 / 15 on the
    // slider is a speed of 8.
    EXPECT_FLOAT_EQ(control->slider_roatation->value(), 8.0f / 15.0f);
    EXPECT_FLOAT_EQ(pad->horizontalSpeed, 8.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FLOAT_EQ(control->slider_sound->value(), 1.0f);
    EXPECT_FLOAT_EQ(control->slider_androidDpi->value(), 0.5f);
    EXPECT_EQ(control->mTAndroidDpi->text, "0.5");
    // Opening the panel writes nothing.
    EXPECT_FALSE(engine::Prefs::HasKey("RotateFactor"));
    EXPECT_FALSE(engine::Prefs::HasKey("SoundFactor"));
}

TEST_F(SettingControlTest, EachSliderRoundTripsThroughTheStore) {
    // Full travel stores 15, not 1, since the scaled speed is what is saved. The sound and dpi
    // sliders save their value as it is.
    control->slider_roatation->SetValue(1.0f);
    control->slider_sound->SetValue(0.0f);
    control->slider_androidDpi->SetValue(0.25f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("RotateFactor"), 15.0f);
    EXPECT_FLOAT_EQ(pad->horizontalSpeed, 15.0f);
    EXPECT_FLOAT_EQ(pad->verticalSpeed, 1.0f) << "the vertical look speed is not a setting";
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f) << "silence at once";
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AndroidDpi"), 0.25f);
    EXPECT_EQ(control->mTAndroidDpi->text, "0.25");

    Open();
    EXPECT_FLOAT_EQ(control->slider_roatation->value(), 1.0f);
    EXPECT_FLOAT_EQ(pad->horizontalSpeed, 15.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FLOAT_EQ(control->slider_sound->value(), 0.0f);
    EXPECT_FLOAT_EQ(control->slider_androidDpi->value(), 0.25f);
}

TEST_F(SettingControlTest, StoredVolumeHoldsBeforeAnyPanelOpens) {
    engine::Prefs::SetFloat("SoundFactor", 0.3f);
    // SetUp has already opened a panel, so the volume is set back to 1 to show that the next build
    // brings in 0.3.
    engine::AudioListener::SetVolume(1.0f);
    engine().BeginBuild();
    auto* hidden = content::ui::MakeNode(canvas, "HiddenPanel", {});
    hidden->SetActive(false);
    // The panel is inactive, has no pad, and no frame runs before the check, so the volume has to
    // be applied during the build.
    content::BuildSettingControl(hidden, nullptr);
    engine().EndBuild();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.3f);
}

}  // namespace
