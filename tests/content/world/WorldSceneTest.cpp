// The built play scene: the world's tags, layers and heights as the game's rules read them.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/map/WorldMapLoader.h"
#include "content/scenes/playerinfo/World.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "world/CampfireLogic.h"
#include "world/SceneItemInit.h"
#include "world/SceneItemSpawnerEditor.h"
#include "world/StaticCampfirelogic.h"

namespace {

using content::WorldMap;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Loads the play scene anew for each test and keeps the shipped map beside it, so the tests can
// compare built objects with the data they come from.
class WorldSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The order matters: the engine fixture is set up first, the content is registered before
        // the scene is loaded by name, and one step runs before a test looks at the scene.
        EngineTest::SetUp();
        content::RegisterAll();
        engine::SceneManager::LoadScene("PlayerInfo");
        Step(1);
        map = content::WorldMapLoader::Shipped();
    }

    // What a ray straight down from high above meets first.
    static engine::RaycastHit Down(float x, float z, float from = 200.0f) {
        // The result of the cast is not passed on, so callers must check `collider` before they
        // use the hit. The default start of 200 is above the terrain, whose height range is 100.
        engine::RaycastHit hit;
        engine::Physics::Raycast({x, from, z}, {0.0f, -1.0f, 0.0f}, hit, 1000.0f);
        return hit;
    }

    // Gives the direct children in their order. An unknown path gives an empty list, so callers
    // compare the count with the map or require a minimum; a bare loop would pass over nothing.
    static std::vector<GameObject*> Children(const char* path) {
        std::vector<GameObject*> out;
        auto* go = GameObject::Find(path);
        for (int i = 0; go && i < go->transform()->childCount(); ++i)
            out.push_back(go->transform()->GetChild(i)->gameObject());
        return out;
    }

    std::shared_ptr<const WorldMap> map;
};

TEST_F(WorldSceneTest, TheTerrainIsTaggedAndRaysMeetItsGround) {
    auto* terrain = GameObject::Find("Terrain");
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->tag, "Terrain");
    EXPECT_EQ(GameObject::FindWithTag("Terrain"), terrain);
    // With the corner at -500 and a size of 1000, the terrain spans -500 to 500 and the world's
    // origin is its centre.
    EXPECT_EQ(terrain->transform()->position(), Vector3(-500.0f, 0.0f, -500.0f));
    auto* t = terrain->GetComponent<engine::Terrain>();
    ASSERT_EQ(engine::Terrain::activeTerrain(), t);
    EXPECT_EQ(t->terrainData->size(), Vector3(1000.0f, 100.0f, 1000.0f));
    // Ground layers grass, sand, dirt: a field, a beach, a road.
    auto main = [&](float x, float z) {
        auto mix = t->GetTextureMix({x, 0.0f, z});
        // The index of the strongest layer; on a tie the lower index wins.
        return int(std::max_element(mix.begin(), mix.end()) - mix.begin());
    };
    EXPECT_EQ(main(-200.0f, -100.0f), 0);
    EXPECT_EQ(main(-40.0f, 38.0f), 1);
    EXPECT_EQ(main(-100.0f, -225.0f), 2);
    // Writing the first element as std::pair fixes the type, which lets the others be plain
    // braces.
    for (auto [x, z] : {std::pair{-200.0f, -100.0f}, {400.0f, -400.0f}, {-10.0f, 250.0f}}) {
        auto hit = Down(x, z);
        ASSERT_NE(hit.collider, nullptr) << x << ", " << z;
        EXPECT_EQ(hit.gameObject(), terrain) << x << ", " << z;
        // The map and the collider each work out the height in their own way, hence the wide
        // tolerance.
        EXPECT_NEAR(hit.point.y, map->GroundHeight(x, z), 0.3f) << x << ", " << z;
    }
}

