/*
 * Mirrors the terrain's tree instances in a list and builds one named trigger per instance, spread
 * over several frames. A hit raycasts from the camera, reads the instance's built index from the
 * trigger name and counts hits under it; the last hit removes both the instance and the trigger
 * and throws the drops. Built indices stay fixed while the list shrinks, so the lists of taken
 * indices are needed to translate between them. A regrowth replaces all instances and then runs
 * the trigger build again, which resets those indices and counts.
 */
#include "world/CollectionManager.h"

#include <algorithm>
#include <charconv>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "world/GatherDrop.h"
#include "world/UIRefreshDirector.h"

int CollectionManager::BuiltIndexOf(const std::string& name) {
    const auto first = name.find('_');
    if (first == std::string::npos) return -1;
    // The index is the text between the first and second underscore, or up to the end: "A_12_b"
    // gives 12.
    const auto end = name.find('_', first + 1);
    const std::string text =
        name.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
    int index = -1;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole text must be a number, so "A_1x" is refused, and so is a negative such as "A_-3".
    if (ec != std::errc{} || ptr != text.data() + text.size() || index < 0) return -1;
    return index;
}

void CollectionManager::Awake() {
    mInstance = this;
}

void CollectionManager::Start() {
    if (!m_terrain) m_terrain = engine::Terrain::activeTerrain();
    if (m_terrain) m_terrainData = m_terrain->terrainData;
    m_player = engine::GameObject::FindWithTag("Player");
    if (!m_terrainData) {
        engine::Log::Warning("CollectionManager: no terrain to gather from");
        return;
    }
    treeProtos = static_cast<int>(m_terrainData->treePrototypes().size());
    // Set before the build starts and cleared at its end, so key O cannot begin a regrowth in
    // between.
    Is_refresh = true;
    StartCoroutine(StartInit());
}

void CollectionManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void CollectionManager::Update() {
    if (!m_terrainData) return;
    const engine::Vector3 pos = m_player ? m_player->transform()->position() : engine::Vector3(0.0f);
    // The chain handles one key per frame, with E taking precedence over O and O over D.
    if (engine::Input::GetKeyDown(engine::KeyCode::E))
        CutTree(pos);
    else if (engine::Input::GetKeyDown(engine::KeyCode::O) && !Is_refresh)
        StartCoroutine(ReFresh());
    else if (engine::Input::GetKeyDown(engine::KeyCode::D))
        DigMineral(pos);
}

void CollectionManager::Terrain_Refresh() {
    if (Is_refresh || !m_terrainData) return;
    StartCoroutine(ReFresh());
}

engine::GameObject* CollectionManager::MakeNode(const std::shared_ptr<engine::ObjectTemplate>& prefab) const {
    if (!prefab) return nullptr;
    engine::GameObject* node = prefab->Instantiate();
    if (CollectionObjParent) node->transform()->SetParent(CollectionObjParent->transform(), true);
    return node;
}

engine::Routine CollectionManager::StartInit() {
    backupTreelist.clear();
    hitsDic.clear();
    cutTreeIndexlist.clear();
    digMineralIndexlist.clear();
    // This copy fixes the numbering: an instance's place in it now becomes its built index.
    backupTreelist = m_terrainData->treeInstances();

    obj_treeNodes = MakeNode(treeTriggerParent);
    obj_mineralNodes = MakeNode(mineralTriggerParent);

    const engine::Vector3 origin = m_terrain ? m_terrain->GetPosition() : engine::Vector3(0.0f);
    const engine::Vector3 size = m_terrainData->size();
    for (int i = 0; i < static_cast<int>(backupTreelist.size()); ++i) {
        const bool isMineral = backupTreelist[i].prototypeIndex == kMineralPrototype;
        const auto& prefab = isMineral ? mineralTriggerObj : treeTriggerObj;
        const auto& node = isMineral ? obj_mineralNodes : obj_treeNodes;
        if (prefab) {
            // Instance positions are fractions of the terrain size. On a terrain 1000 wide with
            // its origin at 0, an x of 0.25 puts the trigger at 250.
            const engine::Vector3 at = origin + backupTreelist[i].position * size;
            engine::GameObject* trigger = prefab->Instantiate(at, engine::Math::Identity);
            // Hit recovers the index from this suffix, so the prefab's own name must not contain
            // an underscore before it.
            trigger->name += "_" + std::to_string(i);
            if (node) trigger->transform()->SetParent(node->transform(), true);
        }
        // Yields after every tenth instance to spread the instantiation over frames.
        if (i % 10 == 0) co_await engine::NextFrame{};
    }

    Is_refresh = false;
    if (UIRefreshDirector::mInstance) UIRefreshDirector::mInstance->isRefreshFinish_terrain = true;
}

