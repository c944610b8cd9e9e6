/*
 * Builds the tree and rock nodes and keeps the sub-areas near the player switched on. Start or
 * Terrain_Refresh begins the Rebuild coroutine, which refills the area maps; Update then turns the
 * player's position into a cell, the cell into window keys and the keys into areas to switch.
 * Separate ray-based methods count hits on trees and rocks, throw the drops and remove the object.
 */
#include "world/TreeManager.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "world/GatherDrop.h"
#include "world/RockLogic.h"
#include "world/TreeLogic.h"
#include "world/UIRefreshDirector.h"

int TreeManager::CellIndex(float coordinate) {
    // 150 gives 650 / 200 = 3.25, so cell 3.
    return static_cast<int>((coordinate - kGridStart) / kCellSize);
}

std::vector<int> TreeManager::WindowKeys(int xIndex, int zIndex) {
    std::vector<int> keys;
    // Cell (0, 0) yields the keys 0, 5, 1, 6: a corner keeps four of the nine cells.
    for (int x = xIndex - 1; x <= xIndex + 1; ++x)
        for (int z = zIndex - 1; z <= zIndex + 1; ++z)
            if (IsValidIndex(x) && IsValidIndex(z)) keys.push_back(x + kGridSide * z);
    return keys;
}

void TreeManager::Awake() {
    mInstance = this;
    if (auto* cam = engine::Camera::main()) m_camera = cam->gameObject();
    if (auto* player = engine::GameObject::FindWithTag("Player")) mPlayerTrans = player->transform();
}

void TreeManager::Start() {
    is_refresh = true;
    StartCoroutine(Rebuild());
}

void TreeManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void TreeManager::Terrain_Refresh() {
    if (is_refresh) return;
    // Set before the coroutine starts, so a second call is turned away until Rebuild clears it.
    is_refresh = true;
    StartCoroutine(Rebuild());
}

engine::Routine TreeManager::Rebuild() {
    // Emptied before the nodes go, so an Update between the two waits finds no areas of the old
    // nodes to switch.
    mTreeSubAreaDics.clear();
    mMineSubAreaDics.clear();
    oldAciveTreeArea.clear();
    oldAciveMinenalArea.clear();
    if (treeNode) Destroy(treeNode.get());
    if (mineralNode) Destroy(mineralNode.get());
    co_await engine::NextFrame{};

    treeNode = BuildNode(treeNodePrefab, mTreeSubAreaDics);
    mineralNode = BuildNode(mineralNodePrefab, mMineSubAreaDics);
    co_await engine::NextFrame{};

    if (UIRefreshDirector::mInstance) UIRefreshDirector::mInstance->isRefreshFinish_terrain = true;
    is_refresh = false;
    // After later rebuilds the new areas are inactive and the active sets empty, so the next timed
    // Update switches the window on.
    if (isfirst) {
        FindPlayerCell();
        UpdateActiveArea();
        isfirst = false;
    }
}

engine::GameObject* TreeManager::BuildNode(const std::shared_ptr<engine::ObjectTemplate>& prefab,
                                           SubAreas& areas) {
    if (!prefab) return nullptr;
    engine::GameObject* node = prefab->Instantiate();
    node->transform()->SetParent(transform(), false);
    node->transform()->SetPosition({kGridStart, 0.0f, kGridStart});
    // The child order in the prefab is the key: child 7 must be the area at x 2, z 1, since 2 + 5
    // * 1 = 7.
    for (int key = 0; key < node->transform()->childCount(); ++key) {
        engine::Transform* area = node->transform()->GetChild(key);
        areas[key] = area;
        area->gameObject()->SetActive(false);
    }
    return node;
}

void TreeManager::Update() {
    clock += engine::Time::deltaTime;
    if (clock <= checkGap) return;
    FindPlayerCell();
    UpdateActiveArea();
    clock = 0.0f;
}

