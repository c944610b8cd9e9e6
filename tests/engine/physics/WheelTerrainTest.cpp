/*
 * Drives a four-wheeled car over a flat floor and checks terrain heights, texture mixing and the
 * heightfield collider against figures worked out from the sizes set here. SetUp builds the car
 * and lets it settle, so a wheel test starts from rest and then only changes torques or pushes the
 * body. The terrain tests fill a TerrainData and hand it to a Terrain for sampling, to a
 * TerrainCollider for physics, or to both. The last test needs both on one object, because it
 * measures where the collider stopped the bodies with the height the Terrain samples.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class WheelTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Floor();
        car = GameObject::Create("Car");
        // The box is 0.5 high, so its bottom starts at 0.6 - 0.25 = 0.35. The hubs sit at the
        // height of the car's centre, and spring plus radius reach 0.3 + 0.4 = 0.7 down from
        // there, which is enough to find the floor from the first step.
        car->transform()->SetPosition({0, 0.6f, 0});
        car->AddComponent<BoxCollider>()->SetSize({2, 0.5f, 4});
        body = car->AddComponent<Rigidbody>();
        body->SetMass(1500.0f);
        const Vector3 corners[] = {{-0.9f, 0, 1.5f}, {0.9f, 0, 1.5f}, {-0.9f, 0, -1.5f}, {0.9f, 0, -1.5f}};
        for (auto& c : corners) {
            auto* hub = GameObject::Create("Wheel");
            hub->transform()->SetParent(car->transform(), false);
            hub->transform()->SetLocalPosition(c);
            auto* w = hub->AddComponent<WheelCollider>();
            w->radius = 0.4f;
            w->suspensionDistance = 0.3f;
            wheels.push_back(w);
        }
        recorder = car->AddComponent<Recorder>();
        // 100 steps of 0.02 s give the springs two seconds. Without this wait the force, rpm and
        // height checks would measure a car that still bounces.
        Step(100, 0.02f);  // settle on the springs
    }
    float ForwardSpeed() const { return Math::Dot(body->velocity(), car->transform()->forward()); }
    // All four wheels are driven and braked alike. The values stay on the wheels until the next
    // call, so a caller sets them once and then steps.
    void Torques(float motor, float brake) {
        for (auto* w : wheels) {
            w->motorTorque = motor;
            w->brakeTorque = brake;
        }
    }

    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
    Recorder* recorder = nullptr;
};

TEST_F(WheelTest, RestsOnItsWheelsWithoutTouchingTheGround) {
    for (auto* w : wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->name(), "Floor");
        // At rest the four springs share the weight evenly: 1500 * 9.81 / 4 is about 3679 N per
        // wheel. The tolerance of 200 N leaves room for a little remaining sway.
        EXPECT_NEAR(hit.force, 1500.0f * 9.81f / 4.0f, 200.0f);
        EXPECT_NEAR(w->rpm(), 0.0f, 1.0f);
    }
    EXPECT_GT(car->transform()->position().y - 0.25f, 0.05f);  // the box floats above the floor
    EXPECT_TRUE(recorder->log.empty());                        // wheels make no contact reports
}

TEST_F(WheelTest, AcceleratesUnderMotorAndStopsUnderBrake) {
    Torques(600.0f, 0.0f);
    Step(150, 0.02f);
    // After three seconds of motor torque the car must pass 3 m/s. A wheel of radius 0.4 rolls
    // about 2.51 m per turn, so that speed is about 72 rpm, and the bound of 60 below it allows
    // for some slip.
    EXPECT_GT(ForwardSpeed(), 3.0f);
    EXPECT_GT(wheels[0]->rpm(), 60.0f);
    // An up vector still close to vertical shows that the motor torque neither lifts the nose nor
    // tips the car.
    EXPECT_NEAR(car->transform()->up().y, 1.0f, 0.05f);
    Torques(0.0f, 3000.0f);
    Step(150, 0.02f);
    // The car and its wheel must both stand still. A locked wheel on a sliding car would pass the
    // rpm check alone, and the speed check alone would miss a wheel that spins.
    EXPECT_NEAR(ForwardSpeed(), 0.0f, 0.1f);
    EXPECT_NEAR(wheels[0]->rpm(), 0.0f, 1.0f);
}

TEST_F(WheelTest, RollsOverWhenPushedSidewaysHard) {
    // An impulse of mass times 12 changes the speed by 12 m/s at once. It acts at the top face of
    // the box, 0.25 above the centre, so it also turns the car about its long axis.
    body->AddForceAtPosition({1500.0f * 12.0f, 0, 0}, car->transform()->TransformPoint({0, 0.25f, 0}),
                             ForceMode::Impulse);
    Step(200, 0.02f);
    // A negative y means the car has leaned past 90 degrees, so it did not just slide sideways or
    // rock back.
    EXPECT_LT(car->transform()->up().y, 0.0f);
}

class TerrainTest : public PhysicsTest {
protected:
    // Five samples across 40 m lie 10 m apart, and a stored height of 1 stands for the full 10 m.
    // The tests below derive their expected numbers from this spacing.
    std::shared_ptr<TerrainData> MakeData() {
        auto data = std::make_shared<TerrainData>();
        data->SetHeightmapResolution(5);
        data->SetSize({40, 10, 40});
        // A slope rising along x: 0, 0.25, 0.5, 0.75, 1 of the height.
        std::vector<float> h;
        // Rows follow z, and x runs fastest within a row. Swapping the loops would turn the slope
        // to rise along z.
        for (int z = 0; z < 5; ++z)
            for (int x = 0; x < 5; ++x) h.push_back(x * 0.25f);
        EXPECT_TRUE(data->SetHeights(0, 0, 5, 5, h));
        data->SetSplatPrototypes({{"grass"}, {"sand"}, {"dirt"}});
        data->SetAlphamapResolution(2, 2);
        // Cells: (0,0) grass, (1,0) sand, (0,1) half grass half dirt, (1,1) equal sand and dirt.
        EXPECT_TRUE(data->SetAlphamaps(0, 0, 2, 2, {1, 0, 0, 0, 1, 0, 0.5f, 0, 0.5f, 0, 0.5f, 0.5f}));
        return data;
    }
};

TEST_F(TerrainTest, HeightsTextureMixAndTrees) {
    auto* go = GameObject::Create("Terrain");
    go->tag = "Terrain";
    go->transform()->SetPosition({100, 5, 100});
    auto* terrain = go->AddComponent<Terrain>();
    terrain->terrainData = MakeData();
    EXPECT_EQ(Terrain::activeTerrain(), terrain);
    // x = 115 is 15 m into the terrain, halfway between the samples 0.25 and 0.5, so the height is
    // 0.375 * 10 = 3.75. The result is measured from the terrain's base: its own y of 5 is not
    // added.
    EXPECT_NEAR(terrain->SampleHeight({115, 0, 110}), 3.75f, 1e-4f);

    // The alphamap has two cells of 20 m per side, starting at 100. So 105 falls in the first
    // cell, 125 and 139 in the second, while 99 and 141 miss the range 100 to 140 and give an
    // empty mix.
    struct Mix {
        Vector3 at;
        std::vector<float> weights;
    } points[] = {
        {{105, 0, 105}, {1, 0, 0}},
        {{125, 0, 105}, {0, 1, 0}},
        {{105, 0, 125}, {0.5f, 0, 0.5f}},
        {{139, 0, 139}, {0, 0.5f, 0.5f}},
        {{99, 0, 105}, {}},   // outside
        {{141, 0, 105}, {}},  // outside
    };
    for (auto& p : points) EXPECT_EQ(terrain->GetTextureMix(p.at), p.weights);

    std::vector<TreeInstance> trees(3);
    trees[2].prototypeIndex = 2;
    terrain->terrainData->SetTreeInstances(trees);
    trees.erase(trees.begin());
    // Setting the instances replaces the earlier list. The prototypes were 0, 0, 2 and are now 0,
    // 2, so the count is 2 and index 1 holds prototype 2.
    terrain->terrainData->SetTreeInstances(trees);
    EXPECT_EQ(terrain->terrainData->treeInstanceCount(), 2);
    EXPECT_EQ(terrain->terrainData->GetTreeInstance(1).prototypeIndex, 2);

    go->SetActive(false);
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);
}

TEST_F(TerrainTest, HeightfieldColliderIsSolidFromAboveOnly) {
    auto* go = GameObject::Create("Terrain");
    go->transform()->SetPosition({100, 5, 100});
    auto data = MakeData();
    go->AddComponent<TerrainCollider>()->SetTerrainData(data);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({115, 50, 110}, Math::Down, hit));
    // A ray hit is in world space, so here the terrain's y of 5 is added to the sampled 3.75.
    EXPECT_NEAR(hit.point.y, 5 + 3.75f, 1e-3f);
    // The slope rises 10 m over 40 m, which makes the normal's y about 0.97.
    EXPECT_GT(hit.normal.y, 0.9f);
    // This ray runs from y = 0 to y = 20 and crosses the surface at 8.75 from below, where it must
    // find nothing.
    EXPECT_FALSE(Physics::Raycast({115, 0, 110}, Math::Up, hit, 20.0f));
    // New heights take effect at the next query.
    std::vector<float> flat(25, 0.5f);
    // The collider is not told of the change. It has to notice by itself that the data it was
    // given has new heights, now 5 + 0.5 * 10 = 10 everywhere.
    data->SetHeights(0, 0, 5, 5, flat);
    ASSERT_TRUE(Physics::Raycast({115, 50, 110}, Math::Down, hit));
    EXPECT_NEAR(hit.point.y, 10.0f, 1e-3f);
    // A controller walks on it.
    auto* cc = Controller({110, 11.1f, 110});
    // The move asks for 0.5 down, but the ground stops it after 0.1, with the controller's centre
    // 1 m above the surface at 10.
    EXPECT_TRUE(cc->Move({0, -0.5f, 0}) & Below);
    EXPECT_NEAR(cc->transform()->position().y, 11.0f, 0.02f);
}

// A loose item's first frame: a large trigger on the body's own object.
class TriggerOnStart : public Behaviour {
public:
    // The trigger joins a body that already exists. With a radius of 5 it overlaps the ground and
    // the neighbouring items, so if it acted as a solid shape the items could not come to rest at
    // box height.
    void Start() override {
        auto* trigger = gameObject()->AddComponent<SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(5.0f);
    }
};

// Small flat boxes falling 3 m hit uneven ground at almost 8 m/s, more than their own height per
// step: each must land and stay on top, wherever it meets the triangles.
TEST_F(TerrainTest, SmallBodiesWithTriggersDroppedCloseTogetherRestOnTheHeightfield) {
    // 33 samples over 128 m make 32 cells of 4 m. The heights stay between 0.16 and 0.20 of 100,
    // so the ground waves between 16 and 20 m.
    const int n = 33;
    auto data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(n);
    data->SetSize({128, 100, 128});
    std::vector<float> h;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            h.push_back(0.18f + 0.01f * std::sin(x * 0.7f) + 0.01f * std::cos(z * 0.9f));
    ASSERT_TRUE(data->SetHeights(0, 0, n, n, h));
    auto* ground = GameObject::Create("Terrain");
    // Half the size is taken off so that the world origin lies in the middle, exactly on a sample
    // point. The first item therefore comes down where several triangles meet.
    ground->transform()->SetPosition({-64, 0, -64});
    auto* terrain = ground->AddComponent<Terrain>();
    terrain->terrainData = data;
    ground->AddComponent<TerrainCollider>()->SetTerrainData(data);
    ObjectTemplate::Register("Test/FallingItem", [](GameObject& root) {
        root.AddComponent<BoxCollider>()->SetSize({0.3f, 0.2f, 0.45f});
        root.AddComponent<Rigidbody>()->SetMass(1.5f);
        root.AddComponent<TriggerOnStart>();
    });
    auto item = Resources::Load<ObjectTemplate>("Test/FallingItem");
    ASSERT_TRUE(item);

    // The second number of a spot is its z. Several spots are closer together than the trigger
    // radius, so the items stay inside each other's triggers.
    const Vector2 spots[] = {{0, 0}, {0.5f, 0}, {2, 0}, {3, 0}, {-1, 0}, {-2, 0}, {0, 1}, {1, 1}, {7, 0}};
    std::vector<GameObject*> items;
    for (const auto& at : spots) {
        const Vector3 p{at.x, 0, at.y};
        items.push_back(
            item->Instantiate(p + Vector3(0, terrain->SampleHeight(p) + 3.0f, 0), Math::Euler({5, 3, 7})));
        items.back()->GetComponent<Rigidbody>()->AddForce({0, 0, 5});
        // One step between drops means that a later item appears while the earlier ones are
        // already falling with their triggers.
        Step(1, 0.02f);
    }
    Step(250, 0.02f);
    for (size_t i = 0; i < items.size(); ++i) {
        const Vector3 p = items[i]->transform()->position();
        // A box lying flat has its centre half its height, 0.1, above the ground. The range from 0
        // to 0.2 fails an item that sank through as well as one standing on its longest side. The
        // ground is sampled where the item ended, since it may have slid.
        EXPECT_NEAR(p.y - terrain->SampleHeight(p), 0.1f, 0.1f)
            << "dropped at " << spots[i].x << " " << spots[i].y;
        EXPECT_LT(glm::length(items[i]->GetComponent<Rigidbody>()->velocity()), 0.1f) << spots[i].x;
    }
}

}  // namespace
