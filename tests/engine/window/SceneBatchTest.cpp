/*
 * Checks what is prepared for a frame before it is drawn: the camera matrices, the sorted draw
 * lists, the sky colour and the frame time. The batch tests build a small scene of game objects,
 * collect it into a SceneBatch from a fixed view and inspect the lists, without opening a window.
 * Solid and see-through meshes land in separate lists by shape, while lines and particles become
 * loose triangles in one flat vertex list. Collect takes the scene as it stands, so the objects
 * have to be set up before it is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/physics/Terrain.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/CameraView.h"
#include "engine/window/FrameClock.h"
#include "engine/window/SceneBatch.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::SceneBatch;
using engine::Vector3;

class SceneBatchTest : public testsupport::EngineTest {
protected:
    // From the origin along +Z, 60 degrees each way up to 1000 m.
    static engine::CameraView Ahead() {
        engine::CameraView v;
        v.view = engine::Math::LookAt({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
        // The near plane at 0.3 and the far plane at 1000 are the limits that the balls below are
        // placed around.
        v.projection = engine::Math::Perspective(60.0f, 1.0f, 0.3f, 1000.0f);
        return v;
    }
};

// The window's matrices put a point where the game's own camera maths says it is on screen.
TEST_F(SceneBatchTest, CameraMatricesAgreeWithTheGamesCamera) {
    auto* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 point;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 10}},       {{0, 0, 0}, {0, 0, 0}, {3, -2, 10}},
        {{5, 2, -4}, {0, 90, 0}, {20, 4, -1}},    {{0, 10, 0}, {30, 0, 0}, {1, 0, 12}},
        {{-3, 1, 2}, {10, 200, 15}, {-6, 0, -8}},
    };
    for (const Case& c : cases) {
        go->transform()->SetPosition(c.position);
        go->transform()->SetRotation(engine::Math::Euler(c.euler));
        Vector3 expected = camera->WorldToScreenPoint(c.point);
        // A point behind the camera would change sign in the division by w, and the comparison
        // would mean nothing.
        ASSERT_GT(expected.z, 0.0f);
        engine::CameraView view = engine::CameraView::ForScene(camera->aspect());
        engine::Vector4 clip = view.projection * view.view * engine::Vector4(c.point, 1.0f);
        // Dividing by w gives -1..1, which is then stretched to pixels: a point straight ahead has
        // x = 0 and lands at half the width.
        float x = (clip.x / clip.w + 1.0f) * 0.5f * engine::Screen::width();
        float y = (clip.y / clip.w + 1.0f) * 0.5f * engine::Screen::height();
        EXPECT_NEAR(x, expected.x, 0.05f) << c.point.x;
        EXPECT_NEAR(y, expected.y, 0.05f) << c.point.y;
        EXPECT_GT(clip.z / clip.w, -1.0f);
        EXPECT_LT(clip.z / clip.w, 1.0f);
    }
    // With its only camera inactive, the scene has to fall back to the default view.
    go->SetActive(false);
    EXPECT_EQ(engine::CameraView::ForScene(1.0f).eye, engine::CameraView::Default(1.0f).eye);
}

TEST_F(SceneBatchTest, PrimitivesInViewAreGroupedByMeshWithTheirMaterials) {
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor({0, 1, 0, 1});
    for (int i = 0; i < 1000; ++i) {
        auto* go = GameObject::Create("Crate");
        // Integer division puts ten crates in each row, with rows at z = 5 to 104 and x from -1.0
        // to 0.8, so the whole block is inside the view.
        go->transform()->SetPosition({(i % 10) * 0.2f - 1.0f, 0, 5.0f + i / 10});
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    }
    auto ball = [](Vector3 at) {
        auto* go = GameObject::Create("Ball");
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->mesh = engine::PrimitiveType::Sphere;
        return r;
    };
    auto* near = ball({0, 0, 10});
    near->material()->SetColor({1, 0, 0, 1});
    near->material()->SetMainTextureOffset({0.25f, 0.5f});
    near->material()->SetMainTexture(std::make_shared<engine::Texture2D>("Rust", 64, 64));
    ball({0, 0, 100});                                        // far: fewer sides
    ball({0, 0, -10});                                        // behind the eye
    ball({0, 0, 1200});                                       // beyond the far plane
    // At depth 10 the view reaches 10 * tan(30 degrees), about 5.8, to each side, far short of 50.
    ball({50, 0, 10});                                        // off to the side
    // This one is kept only if culling allows for the size of the ball; a test of the centre alone
    // would drop it.
    ball({0, 0, -0.1f});                                      // its centre behind the eye, its front in view
    ball({0, 0, 20})->material()->SetColor({0, 0, 1, 0.5f});  // see-through
    ball({0, 0, 30})->material()->SetColor({0, 0, 1, 0.5f});
    auto* parent = GameObject::Create("Shed");
    parent->transform()->SetPosition({0, 0, 50});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("Roof");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0, 1, 0});
    child->AddComponent<engine::MeshRenderer>()->mesh = engine::PrimitiveType::Plane;
    GameObject::Create("Off")->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    auto* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<engine::MeshRenderer>();
    hidden->SetActive(false);

    SceneBatch batch;
    batch.Collect(Ahead());
    EXPECT_EQ(batch.instances[SceneBatch::kCube].size(), 1000u);
    EXPECT_EQ(batch.instances[SceneBatch::kCube][0].model[3].z, 5.0f) << "nearest first";
    EXPECT_EQ(batch.instances[SceneBatch::kCube][999].model[3].z, 104.0f);
    // Blending mixes with what is already drawn, so see-through shapes must run back to front.
    // Solid ones can start at the nearest and let the depth test reject what lies behind.
    ASSERT_EQ(batch.transparent[SceneBatch::kSphere].size(), 2u);
    EXPECT_EQ(batch.transparent[SceneBatch::kSphere][0].model[3].z, 30.0f) << "see-through: farthest first";
    EXPECT_EQ(batch.instances[SceneBatch::kCube][0].color, engine::Color(0, 1, 0, 1));
    ASSERT_EQ(batch.instances[SceneBatch::kSphere].size(), 2u);
    EXPECT_EQ(batch.instances[SceneBatch::kSphereFar].size(), 1u);
    const SceneBatch::Instance& red =
        batch.instances[SceneBatch::kSphere][1];  // the ball at the eye is nearer
    EXPECT_EQ(red.color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(red.textureOffset, engine::Vector2(0.25f, 0.5f));
    EXPECT_TRUE(red.textured);
    ASSERT_EQ(batch.instances[SceneBatch::kPlane].size(), 1u);
    // Column 3 of the matrix is the translation. The parent's scale of 2 doubles the local offset,
    // so the roof is 2 * 1 = 2 up, at the parent's z of 50.
    EXPECT_EQ(batch.instances[SceneBatch::kPlane][0].model[3], engine::Vector4(0, 2, 50, 1));
    EXPECT_EQ(batch.instances[SceneBatch::kPlane][0].model[0].x, 2.0f);
    // 1000 cubes, 2 near spheres, 1 far sphere, 1 plane and 2 see-through spheres. The three balls
    // out of view, the disabled renderer and the inactive object add nothing.
    EXPECT_EQ(batch.InstanceCount(), 1006u);
}

TEST_F(SceneBatchTest, LinesFaceTheEyeAndTreesStandOnTheTerrain) {
    auto* line = GameObject::Create("Wire")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 10}, {4, 0, 10}, {4, 4, 10}});
    line->SetWidth(0.2f, 0.2f);

    auto* t = GameObject::Create("Terrain");
    t->transform()->SetPosition({-50, 0, -50});
    auto* terrain = t->AddComponent<engine::Terrain>();
    auto data = std::make_shared<engine::TerrainData>();
    data->SetSize({100, 20, 100});
    data->SetHeightmapResolution(3);
    // Heights are fractions of the terrain's 20, so 0.5 makes flat ground at 10.
    data->SetHeights(0, 0, 3, 3, std::vector<float>(9, 0.5f));
    engine::TreeInstance tree;
    // Also fractions of the size: x = -50 + 0.5 * 100 = 0 and z = -50 + 0.75 * 100 = 25. The y
    // here is 0, so the height expected below has to come from the ground.
    tree.position = {0.5f, 0.0f, 0.75f};
    data->SetTreeInstances({tree});
    terrain->terrainData = data;
    // The component was added before it had data; switching it off and on enables it again with
    // the data in place.
    terrain->SetEnabled(false);
    terrain->SetEnabled(true);

    SceneBatch batch;
    batch.Collect(Ahead());
    ASSERT_EQ(batch.flat.size(), 12u) << "two segments, two triangles each";
    // Across the first segment: as wide as asked, square to the segment and to the eye.
    Vector3 across = batch.flat[5].position - batch.flat[0].position;
    EXPECT_NEAR(engine::Math::Magnitude(across), 0.2f, 1e-5);
    EXPECT_NEAR(engine::Math::Dot(across, {4, 0, 0}), 0.0f, 1e-5);
    // The eye is at the origin, so this is the direction from the start of the line to the eye. A
    // strip not square to it would look thinner than asked.
    EXPECT_NEAR(engine::Math::Dot(across, Vector3(0, 0, 0) - Vector3(0, 0, 10)), 0.0f, 1e-4);
    EXPECT_EQ(batch.terrain, terrain);
    ASSERT_EQ(batch.instances[SceneBatch::kCylinder].size(), 1u);
    ASSERT_EQ(batch.instances[SceneBatch::kCone].size(), 1u);
    engine::Vector4 base = batch.instances[SceneBatch::kCone][0].model[3];
    EXPECT_FLOAT_EQ(base.x, 0.0f);
    EXPECT_FLOAT_EQ(base.z, 25.0f);
    EXPECT_GT(base.y, 10.0f) << "above the ground at height 10";
}

// A particle system with a box (rain) shows each of its particles as a thin streak inside the
// box and below it, falling along its velocity as the system runs; without one, a small puff.
TEST_F(SceneBatchTest, BoxedParticlesFallAsStreaksThroughTheirBox) {
    auto* go = GameObject::Create("Rain");
    go->transform()->SetPosition({0, 20, 30});
    auto* rain = go->AddComponent<engine::ParticleSystem>();
    // Centred on the object at (0, 20, 30), the box spans x -5 to 5, y 19 to 21 and z 25 to 35;
    // the bounds below add a small margin.
    rain->shapeBox = {10, 2, 10};
    rain->startVelocity = {0, -18, 0};
    rain->startLifetime = 1.0f;
    rain->maxParticles = 50;
    ASSERT_TRUE(rain->isPlaying());

    auto lowest = [this] {
        SceneBatch batch;
        batch.Collect(Ahead());
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this lambda
        // has to return the heights.
        EXPECT_EQ(batch.flat.size(), 50u * 6u) << "two triangles a streak";
        std::vector<float> heights;
        for (size_t i = 0; i < batch.flat.size(); i += 6) {
            float y = 1e9f;
            for (size_t k = i; k < i + 6; ++k) {
                const Vector3 p = batch.flat[k].position;
                EXPECT_LE(std::abs(p.x), 5.1f);
                EXPECT_NEAR(p.z, 30.0f, 5.1f);
                EXPECT_LE(p.y, 21.6f);
                // The lowest point allowed is the bottom of the box, 20 - 1 = 19, less a fall of
                // one second at 18 with 3 percent to spare: 0.46.
                EXPECT_GE(p.y, 20.0f - 1.0f - 18.0f * 1.03f);
                y = std::min(y, p.y);
            }
            heights.push_back(y);
        }
        return heights;
    };
    const std::vector<float> before = lowest();
    // Six steps of 0.02 make 0.12 s, so a particle that lives through them drops 18 * 0.12 = 2.16.
    Step(6, 0.02f);
    const std::vector<float> after = lowest();
    ASSERT_EQ(before.size(), after.size());
    int fell = 0;
    // Matching by index relies on a particle keeping its place in the list between the two
    // collections. With a life of one second, about 12 percent of the 50, or 6, are reborn
    // meanwhile, so a limit of 35 leaves room.
    for (size_t i = 0; i < before.size(); ++i)
        if (std::abs(after[i] - (before[i] - 18.0f * 0.12f)) < 0.01f) ++fell;
    EXPECT_GT(fell, 35) << "all but the few born again in these frames";

    rain->shapeBox = Vector3(0.0f);
    SceneBatch puff;
    puff.Collect(Ahead());
    // A zero box counts as none, and the system is then shown by 8 quads of 6 vertices each.
    EXPECT_EQ(puff.flat.size(), 8u * 6u);
}

// The picture starts from the sky material's colour when the camera clears to the sky, from the
// fog without a sky material, and from the background colour otherwise.
TEST_F(SceneBatchTest, SkyColourComesFromTheSkyMaterialThenTheFog) {
    auto blue = std::make_shared<engine::Material>();
    blue->SetColor({0.4f, 0.6f, 0.9f, 1.0f});
    const engine::Color fog{0.3f, 0.3f, 0.3f, 1.0f}, background{0.1f, 0.0f, 0.0f, 1.0f};
    struct Case {
        bool clearSky, material, fogOn;
        engine::Color expected;
    };
    const Case cases[] = {
        {true, true, true, blue->color()}, {true, true, false, blue->color()}, {true, false, true, fog},
        {true, false, false, background},  {false, true, true, background},
    };
    // These settings are global. Each case sets the sky material and the fog switch afresh, and
    // the Reset at the end keeps the values from reaching later tests.
    engine::RenderSettings::fogColor = fog;
    for (const Case& c : cases) {
        engine::RenderSettings::skybox = c.material ? blue : nullptr;
        engine::RenderSettings::fog = c.fogOn;
        engine::CameraView view;
        view.clearSky = c.clearSky;
        view.clearColor = background;
        EXPECT_EQ(view.SkyColour(), c.expected) << c.clearSky << c.material << c.fogOn;
    }
    engine::RenderSettings::Reset();
}

TEST(FrameClockTest, RealFrameTimeIsClampedBeforeTheEngine) {
    // Pairs of measured time and time passed on. A stall of 5 s is cut to 0.1, a negative time
    // becomes 0, and so does NaN, which fails ordinary range comparisons and would otherwise
    // spread through every sum it enters.
    const float cases[][2] = {{0.016f, 0.016f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {5.0f, 0.1f}, {NAN, 0.0f}};
    for (auto& c : cases) EXPECT_FLOAT_EQ(engine::FrameClock::Clamp(c[0]), c[1]) << c[0];
    engine::FrameClock clock;
    // The first call has no earlier one to measure from, so it gives zero.
    EXPECT_EQ(clock.Next(), 0.0f);
    EXPECT_LE(clock.Next(), engine::FrameClock::kMaxFrame);
}

}  // namespace