void CollectionManager::CutTree(engine::Vector3 pos) {
    Hit("TreeTrigger", cutMax, cutTreeIndexlist, obj_treeNodes, false, pos);
}

void CollectionManager::DigMineral(engine::Vector3 pos) {
    Hit("MineralTrigger", digMax, digMineralIndexlist, obj_mineralNodes, true, pos);
}

void CollectionManager::Hit(const char* kind, int max, std::vector<int>& taken,
                            const engine::Ref<engine::GameObject>& parent, bool mineral,
                            engine::Vector3 pos) {
    if (!m_camera) return;
    const engine::Transform* eye = m_camera->transform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(eye->position(), eye->forward(), hit)) return;
    engine::GameObject* trigger = hit.gameObject();
    if (!trigger || trigger->name.find(kind) == std::string::npos) return;
    const int k = BuiltIndexOf(trigger->name);
    if (k < 0) return;

    // With a limit of 3, the first hit stores 1, the second raises it to 2 and the third falls
    // through to the removal. A limit of 1 falls through at once.
    auto entry = hitsDic.find(k);
    if (entry == hitsDic.end()) {
        hitsDic[k] = HitsStruct{1, 0};
        if (max != 1) return;
    } else if (entry->second.hits < max - 1) {
        ++entry->second.hits;
        return;
    }

    taken.push_back(k);
    // Must be read now, as the position among siblings shifts whenever an earlier trigger is
    // removed.
    const int colliderIndex = trigger->transform()->GetSiblingIndex();
    // Every instance taken before k moved k one place to the front.
    auto below = [k](const std::vector<int>& list) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [k](int i) { return i < k; }));
    };
    // Both lists count because trees and minerals share one numbering. With 4 and 7 felled and 12
    // dug, built index 10 is now at 8. The entry just added for k does not count, since only
    // smaller indices do.
    const int present = k - below(cutTreeIndexlist) - below(digMineralIndexlist);
    RemoveA_TreeInstance(present, parent.get(), colliderIndex);
    if (mineral)
        DropMineral(pos);
    else
        DropWood(pos);
}

void CollectionManager::RemoveA_TreeInstance(int index, engine::GameObject* parent, int index_collider) {
    if (index < 0 || index >= static_cast<int>(backupTreelist.size())) {
        engine::Log::Warning("CollectionManager: no tree instance {} of {}", index, backupTreelist.size());
        return;
    }
    // The list and the terrain must stay in step: the shortened list is written back below, and
    // later index translations rely on it.
    backupTreelist.erase(backupTreelist.begin() + index);
    if (parent && index_collider >= 0 && index_collider < parent->transform()->childCount()) {
        obj_tmp = parent->transform()->GetChild(index_collider)->gameObject();
        Destroy(obj_tmp.get());
    }
    if (m_terrainData) m_terrainData->SetTreeInstances(backupTreelist);
}

void CollectionManager::CleanAllOldTrigger() {
    Is_cleanOldCollider_finish = false;
    // The triggers are children of these two nodes, so destroying the nodes clears them all.
    if (obj_treeNodes) Destroy(obj_treeNodes.get());
    if (obj_mineralNodes) Destroy(obj_mineralNodes.get());
    Is_cleanOldCollider_finish = true;
}

