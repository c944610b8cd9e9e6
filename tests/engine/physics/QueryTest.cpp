/*
 * Checks the layer masks and the scene queries: single rays, rays that collect all hits, sphere
 * overlaps and sphere casts. The basic ray rules sit in a table whose cases run one by one, each
 * in a world that is reset first; the other tests build their scene in place. Many queries run
 * right after an object was made, moved or resized, with no physics step in between, so they also
 * check that queries see the current state of the scene.
 */
#include <gtest/gtest.h>

#include "engine/ObjectTemplate.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, LayersByNameAndNumber) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("AvoidObstacle"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    // The unknown name adds no bit, although its layer number is -1: the mask is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "AvoidObstacle", "Nope"}), (1 << 0) | (1 << 8));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::DefaultRaycastLayers, 2));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::DefaultRaycastLayers, 8));
}

// The ray rules, each case a ray down the y axis from y = 5 against a scene built for it.
struct RayCase {
    const char* name;
    // Fills the world for this case. RayRules resets the engine before the call, so a builder can
    // assume an empty scene.
    void (*build)();
    Vector3 origin;
    int mask;
    // Whether trigger colliders count as hits; UseGlobal leaves it to the global setting, under
    // which these tests expect them to.
    QueryTriggerInteraction triggers;
    const char* expectHit;  // nullptr: nothing
    // Not looked at when expectHit is null.
    float expectDistance;
};

void OneBox() {
    PhysicsTest::Floor();
}
void TriggerAbove() {
    PhysicsTest::Floor();
    // Spans y = 1 to 3, so a ray from y = 5 meets it after 2 units, or the floor after 5 if
    // triggers are passed.
    PhysicsTest::Box("Zone", {0, 2, 0}, {2, 2, 2}, true);
}
void IgnoredLayer() {
    PhysicsTest::Floor();
    // The top is at y = 2.5, hence 2.5 units in the all-layers case. The layer is set after the
    // collider was made, and the query must go by the new one.
    PhysicsTest::Box("Item", {0, 2, 0}, {1, 1, 1})->gameObject()->layer = 2;
}
void StartInside() {
    PhysicsTest::Floor();
    // Spans y = 4 to 6 around the ray's origin. The ray leaves through the bottom without a hit
    // and goes on to the floor.
    PhysicsTest::Box("Around", {0, 5, 0}, {2, 2, 2});
}
void OnSurface() {
    // The top face lies at exactly y = 5, where the ray starts. There is no floor here, so a miss
    // means that no hit at all is reported.
    PhysicsTest::Box("Top", {0, 4.5f, 0}, {2, 1, 2});
}

const RayCase kRays[] = {
    {"hits the floor",
     OneBox,
     {0, 5, 0},
     LayerMask::DefaultRaycastLayers,
     QueryTriggerInteraction::UseGlobal,
     "Floor",
     5},
    {"reports a trigger by default",
     TriggerAbove,
     {0, 5, 0},
     LayerMask::DefaultRaycastLayers,
     QueryTriggerInteraction::UseGlobal,
     "Zone",
     2},
    {"passes a trigger when told",
     TriggerAbove,
     {0, 5, 0},
     LayerMask::DefaultRaycastLayers,
     QueryTriggerInteraction::Ignore,
     "Floor",
     5},
    {"passes Ignore Raycast by default",
     IgnoredLayer,
     {0, 5, 0},
     LayerMask::DefaultRaycastLayers,
     QueryTriggerInteraction::UseGlobal,
     "Floor",
     5},
    {"sees Ignore Raycast in an all-layers mask",
     IgnoredLayer,
     {0, 5, 0},
     LayerMask::AllLayers,
     QueryTriggerInteraction::UseGlobal,
     "Item",
     2.5f},
    {"misses the box it starts in",
     StartInside,
     {0, 5, 0},
     LayerMask::DefaultRaycastLayers,
     QueryTriggerInteraction::UseGlobal,
     "Floor",
     5},
    {"never hits at distance 0",
     OnSurface,
     {0, 5, 0},
     LayerMask::DefaultRaycastLayers,
     QueryTriggerInteraction::UseGlobal,
     nullptr,
     0},
};

