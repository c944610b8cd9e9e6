// Draws small scenes in a real window (SDL's offscreen driver with Mesa) and looks at the pixels.
#include <stb_image.h>

#include <cstdlib>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Terrain.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Grayscale.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// A screenshot as tightly packed RGB rows, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    Vector3 At(int x, int y) const {  // from the top left, 0..1
        // Three bytes a pixel, row by row: in a picture 320 wide, (160, 90) starts at (90 * 320 +
        // 160) * 3 = 86880. x and y must lie inside the picture.
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
};

bool Near(const Vector3& a, const Vector3& b, float tolerance = 0.06f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.z - b.z) <= tolerance;
}

// Opens a 320 x 180 window for each test and turns an engine frame into a Picture. A test sets up
// its scene, calls Shoot and samples pixels; another call steps and draws the same scene again,
// with whatever was changed in between.
class WindowDrawTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL picks its video driver when it starts up, so this has to come before Open.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Where the window cannot be opened the test is skipped, not failed; GoogleTest still runs
        // TearDown after that.
        if (!window.Open("test", 320, 180)) GTEST_SKIP() << window.error();
    }
    void TearDown() override {
        // The window goes before the engine, in the reverse order of SetUp.
        window.Close();
        EngineTest::TearDown();
    }
    Picture Shoot() {
        // The engine frame runs before the drawing, so the picture shows the scene after its
        // components were stepped.
        Step();
        window.Draw(1.0f / 60.0f);
        auto file = (tempDir() / "shot.png").string();
        // EXPECT, because ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(window.SaveScreenshot(file));
        Picture p;
        int channels = 0;
        // The last argument asks for 3 channels whatever the file holds, to match the stride in
        // At.
        unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
        // On failure stbi_load gives null and the pixels stay empty; freeing null does nothing.
        if (data) p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
        stbi_image_free(data);
        return p;
    }
    // The camera stays at the origin without rotation and looks along +Z, so an object on that
    // axis is in the middle of the picture.
    GameObject* MakeCamera() {
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->AddComponent<engine::Camera>();
        return go;
    }
    engine::Window window;
};

TEST_F(WindowDrawTest, WorldSeenFromTheMainCameraThroughFog) {
    GameObject* camera = MakeCamera();
    auto* sun = GameObject::Create("Sun");
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    sun->transform()->SetRotation(engine::Math::Euler(50.0f, 0.0f, 0.0f));
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = {0.8f, 0.3f, 0.9f, 1.0f};
    // Thin enough to leave the box red: by the usual exponential formula, fog takes 1 - exp(-0.001
    // * 5), about 0.5 percent, at a distance of 5.
    engine::RenderSettings::fogDensity = 0.001f;
    engine::RenderSettings::fogMode = engine::FogMode::Exponential;

    auto* box = GameObject::Create("Box");
    box->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    auto* renderer = box->AddComponent<engine::MeshRenderer>();
    renderer->material()->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    auto* hidden = GameObject::Create("Hidden");
    // Nearer than the red box on the same line of sight: if it were drawn, the middle would be
    // blue.
    hidden->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    hidden->AddComponent<engine::MeshRenderer>()->material()->SetColor({0, 0, 1, 1});
    hidden->SetActive(false);

    Picture p = Shoot();
    ASSERT_EQ(p.width, 320);
    Vector3 centre = p.At(160, 90);
    EXPECT_GT(centre.x, 0.3f) << "the red box stands in the middle";
    EXPECT_LT(centre.z, 0.2f) << "the inactive blue box is not drawn";
    EXPECT_TRUE(Near(p.At(5, 5), {0.8f, 0.3f, 0.9f})) << "the fog colour is the sky";
    EXPECT_EQ(window.renderer().batch().InstanceCount(), 1u);

    // An image effect on the camera is a full-screen pass.
    camera->AddComponent<engine::Grayscale>();
    // Equal channels show that the colour is gone, and the floor of 0.05 below shows that the
    // picture is not simply black.
    Vector3 grey = Shoot().At(160, 90);
    EXPECT_NEAR(grey.x, grey.y, 0.02f);
    EXPECT_NEAR(grey.y, grey.z, 0.02f);
    EXPECT_GT(grey.x, 0.05f);
}

// A game effect that hands the picture a material with the night-vision tint.
class NightLook : public engine::ImageEffect {
public:
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
    // Copies the source to the destination through the material. The parameters are set again on
    // each call, before the Blit that hands them over.
    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) override {
        // This colour is plain white, so the green that the test looks for has to come from the
        // pass itself.
        material->SetColor("_NightVisionColor", {1, 1, 1, 1});
        material->SetFloat("_Contrast", 2.0f);
        material->SetFloat("_Brightness", 1.0f);
        material->SetFloat("_Scale", 0.8f);
        material->SetFloat("_Distortion", 0.2f);
        engine::Graphics::Blit(source, destination, material);
    }
};

