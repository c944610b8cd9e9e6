// The night-vision image effect on a camera.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SystemInfo.h"
#include "player/NightVisionEffect.h"
#include "tests/support/EngineTest.h"

namespace {

// Each test gets a camera tagged MainCamera with the effect on the same object, steps the engine,
// and reads the outcome from the effect's own fields and from the passes the camera recorded for
// its last frame. Shader, values and textures are set before the step, because clamping and the
// pass happen during the frame. Support for image effects is a static flag shared by all the
// tests, so one test changes it and the teardown puts it back.
class NightVisionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<engine::Camera>();
        effect = go->AddComponent<NightVisionEffect>();
    }
    void TearDown() override {
        // The flag outlives the test, so a value of false left here would switch the effect off in
        // whatever runs next.
        engine::SystemInfo::supportsImageEffects = true;
        EngineTest::TearDown();
    }

    engine::Camera* camera = nullptr;
    NightVisionEffect* effect = nullptr;
};

TEST_F(NightVisionTest, WithoutAShaderThePicturePassesUnchanged) {
    Step(2);
    EXPECT_TRUE(effect->enabled());
    EXPECT_TRUE(camera->lastFrame().passes.empty());
    EXPECT_EQ(effect->curMaterial, nullptr);
}

TEST_F(NightVisionTest, ClampsItsValuesAndHandsThemToTheShaderByName) {
    effect->nightVisionShader = std::make_shared<engine::Shader>("Hidden/NightVisionShader");
    effect->contrast = 5.0f;
    effect->brightness = -1.0f;
    effect->distortion = 3.0f;
    effect->scale = 2.5f;
    effect->scanLineTexture = std::make_shared<engine::Texture2D>("ScanLines", 8, 8);
    Step(1);
    // The limits are written back into the public fields: contrast 5 becomes 4, brightness -1
    // becomes 0 and distortion 3 becomes 1. Scale 2.5 is within its range and stays.
    EXPECT_EQ(effect->contrast, 4.0f);
    EXPECT_EQ(effect->brightness, 0.0f);
    EXPECT_EQ(effect->distortion, 1.0f);
    EXPECT_EQ(effect->scale, 2.5f);
    EXPECT_GE(effect->randomValue, -1.0f);
    EXPECT_LE(effect->randomValue, 1.0f);

    ASSERT_EQ(camera->lastFrame().passes.size(), 1u);
    const auto& m = *camera->lastFrame().passes.front();
    EXPECT_EQ(m.GetFloat("_Contrast"), 4.0f);
    EXPECT_EQ(m.GetFloat("_Scale"), 2.5f);
    // The random value is not known in advance, so the test checks its bounds and then that the
    // material got the same number.
    EXPECT_EQ(m.GetFloat("_RandomValue"), effect->randomValue);
    EXPECT_EQ(m.GetColor("_NightVisionColor"), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(m.GetTexture("_ScanLineTex"), effect->scanLineTexture);
    EXPECT_EQ(m.GetFloat("_ScanLineTileAmount"), 4.0f);
    // Pictures that are not set leave their properties alone.
    EXPECT_FALSE(m.HasProperty("_VignetteTex"));
    EXPECT_FALSE(m.HasProperty("_NoiseTex"));
    EXPECT_FALSE(m.HasProperty("_NoiseXSpeed"));
}

TEST_F(NightVisionTest, SwitchingOffDropsTheMaterial) {
    effect->nightVisionShader = std::make_shared<engine::Shader>("Hidden/NightVisionShader");
    Step(1);
    auto first = effect->curMaterial;
    ASSERT_NE(first, nullptr);
    effect->SetEnabled(false);
    // No frame runs between switching off and this check, so the material has to go at once and
    // not at the next render.
    EXPECT_EQ(effect->curMaterial, nullptr);
    Step(1);
    EXPECT_TRUE(camera->lastFrame().passes.empty());
    effect->SetEnabled(true);
    Step(1);
    ASSERT_NE(effect->curMaterial, nullptr);
    EXPECT_NE(effect->curMaterial, first);
}

TEST_F(NightVisionTest, SwitchesItselfOffWhereTheDeviceCannotShowIt) {
    for (bool devices : {false, true}) {
        auto* go = engine::GameObject::Create("Other");
        // Set before the component is added, so that it never sees the other value. The first pass
        // fails for lack of image effects, the second because the shader is built as unsupported.
        engine::SystemInfo::supportsImageEffects = devices;
        auto* other = go->AddComponent<NightVisionEffect>();
        // A device with effects but not this shader.
        if (devices)
            other->nightVisionShader = std::make_shared<engine::Shader>("Hidden/NightVisionShader", false);
        Step(1);
        EXPECT_FALSE(other->enabled()) << devices;
    }
}

}  // namespace