TEST_F(QueryTest, RayRules) {
    for (const RayCase& c : kRays) {
        SCOPED_TRACE(c.name);
        engine().Reset();
        c.build();
        RaycastHit hit;
        bool any = Physics::Raycast(c.origin, Math::Down, hit, 100.0f, c.mask, c.triggers);
        // Moves on to the next case, as the hit holds nothing to check after a miss.
        if (!c.expectHit) {
            EXPECT_FALSE(any);
            continue;
        }
        // Stops the test if the ray missed, because the lines below read the object out of the
        // hit.
        ASSERT_TRUE(any);
        EXPECT_EQ(hit.gameObject()->name, c.expectHit);
        EXPECT_NEAR(hit.distance, c.expectDistance, 1e-3f);
        EXPECT_GT(hit.distance, 0.0f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    }
}

TEST_F(QueryTest, RayIgnoresGivenObjectsAndFollowsMovedColliders) {
    Floor();
    auto* crate = Box("Crate", {10, 0.5f, 0}, {1, 1, 1});
    crate->transform()->SetPosition({0, 0.5f, 0});  // moved after it was made
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Math::Down, hit));
    EXPECT_EQ(hit.gameObject()->name, "Crate");
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Math::Down, hit, 100.0f, LayerMask::DefaultRaycastLayers,
                                 QueryTriggerInteraction::UseGlobal, {crate->gameObject()}));
    EXPECT_EQ(hit.gameObject()->name, "Floor");
    // The nearest surface is the crate's top at y = 1, 4 units away, so a ray of 3 ends in the
    // air.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Math::Down, 3.0f));  // too short
}

TEST_F(QueryTest, QueriesFollowAParentsMoveAResizeAndTellSurfacesApart) {
    Floor();
    auto* carrier = GameObject::Create("Carrier");
    auto* crate = Box("Crate", {10, 0.5f, 0}, {1, 1, 1});
    // The carrier stands at the origin, so the crate stays at x = 10 and the first ray passes it
    // and meets the floor.
    crate->transform()->SetParent(carrier->transform());
    auto metal = std::make_shared<PhysicMaterial>("Metal");
    crate->sharedMaterial = metal;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Math::Down, hit));
    EXPECT_EQ(hit.gameObject()->name, "Floor");
    EXPECT_EQ(hit.collider->sharedMaterial, nullptr);

    carrier->transform()->SetPosition({-10, 0, 0});  // only the parent moved
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Math::Down, hit));
    EXPECT_EQ(hit.gameObject()->name, "Crate");
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.collider->sharedMaterial, metal);
    // A second material with the same name is still a different one, because the shared pointers
    // are compared, not what they point to.
    EXPECT_NE(hit.collider->sharedMaterial, std::make_shared<PhysicMaterial>("Metal"));  // by identity

    // The box grows around its centre at y = 0.5, so its top rises from 1 to 2.
    crate->SetSize({1, 3, 1});
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Math::Down, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    // The small sphere spans y = 1.7 to 1.9: inside the resized crate, but clear of the floor and
    // above the crate's old top. A stale shape would give 0.
    EXPECT_EQ(Physics::OverlapSphere({0, 1.8f, 0}, 0.1f).size(), 1u);
}

