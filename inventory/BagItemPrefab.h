#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/BagItemPrefabType.h"

// The item cell of every grid: bag, shortcut bar, equipment slots, dismantling, locker, NPC bags
// and the campfire. What a chosen cell does depends on the bag screen's mode and the cell's grid.
class BagItemPrefab : public engine::Behaviour {
public:
    static constexpr const char* TemplateRoot = "Prefabs/UI/Toggle/BagItem/";
    static constexpr const char* EmptyTemplatePath = "Prefabs/UI/Toggle/BagItem/Empty";

    // A new empty record until the cell is initialised; none for an empty cell.
    std::shared_ptr<ProtoData::BagItem> curdata_bagitem = std::make_shared<ProtoData::BagItem>();
    std::shared_ptr<ProtoData::EquipmentItem> curdata_equipment;
    std::shared_ptr<const ProtoData::Resolve> curdata_resolve;
    BagItemPrefabType curtype = BagItemPrefabType::none;
    engine::Ref<engine::Text> numberT;
    engine::Ref<engine::Image> iconImg, bgImg, durableImg, staleImg, maskImg;
    engine::Ref<engine::Toggle> toggle;
    int durable_max = 0;

    // The template path of an item's cell.
    static std::string TemplatePath(const std::string& type, const std::string& name);

    void Init(std::shared_ptr<ProtoData::BagItem> _data, BagItemPrefabType _type);
    void Init(std::shared_ptr<ProtoData::EquipmentItem> _data, BagItemPrefabType _type);
    void init(std::shared_ptr<const ProtoData::Resolve> _data, BagItemPrefabType _type);
    void UpDateDurableImageAmount(int durable, const std::string& type, const std::string& id);

    // Bound to the cell's toggle; acts only when it turned on.
    void OnBagItemPrefabChosen(bool isOn);
    // The cell's toggle, for the grids that hold cells: a new cell starts off in its grid's group;
    // Choose runs the cell's handler, Unchoose does not.
    void JoinGroup(engine::ToggleGroup* group);
    void Choose(bool isOn);
    void Unchoose();

private:
    void ShowCount(int number);
    // The bar is drawn for weapons and the torch only; `durable_max` comes from their tables.
    void ShowDurable(const std::string& id, const std::string& type, int durable);
};