TEST_F(WindowDrawTest, NightVisionPassTintsThePictureGreen) {
    GameObject* camera = MakeCamera();
    engine::RenderSettings::fog = true;
    // Grey goes in with equal channels, so a lead of green in the result is the work of the pass.
    engine::RenderSettings::fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    camera->AddComponent<NightLook>();
    Vector3 centre = Shoot().At(160, 90);
    EXPECT_GT(centre.y, 0.3f);
    EXPECT_GT(centre.y, 2.0f * centre.x);
    EXPECT_GT(centre.y, 2.0f * centre.z);
}

// Draws one picture made by code (all red) and one without pixels on the interface pass.
class TwoIcons : public engine::Behaviour {
public:
    // The test sets both before the first frame, since OnGUI hands them straight to DrawTexture.
    std::shared_ptr<engine::Texture2D> painted, named;
    void OnGUI() override {
        engine::Gui::DrawTexture({20, 20, 60, 60}, painted);
        engine::Gui::DrawTexture({200, 20, 60, 60}, named);
    }
};

// An overlay icon whose picture is made by code shows its pixels; one without pixels shows a
// panel with its name.
TEST_F(WindowDrawTest, OverlayIconsShowTheirPixels) {
    auto* icons = GameObject::Create("Icons")->AddComponent<TwoIcons>();
    icons->painted = std::make_shared<engine::Texture2D>("painted", 4, 4);
    // 4 x 4 pixels of 4 bytes, 64 in all, starting at zero; the loop then fills the first and
    // fourth byte of each pixel, red and alpha.
    icons->painted->pixels.assign(4 * 4 * 4, 0);
    for (size_t i = 0; i < icons->painted->pixels.size(); i += 4) {
        icons->painted->pixels[i] = 255;
        icons->painted->pixels[i + 3] = 255;
    }
    icons->named = std::make_shared<engine::Texture2D>("named", 4, 4);
    Picture p = Shoot();
    // Both samples are the centres of their rectangles: 20 + 60 / 2 = 50 and 200 + 60 / 2 = 230
    // across.
    EXPECT_TRUE(Near(p.At(50, 50), {1, 0, 0})) << "the painted icon";
    EXPECT_FALSE(Near(p.At(230, 50), {1, 0, 0})) << "the named one is a panel";
}

TEST_F(WindowDrawTest, InterfaceOverTheDefaultViewWithChineseText) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* bar = GameObject::Create("Bar");
    bar->transform()->SetParent(canvas->transform(), false);
    auto* rt = bar->AddComponent<engine::RectTransform>();
    // Anchors and pivot at (0, 1) pin the bar to the top left corner, so its size extends right
    // and down from there.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 1.0f};
    // On this small window that is about 113 x 28 pixels. With half of it filled the green ends
    // near x = 56, between the samples at 10 and 100.
    rt->sizeDelta = {400.0f, 100.0f};
    auto* image = bar->AddComponent<engine::Image>();
    image->color = {0.0f, 1.0f, 0.0f, 1.0f};
    image->type = engine::Image::Type::Filled;
    image->SetFillAmount(0.5f);
    auto* label = GameObject::Create("Label");
    label->transform()->SetParent(canvas->transform(), false);
    auto* lrt = label->AddComponent<engine::RectTransform>();
    lrt->sizeDelta = {600.0f, 200.0f};
    auto* text = label->AddComponent<engine::Text>();
    text->text = "<color=#ffffff>生命</color>";
    text->fontSize = 120;

    Picture p = Shoot();
    // 320 x 180 is a quarter of the reference size on each axis: the canvas scale is 0.2817.
    EXPECT_TRUE(Near(p.At(10, 10), {0, 1, 0})) << "the bar's filled half";
    EXPECT_FALSE(Near(p.At(100, 10), {0, 1, 0})) << "the bar's empty half";
    EXPECT_TRUE(Near(p.At(300, 170), {0.19f, 0.30f, 0.47f})) << "no camera: the default background";
    int white = 0;
    // Counts nearly white pixels in a patch of 100 x 60 round the middle, where the label is. Red
    // and blue are both tested, since neither the green bar nor the background comes near 0.9 in
    // both.
    for (int y = 60; y < 120; ++y)
        for (int x = 110; x < 210; ++x) white += p.At(x, y).x > 0.9f && p.At(x, y).z > 0.9f;
    EXPECT_GT(white, 100) << "the Chinese glyphs are drawn";
}

}  // namespace
