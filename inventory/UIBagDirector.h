#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/BagItemPrefabType.h"
#include "inventory/BagModle.h"
#include "inventory/BagitemToggleType.h"

class BagItemPrefab;
class CharacterMotor;
class DeBuffControl;

// The inventory service of the whole game and the bag screen of the play scene: the bag's stacks,
// the shortcut bar, the equipment slots, and every way items come in and go out.
class UIBagDirector : public engine::Behaviour {
public:
    using BagItemPtr = std::shared_ptr<ProtoData::BagItem>;
    using EquipmentPtr = std::shared_ptr<ProtoData::EquipmentItem>;

    static inline UIBagDirector* mInstance = nullptr;

    static constexpr int shortCut_MAX = 6;  // a ShortCut of 6 means: not on the bar
    static constexpr int equipment_MAX = 8;
    static constexpr int bagCellCount = 99;
    static constexpr int handSlot = 7;

    // The bag's stacks in insertion order, and the equipped items; the lists that are saved.
    static inline SaveList<ProtoData::BagItem> curBagItemList;
    static inline SaveList<ProtoData::EquipmentItem> curEquipmentItemList;

    // Bag cell to stack: the records of curBagItemList.
    std::array<BagItemPtr, bagCellCount> curBagItemArray;
    // The record a shortcut cell shows: a bag stack itself, or a display record of an equipped item.
    std::array<BagItemPtr, shortCut_MAX> curShortCutArray;
    // What a shortcut cell stands for: 0 empty, 1 a bag stack, -1 an equipped item.
    std::array<int, shortCut_MAX> curShortCutMapArray{};
    std::array<EquipmentPtr, equipment_MAX> curEquipmentArray;
    int bagitemGridNumber_basic = 10;
    int bagitemGridNumber = 10;

    TableDic<std::string, ProtoData::TItem> AllItemDictionary;
    TableDic<std::string, ProtoData::TDrug> DrugDictionary;
    TableDic<std::string, ProtoData::TFood> FoodDictionary;
    TableDic<std::string, ProtoData::TWeapon> WeaponDictionary;
    TableDic<std::string, ProtoData::TArmor> ArmorDictionary;
    TableDic<std::string, ProtoData::TTool> ToolDictionary;
    TableDic<std::string, ProtoData::TStaff> StaffDictionary;

    engine::Ref<engine::GameObject> m_player;
    engine::Ref<DeBuffControl> m_debuffControl;
    engine::Ref<CharacterMotor> m_characterMotor;

    // The screen, set by the scene. Every member may be missing: the service works without it.
    engine::Ref<engine::GameObject> bagItemGrid, shortCutGrid;
    engine::Ref<engine::ScrollRect> bagItemScrollRect;
    std::array<engine::Ref<engine::GameObject>, equipment_MAX> spawns_equepment;
    std::shared_ptr<engine::ObjectTemplate> bagItemPrefab_empty;
    engine::Ref<engine::ToggleGroup> toggleGroup_bag;
    std::vector<engine::Ref<engine::GameObject>> middleNodeObjs, introNodeObjs;
    engine::Ref<engine::GameObject> equipmentNodeObj, introNodeObj, ShortEditBtn;
    engine::Ref<engine::Button> useBtn;
    engine::Ref<engine::Text> useT;
    engine::Ref<engine::GameObject> mask_useBtn;
    engine::Ref<engine::Button> ThrowBtn;
    engine::Ref<engine::GameObject> ThrowBtn_mask;
    engine::Ref<engine::Text> introBagItemNameT, introBagItemT, colorAttributeT;
    engine::Ref<engine::ScrollRect> bagIntroScrollRect;

