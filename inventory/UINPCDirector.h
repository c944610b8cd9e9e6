#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "creatures/NPCBase.h"
#include "creatures/NPCStatusNode.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "inventory/BagItemPrefabType.h"
#include "ui/PropLoadingBar.h"

// The NPC screen: the current NPC and the button floating over it, the status page, and the trade
// page with its crafting and giving sub-pages over a copy of the player's bag.
class UINPCDirector : public engine::Behaviour {
public:
    using BagItemPtr = std::shared_ptr<ProtoData::BagItem>;
    using TargetPtr = std::shared_ptr<const ProtoData::NPCHandbookTarget>;

    static inline UINPCDirector* mInstance = nullptr;

    static constexpr const char* CellTemplatePrefix = "Prefabs/UI/Toggle/Handbook/";
    static constexpr const char* IntroOneTemplatePrefix = "Prefabs/UI/HandbookIntro/one/";
    static constexpr int npcBag_max = 10;
    static constexpr int tmpBag_max = 4;
    static constexpr int playerBag_max = 99;

    engine::Ref<engine::GameObject> level1Obj, level2Obj, inventoryObj, handbookObj;
    engine::Ref<engine::GameObject> NPCUINodeObj;
    engine::Ref<engine::Text> NPCNameT;
    engine::Ref<engine::Button> NPCBtn;
    engine::Ref<NPCBase> curNPC;
    // Set while an NPC is current, so the HUD brings the button back on its return to main.
    bool is_reActive = false;
    engine::Ref<engine::GameObject> handbookGrid, introGrid, playerBagGrid, npcBagGrid, tmpBagGrid;
    engine::Ref<engine::Text> introT;
    std::shared_ptr<engine::ObjectTemplate> bagitemPrefab_empty;
    engine::Ref<NPCStatusNode> engineerStatusNode, docterStatusNode, dressmakerStatusNode;
    TableDic<std::string, ProtoData::NPCHandbookOrigin> NPCHandbookOriginDic;
    TableDic<std::string, ProtoData::NPCHandbookTarget> NPCHandbookTargetDic;
    engine::Ref<engine::GameObject> obj_target;
    TargetPtr curNPChandbook_target;
    std::array<BagItemPtr, npcBag_max> curNPCBagItemArray;
    std::array<BagItemPtr, playerBag_max> curPlayerBagItemArray;
    std::array<BagItemPtr, tmpBag_max> curtmpBagItemArray;
    std::vector<BagItemPtr> playerBagList;
    std::vector<BagItemPtr> NPCBagList;
    BagItemPtr curBagItem;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- The NPC and the status page ---------------------------------------------------------
    void Init();
    void InitUI();
    void ShowNPCUI(NPCBase* npc);
    void UnShowNPCUI();
    void ReActive();
    void InitData();
    void ParseNPCBagData();
    void NPCStatusIntroClear();
    void DelayShowUI_Start();

    // --- Crafting -----------------------------------------------------------------------------
    void OnBtnClick_Handbook();
    void RefreshNPCHandbook();
    void NPCHandbookClear();
    bool CheckStaus(const std::string& id) const;
    void UpdataCurHandbook(TargetPtr data);
    void IntroClear();
    void ShowIntro();
    void OnBtnClick_Systenesis();
    void WaitToSynthenis();
    // Whether a crafting bar is filling.
    bool IsSynthesizing() const { return static_cast<bool>(mBar); }

    // --- The copy of the player's bag ---------------------------------------------------------
    void RefreshPlayerBag();
    void ClearPlayer();
    void InitPlayerBag();
    void InitChildforGrid(engine::GameObject* obj, engine::GameObject* parent, TargetPtr data);
    void InitChildforGrid(engine::GameObject* obj, engine::GameObject* parent, BagItemPtr data,
                          BagItemPrefabType type, int index);

    // --- Giving -------------------------------------------------------------------------------
    void OnBtnClick_Inventory();
    void ReFreshInventory();
    void InitInventoryData();
    void RefreshNPCBag();
    void ClearNPC();
    void ClearTmp();
    void InitNPCBag();
    void InitTmpBag();
    void PlayerBagToTmpBag(BagItemPtr _data);
    void TmpBagToPlayerBag(BagItemPtr _data);
    int GetTmpBagIndex_Avild() const;
    int GetPlayerBagIndex_Avild() const;
    int GetNPCBagIndex_Avild() const;
    int MatchPlayerListIndex(int index_) const;
    int MatchNPCListIndex(int index_) const;
    void OnUpBtnPressed();
    bool CheckTmpBagitemUpAvild(const std::vector<BagItemPtr>& _list) const;
    bool JudgeNPCBagContainEelement(const ProtoData::BagItem& tmp) const;
    void InsertOneBagItmtoNPCBag(const BagItemPtr& data);
    void SaveTempDataToNPCBag();

    // Food joins food on the same side of freshness 60 (exactly 60 joins nothing); a drug joins by id.
    static bool SameStack(const ProtoData::BagItem& a, const ProtoData::BagItem& b);

private:
    // Puts the cell of a stack, or an empty cell, into a grid at a sibling position.
    void MakeCell(engine::GameObject* grid, const BagItemPtr& data, BagItemPrefabType type, int index);
    void RenumberNPCBag();
    engine::Ref<PropLoadingBar> mBar;
    TargetPtr mPressedTarget;
};