// A body taken away leaves its colliders standing where it came to rest.
TEST_F(QueryTest, CollidersOfARemovedBodyStayInTheWorld) {
    Floor();
    ObjectTemplate crate("Crate", [](GameObject& root) {
        root.AddComponent<BoxCollider>();
        root.AddComponent<Rigidbody>();
    });
    auto* go = crate.Instantiate({0, 0.5f, 0}, Math::Identity);
    Step(5);
    Object::Destroy(go->GetComponent<Rigidbody>());
    // Lets the removal take effect before the ray is cast; Destroy is used here, not
    // DestroyImmediate.
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Math::Down, hit));
    // Had the collider gone with the body, the ray would have gone through to the floor.
    EXPECT_EQ(hit.gameObject()->name, "Crate(Clone)");
}

TEST_F(QueryTest, RaycastAllReportsEveryColliderOnTheWay) {
    Floor();
    Box("A", {0, 2, 0}, {1, 1, 1});
    Box("Zone", {0, 4, 0}, {3, 1, 3}, true);
    auto hits = Physics::RaycastAll({0, 10, 0}, Math::Down, 20.0f);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject()->name);
    // Sorted by name, so the test does not depend on the order in which the hits are returned.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "Floor", "Zone"}));

    // A mesh crossed twice is one hit, at its nearer crossing.
    auto* go = GameObject::Create("Plates");
    // Two parallel triangles in one mesh, at y = 12 and y = 11, both across the ray. From y = 15
    // they are 3 and 4 units away, and only the 3 may be reported.
    go->AddComponent<MeshCollider>()->SetMesh(
        {{-1, 12, -1}, {-1, 12, 2}, {2, 12, -1}, {-1, 11, -1}, {-1, 11, 2}, {2, 11, -1}}, {0, 1, 2, 3, 4, 5});
    int plates = 0;
    for (auto& h : Physics::RaycastAll({0, 15, 0}, Math::Down, 20.0f))
        if (h.gameObject() == go) {
            ++plates;
            EXPECT_NEAR(h.distance, 3.0f, 1e-3f);
        }
    EXPECT_EQ(plates, 1);
}

TEST_F(QueryTest, MeshBackFacesAreNotHit) {
    // One triangle facing up (clockwise seen from above).
    auto* go = GameObject::Create("Plate");
    auto* mesh = go->AddComponent<MeshCollider>();
    mesh->SetMesh({{-1, 0, -1}, {-1, 0, 2}, {2, 0, -1}}, {0, 1, 2});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, Math::Down, hit, 5.0f));
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // From below, the ray meets the back of the same triangle and passes through. Reversing the
    // index order would swap the two results.
    EXPECT_FALSE(Physics::Raycast({0, -1, 0}, Math::Up, hit, 5.0f));
}

TEST_F(QueryTest, OverlapSphereFindsCollidersTriggersAndControllers) {
    Floor();
    Box("Near", {2, 0.5f, 0}, {1, 1, 1});
    Box("Far", {20, 0.5f, 0}, {1, 1, 1});
    Box("Zone", {-2, 1, 0}, {1, 1, 1}, true);
    Controller({0, 1.1f, 2});
    std::vector<std::string> names;
    for (auto* c : Physics::OverlapSphere({0, 1, 0}, 3.0f)) names.push_back(c->name());
    // Not sorted, so this also fixes the order of the result, here the order of creation. "Far"
    // begins at x = 19.5 and is out of reach.
    EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Near", "Zone", "Player"}));
    names.clear();
    for (auto* c :
         Physics::OverlapSphere({0, 1, 0}, 3.0f, LayerMask::AllLayers, QueryTriggerInteraction::Ignore))
        names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Near", "Player"}));
}

TEST_F(QueryTest, SphereCastStopsAtTheFirstSurface) {
    Floor();
    Box("Wall", {0, 1, 5}, {4, 2, 1});
    RaycastHit hit;
    // The sphere's lowest point is at y = 0.5, so it travels clear of the floor and the wall is
    // the first thing it meets.
    ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.5f, Math::Forward, hit, 20.0f));
    EXPECT_EQ(hit.gameObject()->name, "Wall");
    // The distance is how far the centre travels: the wall's face is at z = 4.5, less the radius
    // of 0.5.
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

}  // namespace
