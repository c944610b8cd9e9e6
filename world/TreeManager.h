#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

// The tree and rock nodes of the play world: a 5 x 5 grid of 200 m cells whose sub-areas are
// active only in the 3 x 3 window around the player, rebuilt whole when the world refreshes.
class TreeManager : public engine::Behaviour {
public:
    using SubAreas = std::map<int, engine::Ref<engine::Transform>>;

    static constexpr float kGridStart = -500.0f;
    static constexpr float kCellSize = 200.0f;
    static constexpr int kGridSide = 5;

    static inline TreeManager* mInstance = nullptr;

    std::shared_ptr<engine::ObjectTemplate> treeNodePrefab, mineralNodePrefab;
    engine::Ref<engine::GameObject> treeNode, mineralNode;
    engine::Ref<engine::GameObject> m_camera;
    // Ray cutting counts its hits on one tree at a time.
    int instanceID_tree = 0;
    int hits_tree = 1;
    int hitsmax_tree = 5;
    int mineralHP_max = 100;
    // A rebuild runs.
    bool is_refresh = false;
    // Damage summed per rock by ray digging.
    std::map<int, int> hitDic;
    engine::Ref<engine::Transform> mPlayerTrans;
    SubAreas mTreeSubAreaDics, mMineSubAreaDics;
    float clock = 0.0f;
    float checkGap = 2.0f;
    int playerXCount = 0, playerYCount = 0;
    bool isfirst = true;
    SubAreas oldAciveTreeArea, oldAciveMinenalArea;

    // A coordinate's cell index: whole part, toward zero, of (coordinate + 500) / 200.
    static int CellIndex(float coordinate);
    static bool IsValidIndex(int index) { return index >= 0 && index < kGridSide; }
    // The keys of the window around a cell: x outer, z inner, cells off the grid left out.
    static std::vector<int> WindowKeys(int xIndex, int zIndex);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The camera the attack rays start from; none before Awake found one.
    engine::Transform* CameraTransform() const;
    // Rebuilds both nodes unless a rebuild runs; the world refresh calls it.
    void Terrain_Refresh();

    // Cutting and digging by a ray from the camera; nothing in the game calls them.
    void CutTree(float damage);
    void DigMineral(float damage);
    void DropWood(engine::Vector3 pos);
    void DropMineral(engine::Vector3 pos);
    void Remove_Tree(engine::GameObject* obj);
    void Remove_Mineral(engine::GameObject* obj);

private:
    engine::Routine Rebuild();
    engine::GameObject* BuildNode(const std::shared_ptr<engine::ObjectTemplate>& prefab, SubAreas& areas);
    void FindPlayerCell();
    void UpdateActiveArea();
    static void UpdateActiveArea(const std::vector<int>& keys, const SubAreas& areas, SubAreas& active);
    bool CameraRay(const char* tag, engine::GameObject*& hit) const;
};
