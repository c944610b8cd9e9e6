#pragma once
#include <array>
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "inventory/BagModle.h"

// The inventory service and the bag screen of the play scene.
// Filled in later: the bag's stacks, its cells and screen, and the item use paths.
class UIBagDirector : public engine::Behaviour {
public:
    static inline UIBagDirector* mInstance = nullptr;

    static constexpr int shortCut_MAX = 6;  // a ShortCut of 6 means: not on the bar
    static constexpr int bagCellCount = 99;

    // The bag's stacks in insertion order; the list that is saved.
    static inline SaveList<ProtoData::BagItem> curBagItemList;
    // Filled in later: the equipment as the scene restores and saves it.
    static inline SaveList<ProtoData::EquipmentItem> curEquipmentItemList;

    // Bag cell to stack: the records of curBagItemList.
    std::array<std::shared_ptr<ProtoData::BagItem>, bagCellCount> curBagItemArray;
    std::array<std::shared_ptr<ProtoData::BagItem>, shortCut_MAX> curShortCutArray;
    // What a shortcut cell stands for: 0 empty, 1 a bag stack, -1 an equipped item.
    std::array<int, shortCut_MAX> curShortCutMapArray{};
    int bagitemGridNumber_basic = 10;
    // Filled in later: set from the equipped armour when the scene starts.
    int bagitemGridNumber = 10;

    BagModle bagModle = BagModle::bag;

    void Awake() override;
    void OnDestroy() override;

    // Adds the stack to the first like stack, else to the first free cell (also on shortcut cell
    // `_shortCut` when 0-5), else throws it into the world whole.
    void GetProps(std::shared_ptr<ProtoData::BagItem> _data, int _shortCut);
    // Whether GetProps would store the stack, and in which cell; changes nothing.
    bool CheckGetPropsStauts(const ProtoData::BagItem& _data, int& index_out) const;
    // Every usable cell holds a stack.
    bool IsBagFull() const;
    void DestroyformShortCut(int index_shortcut);

    // A drug's cure codes, up to five digits read left to right: 0 ends them, 1 cures bleeding,
    // fracture and disease, 2 the fracture, 3 bleeding, 4 disease; anything else does nothing.
    void AttributeTransfer_BagItemUser_DrugDebuff(const std::string& num_debuff);

    // Whether any stack holds the item id.
    bool CheckExchageBagItemStatus(const std::string& id) const;
    // Takes `number` units of the item id from the stacks in list order; a stack that runs out
    // frees its cell and its shortcut cell.
    void DestroyFormBag(const std::string& id, int number);
    // Filled in later: the equipment cell and the shortcut cell show the change. Stores a changed
    // equipped item in its slot; the torch also sets the HUD meter.
    void UpdateEquipmentArribute(const std::shared_ptr<ProtoData::EquipmentItem>& data);
    // Filled in later: the selected equipment cell when none is given, the rebuilt capacity and grid
    // for armour. Takes an equipped item back into the bag as a stack of one.
    void EquipmentToBag(const std::shared_ptr<ProtoData::EquipmentItem>& tmp);
    // Filled in later: the empty equipment cell and the cleared selection. Deletes a held weapon or
    // tool from the equipment; it does not return to the bag.
    void DestroyFormHangHeld(const std::shared_ptr<ProtoData::EquipmentItem>& data);

private:
    // The lowest empty usable cell, or -1.
    int FreeCell() const;
    // The first stack in list order that `_data` joins; weapons and tools never stack, food only
    // when both freshness values lie on the same side of 60.
    std::shared_ptr<ProtoData::BagItem> LikeStack(const ProtoData::BagItem& _data) const;
    static void ThrowIntoWorld(const ProtoData::BagItem& record);
    static void RemoveEquipment(const ProtoData::EquipmentItem& item);
};