TEST_F(WorldSceneTest, WaterIsATriggerNamedWaterWithItsSurfaceAtTwelve) {
    auto volumes = Children("WaterVolumes");
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(volumes.size(), map->water.size());
    for (auto* w : volumes) {
        EXPECT_EQ(w->name, "Water");
        EXPECT_EQ(w->tag, "Inwater");
        EXPECT_EQ(engine::LayerMask::LayerToName(w->layer), "AvoidObstacle");
        auto* c = w->GetComponent<engine::BoxCollider>();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isTrigger());
        auto* surface = w->transform()->Find("WaterSurface");
        ASSERT_NE(surface, nullptr);
        EXPECT_FLOAT_EQ(surface->position().y, 12.0f);
        EXPECT_NE(surface->GetComponent<engine::MeshRenderer>(), nullptr);
    }
    // What creatures and the ground probe cast meets the water first over the lake.
    auto hit = Down(-40.0f, -10.0f, 42.0f);
    // The ray starts at 42, 30 above the surface. The volume is a trigger, so this also shows that
    // such a cast reports triggers; otherwise it would go on to the lake's bed, well below 12.
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.gameObject()->name, "Water");
    EXPECT_NEAR(hit.point.y, 12.0f, 1e-3f);
}

TEST_F(WorldSceneTest, BuildingsAreWalkableDrawnBoxesWithLaddersToTheirRoofs) {
    const int avoid = engine::LayerMask::NameToLayer("AvoidObstacle");
    // Counted so that the checks inside the loops cannot pass merely because nothing was built.
    int pieces = 0, ladders = 0;
    // The tree is three deep under "Buildings": area, building, part. Parts are either ladders or
    // solid pieces, told apart by their tag.
    for (auto* area : Children("Buildings"))
        for (int b = 0; b < area->transform()->childCount(); ++b) {
            auto* building = area->transform()->GetChild(b);
            for (int i = 0; i < building->childCount(); ++i) {
                auto* part = building->GetChild(i)->gameObject();
                // Regrowth's ray from the top meets an obstacle, never a roof to plant on.
                EXPECT_EQ(part->layer, avoid) << part->name;
                if (part->tag == "Ladder") {
                    ++ladders;
                    auto* c = part->GetComponent<engine::BoxCollider>();
                    ASSERT_NE(c, nullptr);
                    EXPECT_TRUE(c->isTrigger());
                    auto* top = part->transform()->Find("ladderTop");
                    auto* bottom = part->transform()->Find("ladderBottom");
                    ASSERT_TRUE(top && bottom);
                    EXPECT_GT(top->position().y, bottom->position().y + 3.0f);
                    // A ladder is a trigger to climb through, so the rules for solid pieces below
                    // do not apply to it.
                    continue;
                }
                ++pieces;
                EXPECT_EQ(part->tag, "Build") << part->name;
                EXPECT_NE(part->GetComponent<engine::BoxCollider>(), nullptr) << part->name;
                EXPECT_NE(part->GetComponent<engine::MeshRenderer>(), nullptr) << part->name;
            }
        }
    EXPECT_GT(pieces, 300);
    EXPECT_GT(ladders, 10);
    // A roof holds whoever stands on it.
    const auto& house = map->buildings.front();
    auto hit = Down(house.position.x, house.position.z);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.gameObject()->tag, "Build");
    // The building's position is its base and size.y its height; the roof's upper face lies
    // another 0.3 higher. A house 4 high on ground at 23 is met at 27.3.
    EXPECT_NEAR(hit.point.y, house.position.y + house.size.y + 0.3f, 1e-3f);
}

TEST_F(WorldSceneTest, TownGroundIsOnTheAvoidLayer) {
    const int avoid = engine::LayerMask::NameToLayer("AvoidObstacle");
    int towns = 0;
    for (const auto& a : map->areas) {
        // Areas without a height of their own, such as open country, are not towns and have no
        // levelled ground to check.
        if (!a.height) continue;
        ++towns;
        // An open spot of the town: regrowth's ray from the top meets the avoided ground first.
        auto hit = Down(a.footprint.centre.x + a.footprint.size.x * 0.5f - 6.0f, a.footprint.centre.y);
        // The spot is 6 inside the town's edge on the X axis, level with its centre on Z: a town
        // 100 wide around X 0 is probed at X 44. A building put there would be met instead of the
        // ground.
        ASSERT_NE(hit.collider, nullptr) << a.name;
        EXPECT_EQ(hit.gameObject()->layer, avoid) << a.name << " " << hit.gameObject()->name;
    }
    EXPECT_GE(towns, 6);
}

