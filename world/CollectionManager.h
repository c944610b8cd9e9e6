#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainData.h"
#include "engine/physics/TreeInstance.h"
#include "world/HitsStruct.h"
#include "world/WorldItemIds.h"

// Gathering from the trees the terrain draws: an invisible trigger stands at every tree instance;
// key E cuts the tree the camera looks at (three hits), key D digs a mineral (five hits), key O
// regrows the terrain with new trees at random free spots.
class CollectionManager : public engine::Behaviour {
public:
    static constexpr int kMineralPrototype = 2;
    static constexpr int kStick = WorldItemIds::kStick;
    static constexpr int kWood = WorldItemIds::kWood;
    // A regrowth that meets only refused spots still gives the frame back this often.
    static constexpr int kAttemptsPerFrame = 200;

    static inline CollectionManager* mInstance = nullptr;

    int dropNum_wood = 2, dropNum_mineral = 2;
    float dropArea = 2.0f;
    int maxTreeNumber = 1000;
    float cutTreeArea = 5.0f;
    float digMineralArea = 5.0f;
    int cutMax = 3;
    int digMax = 5;
    std::vector<int> mineralPrototypeIndexs;
    engine::Ref<engine::GameObject> CollectionObjParent;
    std::shared_ptr<engine::ObjectTemplate> treeTriggerObj, treeTriggerParent;
    std::shared_ptr<engine::ObjectTemplate> mineralTriggerObj, mineralTriggerParent;
    engine::Ref<engine::GameObject> m_camera;
    std::shared_ptr<engine::ObjectTemplate> wood, mineral;
    engine::Ref<engine::Terrain> m_terrain;
    std::shared_ptr<engine::TerrainData> m_terrainData;
    engine::Ref<engine::GameObject> m_player;
    int treeProtos = 0;
    // A trigger build or a regrowth runs.
    bool Is_refresh = false;
    // The terrain's trees as the manager knows them, in terrain order.
    std::vector<engine::TreeInstance> backupTreelist;
    // Built indices of the trees felled and minerals dug since the triggers were built.
    std::vector<int> cutTreeIndexlist, digMineralIndexlist;
    std::map<int, HitsStruct> hitsDic;
    engine::Ref<engine::GameObject> obj_tmp;
    engine::Ref<engine::GameObject> obj_treeNodes, obj_mineralNodes;
    bool Is_cleanOldCollider_finish = true;

    // The built index in a trigger's name ("TreeTrigger(Clone)_12" is 12); -1 when it has none.
    static int BuiltIndexOf(const std::string& name);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CutTree(engine::Vector3 pos);
    void DigMineral(engine::Vector3 pos);
    engine::Routine ReFresh();
    // Starts a regrowth unless a build runs; nothing in the game calls it.
    void Terrain_Refresh();
    engine::Routine StartInit();
    void CleanAllOldTrigger();
    void RemoveA_TreeInstance(int index, engine::GameObject* parent, int index_collider);
    // A normalised spot for a new tree, or the zero vector when the spot is refused.
    engine::Vector3 GetAvalidTreePostion() const;
    void DropWood(engine::Vector3 pos);
    void DropMineral(engine::Vector3 pos);
    engine::Vector3 DetectGround(engine::Vector3 pos) const;

private:
    // One hit on what the camera looks at; `kind` is "TreeTrigger" or "MineralTrigger".
    void Hit(const char* kind, int max, std::vector<int>& taken,
             const engine::Ref<engine::GameObject>& parent, bool mineral, engine::Vector3 pos);
    engine::GameObject* MakeNode(const std::shared_ptr<engine::ObjectTemplate>& prefab) const;
};
