/*
 * Creates the managers for tree nodes, gathering triggers and letters, and fills their fields with
 * templates loaded by path and with objects found in the scene. The letter spots are changed in
 * place: each one found is raised, given a LetterLogic and entered in the letter manager's list.
 * Terrain, camera and spots are looked up once, so they must exist before BuildGathering runs.
 */
#include "content/scenes/playerinfo/Gathering.h"

#include <fmt/format.h>

#include "content/scenes/playerinfo/World.h"
#include "content/templates/GatheringTemplates.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Terrain.h"
#include "world/CollectionManager.h"
#include "world/LetterLogic.h"
#include "world/LetterManager.h"
#include "world/TreeManager.h"

namespace content::playerinfo {

using engine::GameObject;
using engine::ObjectTemplate;
using engine::Resources;

namespace {

// The manager gets its two node templates as Load returns them, with no test here.
void BuildTreeManager() {
    auto* trees = GameObject::Create("TreeManager")->AddComponent<TreeManager>();
    trees->treeNodePrefab = Resources::Load<ObjectTemplate>(kTreeNodePath);
    trees->mineralNodePrefab = Resources::Load<ObjectTemplate>(kMineralNodePath);
}

void BuildCollectionManager() {
    auto* go = GameObject::Create("CollectionManager");
    auto* gather = go->AddComponent<CollectionManager>();
    gather->CollectionObjParent = GameObject::Create("CollectionObjParent");
    gather->treeTriggerObj = Resources::Load<ObjectTemplate>(kTreeTriggerPath);
    gather->treeTriggerParent = Resources::Load<ObjectTemplate>(kTreeTriggerParentPath);
    gather->mineralTriggerObj = Resources::Load<ObjectTemplate>(kMineralTriggerPath);
    gather->mineralTriggerParent = Resources::Load<ObjectTemplate>(kMineralTriggerParentPath);
    gather->mineralPrototypeIndexs = {CollectionManager::kMineralPrototype};
    gather->m_camera = GameObject::FindWithTag("MainCamera");
    // Without an object named "Terrain", m_terrain keeps its default value and no warning is
    // logged.
    if (auto* terrain = GameObject::Find("Terrain"))
        gather->m_terrain = terrain->GetComponent<engine::Terrain>();
}

// The spots stand on the ground; lifted a little, the letter's ground ray starts above it.
constexpr float kSpotLift = 1.0f;

void BuildLetters() {
    auto* letters = GameObject::Create("LetterManager")->AddComponent<LetterManager>();
    auto* spots = GameObject::Find("LetterSpots");
    for (int i = 0; i < LetterManager::kLetterCount; ++i) {
        // Spot names count from 1 and indices from 0, so "LetterSpot_1" belongs to index 0. With
        // no "LetterSpots" parent, every letter takes the missing branch.
        engine::Transform* spot =
            spots ? spots->transform()->Find(fmt::format("LetterSpot_{}", i + 1)) : nullptr;
        if (!spot) {
            engine::Log::Warning("Gathering: no spot for letter {}", i + 1);
            // The empty entry keeps list positions equal to letter indices. If "LetterSpot_3" is
            // missing, slot 2 stays empty and "LetterSpot_4" still lands in slot 3.
            letters->Letters_M.emplace_back();
            continue;
        }
        // The lift is relative to where the spot stands, so building twice would raise it by 2.0
        // and add a second LetterLogic.
        spot->Translate({0.0f, kSpotLift, 0.0f}, true);
        spot->gameObject()->AddComponent<LetterLogic>()->index = i;
        letters->Letters_M.emplace_back(spot->gameObject());
    }
}

}  // namespace

void BuildGathering() {
    BuildTreeManager();
    BuildCollectionManager();
    BuildLetters();
}

}  // namespace content::playerinfo
