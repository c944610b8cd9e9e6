/*
 * Turns the shipped world map into scene objects. BuildWorld makes terrain, areas, buildings,
 * water, spawn points, places and spawn boxes straight from the map's lists, while trees and rocks
 * come from templates that read the same map when they are instantiated. Most objects are made
 * with Child, Block and Show, which handle parenting, collision and drawing. Other code finds the
 * results by name, tag, layer or child order, so those are part of the contract.
 * RegisterWorldTemplates registers the map files, and PlacePlayerAtStart needs the player to
 * exist.
 */
#include "content/scenes/playerinfo/World.h"

#include <fmt/format.h>

#include <array>
#include <map>

#include "content/map/WorldMapLoader.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshRenderer.h"
#include "player/Ladder.h"
#include "world/SceneItemInit.h"
#include "world/SceneItemSpawnerEditor.h"

namespace content::playerinfo {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace {

// The map's low x and z corner. The terrain is placed here, and trees and rocks store their
// positions relative to it.
const Vector3 kCorner{WorldMap::kOrigin, 0.0f, WorldMap::kOrigin};

// Hands out one shared material per exact colour, so the many boxes of a town reuse a few
// materials. Changing a returned material recolours everything painted with it. The static cache
// keeps them alive until the program ends.
std::shared_ptr<engine::Material> Paint(const Color& c) {
    static std::map<std::array<float, 4>, std::shared_ptr<engine::Material>> cache;
    auto& m = cache[{c.r, c.g, c.b, c.a}];
    if (!m) {
        m = std::make_shared<engine::Material>();
        m->SetColor(c);
    }
    return m;
}

GameObject* Child(Transform* parent, const std::string& name, const Vector3& localPosition = Vector3(0.0f)) {
    auto* go = GameObject::Create(name);
    // A null parent leaves the object at the scene root, and localPosition is then its world
    // position.
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

void Show(GameObject* go, PrimitiveType mesh, const Color& color) {
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(Paint(color));
}

// A solid, drawn box under `parent`, its centre at `centre` in the parent's space. Buildings are
// obstacles that regrowth plants no tree on.
GameObject* Block(Transform* parent, const std::string& name, const Vector3& centre, const Vector3& size,
                  const Color& color, const char* tag = "Build") {
    auto* go = Child(parent, name, centre);
    go->tag = tag;
    go->layer = engine::LayerMask::NameToLayer("AvoidObstacle");
    // The size is applied as scale, so the default collider and the cube mesh grow together and
    // cannot drift apart. A child of a block would inherit the stretch, which is why the parts of
    // a building hang from its unscaled object instead.
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::BoxCollider>();
    Show(go, PrimitiveType::Cube, color);
    return go;
}

const Color kWall{0.85f, 0.80f, 0.68f, 1.0f};
const Color kRoof{0.55f, 0.25f, 0.20f, 1.0f};
const Color kFloor{0.50f, 0.50f, 0.50f, 1.0f};
const Color kCrate{0.30f, 0.45f, 0.35f, 1.0f};
const Color kFence{0.60f, 0.60f, 0.62f, 1.0f};
const Color kLadder{0.45f, 0.30f, 0.15f, 1.0f};
const Color kWater{0.15f, 0.35f, 0.65f, 0.75f};

constexpr float kWallThickness = 0.3f;
constexpr float kDoorWidth = 1.6f;
constexpr float kDoorHeight = 2.4f;

// Floor, four walls with a door in the -z wall, and a flat roof one can stand on.
void BuildHouse(Transform* t, const WorldMap::Building& b) {
    // The origin is the middle of the footprint at ground level. The walls are moved inwards by
    // half their thickness, so their outer faces stay flush with the footprint.
    const float hx = b.size.x * 0.5f, hz = b.size.z * 0.5f, h = b.size.y, w = kWallThickness;
    Block(t, "Floor", {0.0f, 0.1f, 0.0f}, {b.size.x, 0.2f, b.size.z}, kFloor);
    Block(t, "Wall_Back", {0.0f, h * 0.5f, hz - w * 0.5f}, {b.size.x, h, w}, kWall);
    Block(t, "Wall_Left", {-hx + w * 0.5f, h * 0.5f, 0.0f}, {w, h, b.size.z}, kWall);
    Block(t, "Wall_Right", {hx - w * 0.5f, h * 0.5f, 0.0f}, {w, h, b.size.z}, kWall);
    // The front wall is two panels with the door between. A house 10 wide gives side = (10 - 1.6)
    // / 2 = 4.2, so the left panel spans -5 to -0.8 and the right 0.8 to 5. The width must exceed
    // kDoorWidth.
    const float side = (b.size.x - kDoorWidth) * 0.5f;
    Block(t, "Wall_Front_Left", {-hx + side * 0.5f, h * 0.5f, -hz + w * 0.5f}, {side, h, w}, kWall);
    Block(t, "Wall_Front_Right", {hx - side * 0.5f, h * 0.5f, -hz + w * 0.5f}, {side, h, w}, kWall);
    // Closes the gap above the door. With h = 3 it is 0.6 high, centred at 2.7, and covers 2.4 to
    // 3; the house must be taller than kDoorHeight.
    Block(t, "Wall_Front_Top", {0.0f, (kDoorHeight + h) * 0.5f, -hz + w * 0.5f},
          {kDoorWidth, h - kDoorHeight, w}, kWall);
    // Reaches from h to h + 0.3. BuildLadder adds the same 0.3 to find the roof's top, so change
    // both together.
    Block(t, "Roof", {0.0f, h + 0.15f, 0.0f}, {b.size.x, 0.3f, b.size.z}, kRoof);
}

// A climbable ladder on the +x side, from the ground to above the roof; its top end leans over the
// roof so that the climb ends on it.
void BuildLadder(Transform* t, const WorldMap::Building& b, int index) {
    // For a 3 high house this is 3.3, the top face of the roof.
    const float h = b.size.y + 0.3f;
    auto* ladder = Child(t, fmt::format("Ladder_{}", index), {b.size.x * 0.5f + 0.45f, 0.0f, 0.0f});
    ladder->tag = "Ladder";
    ladder->layer = engine::LayerMask::NameToLayer("AvoidObstacle");
    auto* trigger = ladder->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    // Starts at the ground and ends 1.2 above h, so a climber is still inside it when level with
    // the roof: for h = 3.3 it is 4.5 high, centred at 2.25. At 0.8 wide and 0.45 from the wall,
    // its inner face is 0.05 clear of the building.
    trigger->SetSize({0.8f, h + 1.2f, 1.0f});
    trigger->SetCenter({0.0f, (h + 1.2f) * 0.5f, 0.0f});
    auto* climb = ladder->AddComponent<Ladder>();
    climb->ladderBottom = Child(ladder->transform(), "ladderBottom", {0.0f, 0.1f, 0.0f});
    // The ladder stands 0.45 outside the wall, so 1.0 back puts this point 0.55 inside the roof's
    // edge and 1.0 above it.
    climb->ladderTop = Child(ladder->transform(), "ladderTop", {-1.0f, h + 1.0f, 0.0f});
    // Drawn only, without a collider; the trigger on the ladder object is the one that detects the
    // player.
    auto* rails = Child(ladder->transform(), "Rails", {0.0f, h * 0.5f, 0.0f});
    rails->transform()->SetLocalScale({0.1f, h, 0.6f});
    Show(rails, PrimitiveType::Cube, kLadder);
}

void BuildBuildings(const WorldMap& map) {
    auto* root = GameObject::Create("Buildings")->transform();
    root->gameObject()->AddComponent<engine::NavMeshSource>();  // ladders are triggers: left out
    std::map<std::string, Transform*> byArea;
    // Counts all buildings and not those of one area, so a ladder carries the same number as its
    // building.
    int index = 0;
    for (const auto& b : map.buildings) {
        // A reference into the map: the first building of an area creates its parent object, and
        // later ones reuse it.
        auto*& area = byArea[b.area];
        if (!area) area = Child(root, b.area)->transform();
        auto* go = Child(area, fmt::format("{}_{}", b.kind, index));
        go->transform()->SetPosition(b.position);
        go->transform()->SetLocalEulerAngles({0.0f, b.yaw, 0.0f});
        auto* t = go->transform();
        // Only houses get an interior. Any other kind becomes one solid box standing on the
        // ground, in the fence colour for "Wall" and the crate colour otherwise.
        if (b.kind == "House")
            BuildHouse(t, b);
        else
            Block(t, "Body", {0.0f, b.size.y * 0.5f, 0.0f}, b.size, b.kind == "Wall" ? kFence : kCrate);
        if (b.ladder) BuildLadder(t, b, index);
        ++index;
    }
}

void BuildTerrain(const WorldMap& map) {
    auto* go = GameObject::Create("Terrain");
    go->tag = "Terrain";
    go->transform()->SetPosition(kCorner);
    // The scene's own copy: gathering removes tree instances from it.
    auto data = std::make_shared<engine::TerrainData>(*map.terrain);
    // The drawn terrain and its collider share this one copy, so a change to the data is seen by
    // both.
    go->AddComponent<engine::Terrain>()->terrainData = data;
    go->AddComponent<engine::TerrainCollider>()->SetTerrainData(data);
    go->AddComponent<engine::NavMeshSource>();
}

// Town ground: a thin trigger on the ground that regrowth sees and refuses to plant on. Tagged like
// the terrain so that what looks for ground (radiation, the install ray) still finds it.
void BuildAreas(const WorldMap& map) {
    auto* root = GameObject::Create("Areas")->transform();
    const int avoid = engine::LayerMask::NameToLayer("AvoidObstacle");
    for (const auto& a : map.areas) {
        // The footprint is two-dimensional: its y is the world's z. An area without a height still
        // gets its named object, at height 0, but no trigger.
        auto* go = Child(root, a.name, {a.footprint.centre.x, a.height.value_or(0.0f), a.footprint.centre.y});
        if (!a.height) continue;
        go->tag = "Terrain";
        go->layer = avoid;
        auto* c = go->AddComponent<engine::BoxCollider>();
        c->SetIsTrigger(true);
        c->SetSize({a.footprint.size.x, 0.1f, a.footprint.size.y});
        // With a thickness of 0.1 the slab reaches from 0.08 below the area's height to 0.02 above
        // it, so a ray from above meets it just before ground at that height.
        c->SetCenter({0.0f, -0.03f, 0.0f});
    }
}

// Each volume is one object named "Water": its trigger reaches from below the bed to the surface,
// and its drawn surface is a child.
void BuildWater(const WorldMap& map) {
    auto* root = GameObject::Create("WaterVolumes")->transform();
    const int avoid = engine::LayerMask::NameToLayer("AvoidObstacle");
    for (const auto& w : map.water) {
        // The extra 1.0 keeps the trigger's floor under the bed. With bottom -3 and surface 2, low
        // is -4 and depth 6, so the centre is at -1 and the surface child, 3 above that, lands at
        // 2.
        const float low = w.bottom - 1.0f, depth = w.surface - low;
        auto* go = Child(root, "Water", {w.footprint.centre.x, low + depth * 0.5f, w.footprint.centre.y});
        go->tag = "Inwater";
        go->layer = avoid;
        go->transform()->SetLocalEulerAngles({0.0f, w.footprint.yaw, 0.0f});
        auto* c = go->AddComponent<engine::BoxCollider>();
        c->SetIsTrigger(true);
        c->SetSize({w.footprint.size.x, depth, w.footprint.size.y});
        auto* surface = Child(go->transform(), "WaterSurface", {0.0f, depth * 0.5f, 0.0f});
        // The plane primitive is 10 x 10.
        surface->transform()->SetLocalScale({w.footprint.size.x * 0.1f, 1.0f, w.footprint.size.y * 0.1f});
        Show(surface, PrimitiveType::Plane, kWater);
    }
}

// Fills just the area field that matches the point's type and leaves the others at their defaults.
// Map areas count from 1, so itemArea 1 becomes value 0; for cars 1, 2 and 5 become 0, 1 and 2.
// The casts do no range check, so the map must hold areas that exist for the type.
void SetArea(SceneItemSpawnerEditor& e, const WorldMap::SpawnPoint& p) {
    // Member values count from area_01, except the cars' 01, 02, 05.
    const int value = p.itemArea - 1;
    switch (p.type) {
        case ItemType::drug:
            e.drugArea = static_cast<ItemDrugType>(value);
            break;
        case ItemType::food:
            e.foodArea = static_cast<ItemFoodType>(value);
            break;
        case ItemType::weapon:
            e.weaponArea = static_cast<ItemWeaponType>(value);
            break;
        case ItemType::armor:
            e.armorArea = static_cast<ItemArmorType>(value);
            break;
        case ItemType::tool:
            e.toolArea = static_cast<ItemToolType>(value);
            break;
        case ItemType::car:
            e.carArea = static_cast<ItemCarType>(p.itemArea == 5 ? 2 : value);
            break;
        case ItemType::staff:
            e.staffArea = static_cast<ItemStaffType>(value);
            break;
    }
}

// Returns a reference so that the caller can append to the list in place. Staff leaves the switch
// and uses the final return, which also gives the compiler a result on every path.
std::vector<engine::Ref<Transform>>& Groups(SceneItemInit& init, ItemType type) {
    switch (type) {
        case ItemType::drug:
            return init.drugItemPosition_Parent;
        case ItemType::food:
            return init.foodItemPosition_Parent;
        case ItemType::weapon:
            return init.weaponItemPosition_Parent;
        case ItemType::armor:
            return init.armorItemPosition_Parent;
        case ItemType::tool:
            return init.toolItemPosition_Parent;
        case ItemType::car:
            return init.carItemPosition_Parent;
        case ItemType::staff:
            break;
    }
    return init.staffItemPosition_Parent;
}

// Indexed by the numeric value of ItemType, so the order must match the enum. A new kind also
// needs the array size and loop in BuildSpawning and a case in SetArea and Groups.
const char* const kKindFolders[] = {"Drug", "Food", "Weapon", "Armor", "Tool", "Car", "Staff"};

// Spawn points hang in one group per kind and area: ItemSpawnPoints/<Kind>/<Area>/Point_<line>.
void BuildSpawning(const WorldMap& map) {
    auto* items = GameObject::Create("SceneItems")->transform();
    auto* init = Child(items, "SceneItemInit")->AddComponent<SceneItemInit>();
    init->SavedItemParent_other = Child(items, "SavedItemParent_other")->transform();
    init->SavedItemParent_car = Child(items, "SavedItemParent_car")->transform();
    init->newItemParent_other = Child(items, "newItemParent_other")->transform();
    init->newItemParent_car = Child(items, "newItemParent_car")->transform();

    auto* root = GameObject::Create("ItemSpawnPoints")->transform();
    std::array<Transform*, 7> kinds{};
    for (int k = 0; k < 7; ++k) kinds[k] = Child(root, kKindFolders[k])->transform();
    std::map<std::pair<int, std::string>, Transform*> groups;
    for (const auto& p : map.spawnPoints) {
        const int k = static_cast<int>(p.type);
        // Keyed by kind and area together, so food and drug points in one area get separate
        // groups. Each group is handed to SceneItemInit once, when its first point creates it.
        auto*& group = groups[{k, p.area}];
        if (!group) {
            group = Child(kinds[k], p.area)->transform();
            Groups(*init, p.type).push_back(group);
        }
        auto* point = Child(group, fmt::format("Point_{}", p.line));
        point->transform()->SetPosition(p.position);
        // The point's size travels as its scale: the map's y becomes z, and the height stays 1.
        point->transform()->SetLocalScale({p.size.x, 1.0f, p.size.y});
        auto* e = point->AddComponent<SceneItemSpawnerEditor>();
        e->type = p.type;
        SetArea(*e, p);
        e->typeProbability = p.typeProbability;
        e->areaProbability = p.areaProbability;
        e->numberMin = p.numberMin;
        e->numberMax = p.numberMax;
    }
}

// Marker objects where later parts of the game put the player, the NPCs, the letters and the
// campfires of the scene.
void BuildPlaces(const WorldMap& map) {
    auto* npcs = GameObject::Create("NPCPlaces")->transform();
    auto* letters = GameObject::Create("LetterSpots")->transform();
    auto* campfires = GameObject::Create("StaticCampfires")->transform();
    // Collects letter entries with the same id: the first makes the spot, and each later one adds
    // a "Point" child at its own position. Three entries with one id give one spot with two
    // children.
    std::map<std::string, GameObject*> spots;
    for (const auto& p : map.places) {
        if (p.kind == "Start") {
            // A marker only; PlacePlayerAtStart reads the start from the map and not from this
            // object.
            auto* go = GameObject::Create("PlayerStart");
            go->transform()->SetPosition(p.position);
            go->transform()->SetEulerAngles({0.0f, p.yaw, 0.0f});
        } else if (p.kind == "Npc") {
            auto* go = Child(npcs, p.id);
            go->transform()->SetPosition(p.position);
            go->transform()->SetEulerAngles({0.0f, p.yaw, 0.0f});
        } else if (p.kind == "Letter") {
            auto*& spot = spots[p.id];
            if (!spot) {
                spot = Child(letters, "LetterSpot_" + p.id);
                spot->transform()->SetPosition(p.position);
                // The letters' manager wakes the spots of letters still in the world.
                spot->SetActive(false);
            } else {
                Child(spot->transform(), "Point")->transform()->SetPosition(p.position);
            }
        } else if (p.kind == "Campfire") {
            auto* go = Child(campfires, p.id);
            go->transform()->SetPosition(p.position);
            go->transform()->SetEulerAngles({0.0f, p.yaw, 0.0f});
        } else if (p.kind == "Radiation") {
            // The name matters: the weather's clock finds this object by it.
            auto* go = GameObject::Create("AreaRadiationParent");
            go->transform()->SetPosition(p.position);
        }
    }
}

// Each box becomes an object under ZombieAIManager with its ground extent as scale; the two empty
// roots are created even if the map lists no boxes.
void BuildSpawnBoxes(const WorldMap& map) {
    auto* manager = GameObject::Create("ZombieAIManager")->transform();
    GameObject::Create("AllZombie");
    GameObject::Create("OtherZombie");
    for (const auto& b : map.spawnBoxes) {
        auto* go = Child(manager, "SpawnBox_" + b.name);
        go->transform()->SetPosition(b.position);
        go->transform()->SetLocalScale({b.size.x, 1.0f, b.size.y});
    }
}

// Cell key of a ground point in the 5 x 5 grid of 200 m cells.
int CellKey(const Vector3& p) {
    // Clamping puts points on or beyond the map's border into the nearest edge cell, so the key
    // stays within 0 to 24. A point 450 along x and 210 along z from the origin is in column 2,
    // row 1: key 2 + 5 * 1 = 7.
    int x = glm::clamp(static_cast<int>((p.x - WorldMap::kOrigin) / 200.0f), 0, 4);
    int z = glm::clamp(static_cast<int>((p.z - WorldMap::kOrigin) / 200.0f), 0, 4);
    return x + 5 * z;
}

// The tree carries its size as its scale, so the fellable copy that a blow puts in its place
// (same position, rotation and scale) is as big.
void BuildTree(Transform* parent, const WorldMap::Node& n) {
    // The position is made relative to the corner because the node that holds the trees is itself
    // placed there; world coordinates would be offset twice.
    auto* tree = Child(parent, "Tree", n.position - kCorner);
    tree->tag = "Tree";
    tree->transform()->SetLocalEulerAngles({0.0f, n.yaw, 0.0f});
    tree->transform()->SetLocalScale(Vector3(n.scale));
    // Stands on the ground, 7 high before scaling, and follows the tree's scale. It is narrow, and
    // the crown has no collider, so one can walk under the branches.
    auto* c = tree->AddComponent<engine::CapsuleCollider>();
    c->SetRadius(0.35f);
    c->SetHeight(7.0f);
    c->SetCenter({0.0f, 3.5f, 0.0f});
    auto* trunk = Child(tree->transform(), "Trunk", {0.0f, 2.5f, 0.0f});
    trunk->transform()->SetLocalScale({0.6f, 2.5f, 0.6f});
    Show(trunk, PrimitiveType::Cylinder, {0.40f, 0.27f, 0.15f, 1.0f});
    auto* crown = Child(tree->transform(), "Crown", {0.0f, 6.0f, 0.0f});
    crown->transform()->SetLocalScale(Vector3(4.0f));
    Show(crown, PrimitiveType::Sphere, {0.18f, 0.42f, 0.16f, 1.0f});
}

void BuildRock(Transform* parent, const WorldMap::Node& n) {
    // Lifted by 0.4 times its scale, while half its collider's height is 0.7 times the scale, so
    // the lowest 0.3 is sunk and no gap shows on uneven ground. At scale 1.5 the lift is 0.6 and
    // the height 2.1.
    auto* rock = Child(parent, "Rock", n.position - kCorner + Vector3(0.0f, 0.4f * n.scale, 0.0f));
    rock->tag = "Stone";
    rock->transform()->SetLocalEulerAngles({0.0f, n.yaw, 0.0f});
    rock->transform()->SetLocalScale(Vector3(2.0f, 1.4f, 1.8f) * n.scale);
    rock->AddComponent<engine::BoxCollider>();
    Show(rock, PrimitiveType::Sphere, {0.52f, 0.52f, 0.50f, 1.0f});
}

// A node's children are its 25 sub-areas in key order; the node itself goes to the grid's corner.
void BuildNode(GameObject& root, bool stones) {
    // All 25 cells are created in advance, even those that stay empty, so that a child's index
    // equals its key. They sit at the node's origin, so positions need no offset per cell.
    std::array<Transform*, 25> cells{};
    for (int key = 0; key < 25; ++key)
        cells[key] = Child(root.transform(), fmt::format("SubArea_{}", key))->transform();
    // Reads the map on each instantiation and keeps only the wanted half: rocks for the mineral
    // node, trees for the other.
    for (const auto& n : WorldMapLoader::Shipped()->nodes) {
        if (n.stone != stones) continue;
        if (stones)
            BuildRock(cells[CellKey(n.position)], n);
        else
            BuildTree(cells[CellKey(n.position)], n);
    }
}

// Like the next two shapes this builds only drawn parts, without collider or tag, unlike the trees
// of BuildTree.
void BuildPine(GameObject& root) {
    auto* trunk = Child(root.transform(), "Trunk", {0.0f, 2.0f, 0.0f});
    trunk->transform()->SetLocalScale({0.5f, 2.0f, 0.5f});
    Show(trunk, PrimitiveType::Cylinder, {0.40f, 0.27f, 0.15f, 1.0f});
    auto* crown = Child(root.transform(), "Crown", {0.0f, 6.0f, 0.0f});
    crown->transform()->SetLocalScale({3.0f, 6.0f, 3.0f});
    Show(crown, PrimitiveType::Capsule, {0.12f, 0.35f, 0.18f, 1.0f});
}

// Shares the pine's trunk height, but has a thicker trunk and a round crown.
void BuildBroadleaf(GameObject& root) {
    auto* trunk = Child(root.transform(), "Trunk", {0.0f, 2.0f, 0.0f});
    trunk->transform()->SetLocalScale({0.6f, 2.0f, 0.6f});
    Show(trunk, PrimitiveType::Cylinder, {0.42f, 0.30f, 0.18f, 1.0f});
    auto* crown = Child(root.transform(), "Crown", {0.0f, 5.5f, 0.0f});
    crown->transform()->SetLocalScale(Vector3(4.5f));
    Show(crown, PrimitiveType::Sphere, {0.25f, 0.50f, 0.20f, 1.0f});
}

// The body's centre is raised 0.5, less than half its height of 1.2, so its underside dips below
// the ground.
void BuildMineral(GameObject& root) {
    auto* body = Child(root.transform(), "Body", {0.0f, 0.5f, 0.0f});
    body->transform()->SetLocalScale({1.6f, 1.2f, 1.4f});
    Show(body, PrimitiveType::Sphere, {0.55f, 0.45f, 0.40f, 1.0f});
}

}  // namespace

void RegisterWorldTemplates() {
    // The map files come first because the two node templates read the map when they run.
    WorldMapLoader::RegisterFiles();
    engine::ObjectTemplate::Register(kTreeNodePath, [](GameObject& root) { BuildNode(root, false); });
    engine::ObjectTemplate::Register(kMineralNodePath, [](GameObject& root) { BuildNode(root, true); });
    engine::ObjectTemplate::Register("Prefabs/Terrain/Tree_Pine", BuildPine);
    engine::ObjectTemplate::Register("Prefabs/Terrain/Tree_Broadleaf", BuildBroadleaf);
    engine::ObjectTemplate::Register("Prefabs/Terrain/Mineral", BuildMineral);
}

// One map pointer is held for the whole build, so all parts read the same data. Buildings, water
// and the rest use world coordinates from the map and do not depend on the terrain object being
// there.
void BuildWorld() {
    auto map = WorldMapLoader::Shipped();
    BuildTerrain(*map);
    BuildAreas(*map);
    BuildBuildings(*map);
    BuildWater(*map);
    BuildSpawning(*map);
    BuildPlaces(*map);
    BuildSpawnBoxes(*map);
}

void PlacePlayerAtStart() {
    auto* player = GameObject::FindWithTag("Player");
    const auto* start = WorldMapLoader::Shipped()->FindPlace("Start");
    // With no player or no start in the map, the player stays where it is.
    if (!player || !start) return;
    // Feet on the ground: the controller's centre stands a little over a metre up.
    player->transform()->SetPosition(start->position + Vector3(0.0f, 1.1f, 0.0f));
    player->transform()->SetEulerAngles({0.0f, start->yaw, 0.0f});
}

}  // namespace content::playerinfo