void TreeManager::FindPlayerCell() {
    if (!mPlayerTrans) {
        // The player may be made after the manager.
        auto* player = engine::GameObject::FindWithTag("Player");
        // Without a player the last cell stays in use, at first (0, 0).
        if (!player) return;
        mPlayerTrans = player->transform();
    }
    const engine::Vector3 p = mPlayerTrans->position();
    playerXCount = CellIndex(p.x);
    playerYCount = CellIndex(p.z);
}

void TreeManager::UpdateActiveArea() {
    const std::vector<int> keys = WindowKeys(playerXCount, playerYCount);
    UpdateActiveArea(keys, mTreeSubAreaDics, oldAciveTreeArea);
    UpdateActiveArea(keys, mMineSubAreaDics, oldAciveMinenalArea);
}

// Switches only the difference between the old and new window. `active` must mirror what is
// switched on, as a key found in it is skipped when areas are turned on.
void TreeManager::UpdateActiveArea(const std::vector<int>& keys, const SubAreas& areas, SubAreas& active) {
    for (auto it = active.begin(); it != active.end();) {
        if (std::find(keys.begin(), keys.end(), it->first) != keys.end()) {
            ++it;
            continue;
        }
        if (it->second) it->second->gameObject()->SetActive(false);
        it = active.erase(it);
    }
    for (int key : keys) {
        if (active.count(key)) continue;
        auto found = areas.find(key);
        if (found == areas.end() || !found->second) continue;
        found->second->gameObject()->SetActive(true);
        active[key] = found->second;
    }
}

// `hit` can be set even when the result is false, since the object met may carry another tag; use
// it only on true.
bool TreeManager::CameraRay(const char* tag, engine::GameObject*& hit) const {
    if (!m_camera) return false;
    const engine::Transform* eye = m_camera->transform();
    engine::RaycastHit info;
    if (!engine::Physics::Raycast(eye->position(), eye->forward(), info)) return false;
    hit = info.gameObject();
    return hit && hit->CompareTag(tag);
}

void TreeManager::CutTree(float /*damage*/) {
    engine::GameObject* tree = nullptr;
    if (!CameraRay("Tree", tree)) return;
    // Another tree restarts the count at 1; with a maximum of 5, the fifth hit on the same tree
    // fells it.
    if (tree->GetInstanceID() == instanceID_tree) {
        ++hits_tree;
    } else {
        hits_tree = 1;
        instanceID_tree = tree->GetInstanceID();
    }
    if (hits_tree < hitsmax_tree) return;
    DropWood(tree->transform()->position());
    Remove_Tree(tree);
    hits_tree = 1;
}

void TreeManager::DigMineral(float damage) {
    engine::GameObject* rock = nullptr;
    if (!CameraRay("Stone", rock)) return;
    const int id = rock->GetInstanceID();
    int& sum = hitDic[id];
    // Each hit loses its fraction: 33.9 counts as 33, so three hits make 99 and the fourth breaks
    // the rock.
    sum += static_cast<int>(damage);
    if (sum < mineralHP_max) return;
    DropMineral(rock->transform()->position());
    Remove_Mineral(rock);
    hitDic.erase(id);
}

// The thrower decides where the items appear; the position is not needed.
void TreeManager::DropWood(engine::Vector3 /*pos*/) {
    const int n = engine::Random::Range(1, 3);
    for (int i = 0; i < n; ++i) GatherDrop::Throw(TreeLogic::kWood, SceneItemType::staff);
}

void TreeManager::DropMineral(engine::Vector3 /*pos*/) {
    const int n = engine::Random::Range(1, 4);
    for (int i = 0; i < n; ++i) GatherDrop::Throw(RockLogic::kStone, SceneItemType::staff);
    // The upper bound is left out, so the draw is 0, 1 or 2 and flint comes one time in three.
    if (engine::Random::Range(0, 3) == 2) GatherDrop::Throw(RockLogic::kFlint, SceneItemType::tool);
}

void TreeManager::Remove_Tree(engine::GameObject* obj) {
    Destroy(obj);
}

void TreeManager::Remove_Mineral(engine::GameObject* obj) {
    Destroy(obj);
}

engine::Transform* TreeManager::CameraTransform() const {
    return m_camera ? m_camera->transform() : nullptr;
}