// Every group the spawner walks holds points only; each point stands over dry ground or a floor,
// inside its area.
TEST_F(WorldSceneTest, SpawnPointsHangUnderTheSpawnersGroups) {
    // The spawner is reached through its static instance, which loading the scene must have set.
    auto* init = SceneItemInit::mInstance;
    ASSERT_NE(init, nullptr);
    for (auto* parent : {&init->SavedItemParent_other, &init->SavedItemParent_car, &init->newItemParent_other,
                         &init->newItemParent_car})
        EXPECT_TRUE(*parent);
    // The order here must match the values of the item type, because the index is compared with
    // each point's `type` below. A new kind needs an entry here and a larger loop bound.
    const std::vector<engine::Ref<Transform>>* groups[] = {
        &init->drugItemPosition_Parent,  &init->foodItemPosition_Parent, &init->weaponItemPosition_Parent,
        &init->armorItemPosition_Parent, &init->toolItemPosition_Parent, &init->carItemPosition_Parent,
        &init->staffItemPosition_Parent};
    size_t points = 0;
    for (int kind = 0; kind < 7; ++kind) {
        // Asserts that the kind has at least one group, as an empty list would skip its checks.
        ASSERT_FALSE(groups[kind]->empty()) << kind;
        for (const auto& group : *groups[kind]) {
            ASSERT_TRUE(group);
            // A group carries the name of its area, and that name is the link back to the map's
            // footprint.
            const auto* area = map->FindArea(group->gameObject()->name);
            ASSERT_NE(area, nullptr) << group->gameObject()->name;
            for (int i = 0; i < group->childCount(); ++i) {
                auto* point = group->GetChild(i);
                // Any child without this component fails here, which is how the test shows that
                // groups hold nothing but points.
                auto* e = point->GetComponent<SceneItemSpawnerEditor>();
                ASSERT_NE(e, nullptr);
                EXPECT_EQ(static_cast<int>(e->type), kind);
                Vector3 p = point->position();
                EXPECT_TRUE(area->footprint.Contains(p.x, p.z, 0.5f)) << area->name;
                engine::RaycastHit hit;
                // Cast from the point itself and not from high above, so that a point inside a
                // building finds the floor under it instead of the roof.
                ASSERT_TRUE(engine::Physics::Raycast(p, {0.0f, -1.0f, 0.0f}, hit, 400.0f)) << area->name;
                EXPECT_GT(hit.point.y, WorldMap::kDryLine) << area->name;
                EXPECT_NE(hit.gameObject()->tag, "Inwater") << area->name;
                ++points;
            }
        }
    }
    // Compared with the map's own count, so a point that was left out while building the scene
    // shows up even though the loops above cannot see it.
    EXPECT_EQ(points, map->spawnPoints.size());
}

TEST_F(WorldSceneTest, StartPlacesAndMarkersStandOnDryGround) {
    const auto* start = map->FindPlace("Start");
    ASSERT_NE(start, nullptr);
    EXPECT_GT(map->GroundHeight(start->position.x, start->position.z), WorldMap::kDryLine);
    EXPECT_FALSE(map->InWater(start->position.x, start->position.z));
    auto* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    // Measured in all three axes, so the player must be between 0.9 and 1.3 from the place,
    // whether that offset is upward or sideways.
    EXPECT_NEAR(glm::distance(player->transform()->position(), start->position), 1.1f, 0.2f);
    EXPECT_EQ(Children("NPCPlaces").size(), 3u);
    auto letters = Children("LetterSpots");
    ASSERT_EQ(letters.size(), 10u);
    // The spots exist from the start but must be switched off.
    for (auto* spot : letters) EXPECT_FALSE(spot->activeSelf());
    EXPECT_NE(GameObject::Find("AreaRadiationParent"), nullptr);
    auto boxes = Children("ZombieAIManager");
    // The manager may have other children as well; those whose name does not begin with
    // "SpawnBox_" are removed before counting. rfind from position 0 can match at the very start
    // alone, which makes it a prefix test.
    std::erase_if(boxes, [](GameObject* go) { return go->name.rfind("SpawnBox_", 0) != 0; });
    EXPECT_EQ(boxes.size(), map->spawnBoxes.size());
    EXPECT_NE(GameObject::Find("AllZombie"), nullptr);
    EXPECT_NE(GameObject::Find("OtherZombie"), nullptr);
}