engine::Routine CollectionManager::ReFresh() {
    co_await engine::NextFrame{};
    Is_refresh = true;
    CleanAllOldTrigger();

    std::vector<engine::TreeInstance> grown;
    int minerals = 0, trees = 0, attempts = 0;
    while (static_cast<int>(grown.size()) < maxTreeNumber) {
        const engine::Vector3 spot = GetAvalidTreePostion();
        // The zero vector signals a refused spot, which is retried without adding a tree.
        if (spot == engine::Vector3(0.0f)) {
            if (++attempts >= kAttemptsPerFrame) {
                attempts = 0;
                co_await engine::NextFrame{};
            }
            continue;
        }
        engine::TreeInstance tree;
        tree.position = spot;
        tree.heightScale = engine::Random::Range(0.8f, 1.2f);
        // Width follows height so that a tree is scaled evenly.
        tree.widthScale = tree.heightScale;
        tree.rotation = engine::Random::Range(0.0f, 3.14f) / 3.14f;
        tree.color = engine::Color(1.0f);
        tree.lightmapColor = engine::Color(1.0f);
        // Each prototype is equally likely, minerals included, so their share follows from the
        // number of prototypes.
        tree.prototypeIndex = engine::Random::Range(0, treeProtos);
        grown.push_back(tree);
        (tree.prototypeIndex == kMineralPrototype ? minerals : trees) += 1;
        if (grown.size() % 10 == 0) {
            // The frame is being given back anyway, so the count of refused spots starts over.
            attempts = 0;
            co_await engine::NextFrame{};
        }
    }
    // Has to come before the trigger build, which copies its list from the terrain.
    m_terrainData->SetTreeInstances(std::move(grown));
    engine::Log::Info("CollectionManager: regrew {} trees and {} minerals", trees, minerals);

    while (!Is_cleanOldCollider_finish) co_await engine::NextFrame{};
    StartCoroutine(StartInit());
    co_await engine::NextFrame{};
}

engine::Vector3 CollectionManager::GetAvalidTreePostion() const {
    const engine::Vector3 origin = m_terrain ? m_terrain->GetPosition() : engine::Vector3(0.0f);
    const engine::Vector3 size = m_terrainData->size();
    // The ray starts at the terrain's full height over a random point, so obstacles standing on
    // the ground are met first.
    const engine::Vector3 above = origin + engine::Vector3(engine::Random::Range(0.0f, size.x), size.y,
                                                           engine::Random::Range(0.0f, size.z));
    engine::RaycastHit hit;
    // A ray that meets nothing finds no ground to grow on.
    if (!engine::Physics::Raycast(above, engine::Math::Down, hit, 1000.0f)) return engine::Vector3(0.0f);
    if (hit.gameObject() && hit.gameObject()->layer == engine::LayerMask::NameToLayer("AvoidObstacle"))
        return engine::Vector3(0.0f);
    // The inverse of the mapping used when placing triggers: a hit 250 units along a 1000 unit
    // side becomes 0.25.
    return (hit.point - origin) / size;
}

void CollectionManager::DropWood(engine::Vector3 /*pos*/) {
    const int n = engine::Random::Range(1, 3);
    for (int i = 0; i < n; ++i) GatherDrop::Throw(kStick, SceneItemType::staff);
}

void CollectionManager::DropMineral(engine::Vector3 /*pos*/) {
    const int n = engine::Random::Range(1, 4);
    for (int i = 0; i < n; ++i) GatherDrop::Throw(kWood, SceneItemType::staff);
}

engine::Vector3 CollectionManager::DetectGround(engine::Vector3 pos) const {
    engine::RaycastHit hit;
    // When nothing lies within 100 units below, the given position is returned unchanged.
    if (engine::Physics::Raycast(pos, engine::Math::Down, hit, 100.0f)) return hit.point;
    return pos;
}
