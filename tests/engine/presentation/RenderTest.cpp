/*
 * Checks camera projection, image effect passes, materials, particle time and the global render
 * settings by their recorded state, not by pixels. Camera tests compare points sent from world to
 * screen and back, and read the passes of the last frame after a Step. Material tests rely on a
 * renderer making its own copy on first access. Clock and settings are global, so the tests that
 * change them put them back or reset the engine.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class RenderTest : public testsupport::EngineTest {};

// Every instance has a material of its own, so a recorded pass can be traced to its effect by
// comparing pointers.
class TintEffect : public ImageEffect {
public:
    std::shared_ptr<Material> mat = std::make_shared<Material>(std::make_shared<Shader>("Tint"));
    void OnRenderImage(const RenderTexture& src, RenderTexture& dst) override {
        Graphics::Blit(src, dst, mat);
    }
};

TEST_F(RenderTest, WorldToScreenAndScreenRayAgree) {
    // One wide and one tall screen, so that a mix-up of width and height or a wrong aspect ratio
    // would show.
    for (auto size : {std::pair{1136, 640}, std::pair{800, 1280}}) {
        Screen::SetSize(size.first, size.second);
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({3, 2, -5});
        go->transform()->SetEulerAngles({15, 40, 0});
        auto* cam = go->AddComponent<Camera>();
        cam->fieldOfView = 50;
        // The main camera is looked up by the tag set above.
        ASSERT_EQ(Camera::main(), cam);

        // A point straight ahead must land in the middle of the screen whatever the field of view.
        // The z of a screen point is its depth, here the 10 units walked along the view direction.
        Vector3 centre =
            cam->WorldToScreenPoint(go->transform()->position() + go->transform()->forward() * 10.0f);
        EXPECT_NEAR(centre.x, size.first / 2.0f, 1e-2);
        EXPECT_NEAR(centre.y, size.second / 2.0f, 1e-2);
        EXPECT_NEAR(centre.z, 10.0f, 1e-3);

        for (Vector3 screen : {Vector3(0, 0, 0), Vector3(100, 500, 0), Vector3(size.first, size.second, 0)}) {
            // A ray through a pixel stays on that pixel at any distance in front of the camera, so
            // a point 25 units along it must project back to where it began. Two opposite corners
            // and a point off the centre are tried.
            Ray ray = cam->ScreenPointToRay(screen);
            Vector3 back = cam->WorldToScreenPoint(ray.GetPoint(25.0f));
            EXPECT_NEAR(back.x, screen.x, 1e-2);
            EXPECT_NEAR(back.y, screen.y, 1e-2);
            EXPECT_GT(back.z, 0.0f);
        }
        // Behind the camera the depth is negative.
        EXPECT_LT(cam->WorldToScreenPoint(go->transform()->position() - go->transform()->forward()).z, 0.0f);
        // The camera goes at once, so the next round finds its own new one as the main camera.
        Object::DestroyImmediate(go);
    }
}

TEST_F(RenderTest, EnabledImageEffectsRunInOrderEveryFrame) {
    auto* go = GameObject::Create("Main Camera");
    auto* cam = go->AddComponent<Camera>();
    auto* first = go->AddComponent<TintEffect>();
    auto* second = go->AddComponent<TintEffect>();
    Step();
    // The effects run in the order they were added. The list holds the last frame alone: it has
    // two entries here and one after the first effect is disabled.
    ASSERT_EQ(cam->lastFrame().passes.size(), 2u);
    EXPECT_EQ(cam->lastFrame().passes[0], first->mat);
    EXPECT_EQ(cam->lastFrame().passes[1], second->mat);

    first->SetEnabled(false);
    Step();
    ASSERT_EQ(cam->lastFrame().passes.size(), 1u);
    EXPECT_EQ(cam->lastFrame().passes[0], second->mat);
}

TEST_F(RenderTest, PerObjectMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>();
    shared->SetColor({1, 0, 0, 1});
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SkinnedMeshRenderer>();  // a mesh renderer too
    // A lookup by the base type also finds the derived renderer.
    ASSERT_EQ(b->gameObject()->GetComponent<MeshRenderer>(), b);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call of material() gives this renderer a copy of the shared material, and later
    // calls return that copy. Changes to it must not reach the shared material, which the other
    // renderer still uses.
    a->material()->SetColor("_TintColor", {0, 1, 0, 1});
    a->material()->SetMainTextureOffset({0.5f, 0.25f});
    EXPECT_EQ(a->material(), a->material());  // copied once
    // The copy starts with the values of its original, so the red set before copying is still
    // there.
    EXPECT_EQ(a->material()->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(a->material()->GetColor("_TintColor"), Color(0, 1, 0, 1));
    EXPECT_FALSE(shared->HasProperty("_TintColor"));
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(b->sharedMaterial(), shared);
}

TEST_F(RenderTest, ParticlesSimulatedForwardIgnoreTheGameClock) {
    auto* root = GameObject::Create("Rain");
    auto* ps = root->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("Splash");
    child->transform()->SetParent(root->transform());
    auto* childPs = child->AddComponent<ParticleSystem>();
    childPs->loop = false;
    // The child emits for 1 s and its particles live 0.5 s more, so it is finished at 1.5 s.
    childPs->duration = 1.0f;
    childPs->startLifetime = 0.5f;
    EXPECT_TRUE(ps->isPlaying());  // plays on awake

    Time::timeScale = 0.0f;
    Step(10);
    // Ten frames at time scale 0 add nothing. From here on, time moves only through Simulate.
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    // The second argument takes the children along and the third starts over from zero. Without a
    // restart the two halves add up to 1.0 for parent and child.
    ps->Simulate(0.5f, true, false);
    ps->Simulate(0.5f, true, false);
    EXPECT_FLOAT_EQ(ps->time(), 1.0f);
    EXPECT_FLOAT_EQ(childPs->time(), 1.0f);
    // After Simulate the system is held where it is, and does not go on playing by itself.
    EXPECT_TRUE(ps->isPaused());
    ps->Simulate(0.5f, true, false);  // the child's last particles die
    EXPECT_TRUE(childPs->isStopped());
    ps->Simulate(0.25f, false, true);  // restart: from zero
    // Without the restart the time would be 1.5 + 0.25 = 1.75.
    EXPECT_FLOAT_EQ(ps->time(), 0.25f);
    Time::timeScale = 1.0f;

    ps->Play();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
}

// These settings are static and would carry over into later scenes. All three are moved off their
// defaults first, so the reset is seen to act on each.
TEST_F(RenderTest, RenderSettingsReturnToDefaultsOnReset) {
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0.2f;
    RenderSettings::skybox = std::make_shared<Material>();
    engine().Reset();
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
    EXPECT_EQ(RenderSettings::skybox, nullptr);
}

}  // namespace