// The node templates: 25 sub-areas in key order, each holding the trees or rocks of its cell.
TEST_F(WorldSceneTest, TreeAndRockNodesHoldTheirCellsInKeyOrder) {
    for (auto [path, tag] : {std::pair{content::playerinfo::kTreeNodePath, "Tree"},
                             std::pair{content::playerinfo::kMineralNodePath, "Stone"}}) {
        auto node = engine::Resources::Load<engine::ObjectTemplate>(path);
        ASSERT_NE(node, nullptr) << path;
        // Placed at the terrain's corner, so that the copy's cells line up with the world and
        // adding 500 below gives coordinates from 0.
        auto* copy = node->Instantiate({-500.0f, 0.0f, -500.0f}, engine::Quaternion(1, 0, 0, 0));
        ASSERT_EQ(copy->transform()->childCount(), 25) << path;
        int items = 0;
        // The child's index is the key, so a cell must exist even when it holds no items; leaving
        // one out would shift all that follow.
        for (int key = 0; key < 25; ++key) {
            auto* cell = copy->transform()->GetChild(key);
            for (int i = 0; i < cell->childCount(); ++i) {
                auto* item = cell->GetChild(i);
                EXPECT_EQ(item->gameObject()->tag, tag);
                Vector3 p = item->position();
                // Each cell is 200 wide, five to a row, with X counting fastest. An item at (-250,
                // 350) gives x = 250 / 200 = 1 and z = 850 / 200 = 4, so it belongs under key 1 +
                // 5 * 4 = 21.
                int x = int((p.x + 500.0f) / 200.0f), z = int((p.z + 500.0f) / 200.0f);
                EXPECT_EQ(x + 5 * z, key) << path;
                ++items;
            }
        }
        // Empty cells are allowed, so the total is what shows that the template was filled.
        EXPECT_GT(items, 100) << path;
    }
}

// At every campfire place a fire burns on the ground: a solid hearth that rays meet, its flame and
// light on, and the warmth sphere on the layer rays pass through.
TEST_F(WorldSceneTest, TheSceneCampfiresBurnOnTheirPlaces) {
    auto spots = Children("StaticCampfires");
    size_t places = 0;
    // The comparison adds 1 for each campfire place and 0 for the others.
    for (const auto& p : map->places) places += p.kind == "Campfire";
    ASSERT_EQ(spots.size(), places);
    EXPECT_GE(places, 8u);
    for (auto* spot : spots) {
        auto* fire = spot->GetComponentInChildren<StaticCampfirelogic>();
        ASSERT_NE(fire, nullptr) << spot->name;
        const Vector3 at = fire->transform()->position();
        EXPECT_NEAR(at.y, map->GroundHeight(at.x, at.z), 0.01f) << spot->name;
        auto* flame = fire->transform()->Find("fire_1");
        ASSERT_NE(flame, nullptr);
        // Asks for the whole chain of parents to be active, not just the flame itself.
        EXPECT_TRUE(flame->gameObject()->activeInHierarchy());
        EXPECT_NE(flame->GetComponent<engine::Light>(), nullptr);
        auto* warmth = fire->GetComponent<engine::SphereCollider>();
        ASSERT_NE(warmth, nullptr);
        EXPECT_TRUE(warmth->isTrigger());
        EXPECT_FLOAT_EQ(warmth->radius(), CampfireLogic::kRadius);
        // The warmth sphere sits on the fire object, so that object's layer decides whether rays
        // meet it. On an ordinary layer the downward ray below could stop at the sphere before it
        // reached the hearth.
        EXPECT_EQ(fire->gameObject()->layer, engine::LayerMask::IgnoreRaycast);
        auto hit = Down(at.x, at.z);
        ASSERT_NE(hit.collider, nullptr);
        // The hearth is an object apart from the fire, with its own collider and layer; that is
        // why it can stop the ray while the sphere around it does not.
        EXPECT_EQ(hit.gameObject()->name, "Hearth") << spot->name;
    }
}

}  // namespace