    BagModle bagModle = BagModle::bag;
    bool bagOpen = false;
    BagitemToggleType curBagitemToggleType = BagitemToggleType::bag;
    BagItemPtr curBagItem;
    EquipmentPtr curEquipment;
    BagItemPrefabType curBagItemPrefabType = BagItemPrefabType::none;
    engine::Vector2 bagItemGrid_size{0.0f}, bagItemGrid_anchor{0.0f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- The service ---------------------------------------------------------------------------

    // Adds the stack to the first like stack, else to the first free cell (also on shortcut cell
    // `_shortCut` when 0-5), else throws it into the world whole.
    void GetProps(BagItemPtr _data, int _shortCut);
    // Whether GetProps would store the stack, and in which cell; changes nothing.
    bool CheckGetPropsStauts(const ProtoData::BagItem& _data, int& index_out) const;
    // A new one-unit stack for an item id, filled from the tables.
    BagItemPtr CreateBagItemByID(const std::string& id) const;
    void DestroyFormBag(const std::string& id, int number);
    void DestroyBerryFormBag(int number, const std::string& id);
    void DestroyPropsformBag_resolve(int index, int number);
    void DestroyformShortCut(int index_shortcut);
    int GetBagItemNumber_ByID(const std::string& ID) const;
    bool CheckExchageBagItemStatus(const std::string& id) const;
    // Every usable cell holds a stack.
    bool IsBagFull() const;
    void CheckBagCapacity();
    void ClearBagItem();
    int MatchBagitemListIndex(int index) const;
    int MatchEquipmentListIndex(int index) const;
    void ClearCurItemInfo();

    // The first two steps of the save chain.
    static void SaveBagData();
    static void SaveEquipmentData();

    void Init();
    void InitData();
    void NewGameAddPurchaseData();
    static void ClearStaticData();

    // --- Using, equipping, throwing ------------------------------------------------------------

    void OnUseBtnPressed();
    void UseMethod_Bagitem();
    void UserMethod_ShortCut();
    void AttributeTransfer_BagItemUse(const ProtoData::BagItem& _data);
    // A drug's cure codes, up to five digits read left to right: 0 ends them, 1 cures bleeding,
    // fracture and disease, 2 the fracture, 3 bleeding, 4 disease; anything else does nothing.
    void AttributeTransfer_BagItemUser_DrugDebuff(const std::string& num_debuff);
    void BagToEquipment();
    // None takes off the selected equipped item.
    void EquipmentToBag(EquipmentPtr tmp = nullptr);
    void DestroyFormHangHeld(EquipmentPtr _data);
    void UpdateEquipmentArribute(EquipmentPtr _data);
    void OnThrowBtnPressed();
    void ThrowFormBag(BagItemPtr data_throw, int _number, bool toscene);
    // False, with a log line, when the world made nothing of it.
    static bool ThorwEventNoticeToScene(const ProtoData::BagItem& data);
    void ChangeShortCutItemIndex(int index, int shortcut);

    // --- The screen ----------------------------------------------------------------------------

    void InitChildForGrid(const engine::ObjectTemplate* target, engine::GameObject* parentObj,
                          BagItemPrefabType type, BagItemPtr _data, int index);
    void InitChildForFixedPosition(const engine::ObjectTemplate* obj_target, engine::GameObject* parentObj,
                                   EquipmentPtr _data, float scale);
    void InitBagItem();
    void InitShortCutItem();
    void InitEquipmentItem();
    void ClearShortCutObjects();
    void DynamicBagitemGridSize(bool is_start);

    void ViewToBagModle();
    void ViewToShortCutEditModel();
    void ViewToResolveModle();
    void ViewToHandBookModle();
    void BagViewSkip();
    void OnToggleValueChanged(engine::Toggle* toggle);
    void OnBagbtnPressed();
    void OnShortCutEditBtnPressed();
    void ViewSkipBagitemClear();
    void ViewSkipAllClear();

    void UpdateBagitem(BagItemPtr _data, BagItemPrefabType _type);
    void UpdateShortCut(BagItemPtr _data, BagItemPrefabType _type);
    void UpdateEquipmentItem(EquipmentPtr _equipmentitem, BagItemPrefabType _type);
    void UpdateBagitemIntro();
    void UpdateEquipmentIntro();
    void UpdateEquipBtnMethod_Use();
    void UpdateEquipBtnMethod_Equip();
    void UpdateEquipBtnMethod_Unload();
    void IntroUIClear();
    void ClearBagIntro();
    void ClearEquipmentIntro();

    void BagToShortCut(BagItemPrefab* obj, int index_empty);
    void ShortCutToBag(BagItemPrefab* obj);

    // The cell template of an item, or the empty cell when the registry has none.
    const engine::ObjectTemplate* CellTemplate(const ProtoData::BagItem* data) const;
    const engine::ObjectTemplate* CellTemplate(const ProtoData::EquipmentItem* data) const;
    // The cell at a grid position, or none.
    static BagItemPrefab* CellAt(const engine::GameObject* grid, int index);
    BagItemPrefab* EquipmentCell(int slot) const;

private:
    int FreeCell() const;
    // The first stack in list order that `_data` joins; weapons and tools never stack, food only
    // when both freshness values lie on the same side of 60.
    BagItemPtr LikeStack(const ProtoData::BagItem& _data) const;
    // The stack leaves the list, the array, its shortcut cell and its bag cell.
    void RemoveStack(const BagItemPtr& stack);
    void RebuildBagCell(int index);
    void RebuildShortCutCell(int index);
    void RebuildEquipmentCell(int slot);
    void SelectBagCell(int index);
    void SetUseEnabled(bool enabled);
    void SetUseButton(bool enabled, int label);
    void SetThrowButton(bool shown, bool enabled);
    void ShowTorchIcon() const;
    int SlotOf(const ProtoData::BagItem& stack) const;
    // Keeps only the saved records a table knows, each in a cell of its own.
    void CheckRestoredRecords();
    bool KnownRecord(const std::string& id, const std::string& type, const std::string& name) const;
};
