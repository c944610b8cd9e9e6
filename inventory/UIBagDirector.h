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

private:
    // The lowest empty usable cell, or -1.
    int FreeCell() const;
    // The first stack in list order that `_data` joins; weapons and tools never stack, food only
    // when both freshness values lie on the same side of 60.
    std::shared_ptr<ProtoData::BagItem> LikeStack(const ProtoData::BagItem& _data) const;
    static void ThrowIntoWorld(const ProtoData::BagItem& record);
};
