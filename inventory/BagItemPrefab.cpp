/*
 * Fills one cell's widgets from a bag stack, a piece of equipment or a resolve record, and passes
 * a choice of the cell on to the right director. The Init overloads store the record and the kind
 * of cell, then use ShowCount and ShowDurable for the number and the bar. OnBagItemPrefabChosen
 * combines the stored kind with the bag's current mode to pick the call. ShowDurable also leaves
 * the maximum in durable_max, on which later calls of UpDateDurableImageAmount depend.
 */
#include "inventory/BagItemPrefab.h"

#include "data/GameDataKit.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "inventory/GridCells.h"
#include "inventory/InventoryItemIds.h"
#include "inventory/UIBagDirector.h"
#include "inventory/UICampfireDirector.h"
#include "inventory/UILockerDirector.h"
#include "inventory/UINPCDirector.h"
#include "inventory/UIResolveDirector.h"

namespace {

using InventoryItemIds::kTorch;

// Switches the whole object that carries the widget. A missing widget is skipped, so a cell need
// not have every part.
template <typename T>
void ShowOwner(const engine::Ref<T>& widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

// The first stack of the bar whose cell number is below `below` and that is empty, or -1.
int FirstEmptyShortCut(const UIBagDirector& bag, int below) {
    // A 0 in the map marks a free place. With 4, 0, 0 and `below` = 3 the answer is 1; a `below`
    // of 0 or less gives -1.
    for (int k = 0; k < UIBagDirector::shortCut_MAX && k < below; ++k)
        if (bag.curShortCutMapArray[static_cast<size_t>(k)] == 0) return k;
    return -1;
}

// This is a list of exclusions, so a stack of any other type may go on the bar.
bool MayGoOnBar(const ProtoData::BagItem& stack) {
    return stack.type() != "Staff" && stack.type() != "Seed" && stack.type() != "Armor" &&
           stack.id() != InventoryItemIds::kAmmunition;
}

}  // namespace

std::string BagItemPrefab::TemplatePath(const std::string& type, const std::string& name) {
    return std::string(TemplateRoot) + type + "/" + name;
}

void BagItemPrefab::ShowCount(int number) {
    if (!numberT) return;
    // A single item shows no number, and a bar cell shows none at all: 5 in a bag cell reads "5",
    // while 1 hides the text.
    const bool shown = number > 1 && curtype != BagItemPrefabType::shortCut;
    numberT->text = shown ? std::to_string(number) : "";
    numberT->gameObject()->SetActive(shown);
}

void BagItemPrefab::ShowDurable(const std::string& id, const std::string& type, int durable) {
    // The bar is hidden first, so each early return below leaves it off, even if the cell showed
    // another item before.
    ShowOwner(durableImg, false);
    bool hasBar = false;
    if (type == "Weapon") {
        auto& weapons = GameDataKit::GetWeaponDictionary();
        if (auto it = weapons.find(id); it != weapons.end()) {
            // An id missing from the table leaves hasBar false, so a maximum left from an earlier
            // item is not used for this one.
            durable_max = it->second->durable();
            hasBar = true;
        }
    } else if (id == kTorch) {
        auto& tools = GameDataKit::GetToolDictionary();
        if (auto it = tools.find(id); it != tools.end()) {
            durable_max = it->second->durable();
            hasBar = true;
        }
    }
    // A maximum of 0 would divide by zero, and a durability above the maximum would overfill the
    // bar, so both leave it hidden. Otherwise 30 of 120 fills a quarter.
    if (!hasBar || durable_max <= 0 || durable_max < durable || !durableImg) return;
    ShowOwner(durableImg, true);
    durableImg->SetFillAmount(static_cast<float>(durable) / static_cast<float>(durable_max));
}

void BagItemPrefab::Init(std::shared_ptr<ProtoData::BagItem> _data, BagItemPrefabType _type) {
    // The kind has to be stored before ShowCount runs, because that reads it to keep numbers off
    // bar cells.
    curtype = _type;
    curdata_bagitem = std::move(_data);
    if (curtype == BagItemPrefabType::shortCut) {
        ShowOwner(numberT, false);
        if (bgImg) {
            if (auto* rt = bgImg->GetComponent<engine::RectTransform>()) rt->sizeDelta = {64, 64};
            if (bgImg->transform()->childCount() > 0)
                if (auto* rt = bgImg->transform()->GetChild(0)->GetComponent<engine::RectTransform>())
                    rt->sizeDelta = {64, 64};
        }
    }
    // A null record means an empty cell: the icon goes, and nothing below may touch the record.
    if (!curdata_bagitem) {
        ShowOwner(iconImg, false);
        return;
    }
    ShowCount(curdata_bagitem->number());
    ShowDurable(curdata_bagitem->id(), curdata_bagitem->type(), curdata_bagitem->durable());
    // Only food can show this mark, and only below 60: 59 shows it, 60 does not.
    ShowOwner(staleImg, curdata_bagitem->type() == "Food" && curdata_bagitem->fresh() < 60);
    // A stack down to 0 stays in its cell, but masked and with its toggle no longer interactable.
    const bool spent = curdata_bagitem->number() <= 0;
    ShowOwner(maskImg, spent);
    if (toggle && spent) toggle->interactable = false;
}

void BagItemPrefab::Init(std::shared_ptr<ProtoData::EquipmentItem> _data, BagItemPrefabType _type) {
    curtype = _type;
    curdata_equipment = std::move(_data);
    // Dropping the bag record keeps a later choice or durability update from acting on a stack
    // this cell held before.
    curdata_bagitem = nullptr;
    ShowOwner(numberT, false);
    if (!curdata_equipment) {
        ShowOwner(iconImg, false);
        ShowOwner(durableImg, false);
        return;
    }
    ShowDurable(curdata_equipment->id(), curdata_equipment->type(), curdata_equipment->durable());
}

void BagItemPrefab::init(std::shared_ptr<const ProtoData::Resolve> _data, BagItemPrefabType _type) {
    curtype = _type;
    curdata_resolve = std::move(_data);
    ShowOwner(durableImg, false);
    if (!curdata_resolve) return;
    ShowCount(curdata_resolve->number());
    // A weapon's durability comes from the bag stack at the record's index. If there is no bag,
    // the index is out of range or that cell is empty, the bar stays hidden as set above.
    if (curdata_resolve->type() != "Weapon" || !UIBagDirector::mInstance) return;
    const int index = curdata_resolve->index();
    if (index < 0 || index >= UIBagDirector::bagCellCount) return;
    if (auto stack = UIBagDirector::mInstance->curBagItemArray[static_cast<size_t>(index)])
        ShowDurable(curdata_resolve->id(), "Weapon", stack->durable());
}

void BagItemPrefab::UpDateDurableImageAmount(int durable, const std::string& type, const std::string& id) {
    // The record is shared, so its other holders see the new durability too. This happens for
    // every type, even those that show no bar.
    if (curdata_bagitem) curdata_bagitem->set_durable(durable);
    if (type != "Weapon" && id != kTorch) return;
    // durable_max is what the last ShowDurable left, and the check keeps the division below from
    // using zero.
    if (!durableImg || durable_max <= 0) return;
    ShowOwner(durableImg, true);
    durableImg->SetFillAmount(static_cast<float>(durable) / static_cast<float>(durable_max));
}

void BagItemPrefab::OnBagItemPrefabChosen(bool isOn) {
    // Being switched off needs no action; only the newly chosen cell does.
    if (!isOn) return;
    UIBagDirector* bag = UIBagDirector::mInstance;
    if (!bag) return;
    const bool hasRecord = curdata_bagitem != nullptr;
    switch (bag->bagModle) {
        // Empty cells are passed on in this mode as well, so the directors may get a null record.
        case BagModle::bag:
            if (curtype == BagItemPrefabType::shortCut) {
                // A bar cell acts like a button: it is off again for the next tap.
                if (toggle) toggle->SetIsOnWithoutNotify(false);
                bag->UpdateShortCut(curdata_bagitem, curtype);
            } else if (curtype == BagItemPrefabType::bagItem) {
                bag->UpdateBagitem(curdata_bagitem, curtype);
            } else if (curtype == BagItemPrefabType::equipment) {
                bag->UpdateEquipmentItem(curdata_equipment, curtype);
            } else if (curtype == BagItemPrefabType::resolve && UIResolveDirector::mInstace) {
                UIResolveDirector::mInstace->UpdateResolve(curdata_resolve);
            }
            break;
        case BagModle::shortedit:
            if (curtype == BagItemPrefabType::shortCut && hasRecord) {
                bag->ShortCutToBag(this);
            } else if (curtype == BagItemPrefabType::bagItem && hasRecord && MayGoOnBar(*curdata_bagitem)) {
                // The stack's own shortcut value is the limit of the search: with 2, only places 0
                // and 1 are tried, and if both are taken nothing moves.
                const int k = FirstEmptyShortCut(*bag, curdata_bagitem->shortcut());
                if (k >= 0) bag->BagToShortCut(this, k);
            }
            break;
        case BagModle::locker:
            // Empty cells do nothing here. For the others the kind of cell decides the direction:
            // locker cells go to the bag, bag cells to the locker.
            if (!hasRecord || !UILockerDirector::mInstance) break;
            if (curtype == BagItemPrefabType::locker)
                UILockerDirector::mInstance->LockerToBag(curdata_bagitem);
            if (curtype == BagItemPrefabType::bagItem)
                UILockerDirector::mInstance->BagToLocker(curdata_bagitem);
            break;
        case BagModle::npc:
            // As with the locker, the side the cell is on decides which way the stack moves.
            if (!hasRecord || !UINPCDirector::mInstance) break;
            if (curtype == BagItemPrefabType::tmp)
                UINPCDirector::mInstance->TmpBagToPlayerBag(curdata_bagitem);
            if (curtype == BagItemPrefabType::bagItem)
                UINPCDirector::mInstance->PlayerBagToTmpBag(curdata_bagitem);
            break;
        case BagModle::campfire:
            // Only campfire cells respond, and unlike in the two modes above an empty one is
            // passed on, as a null record.
            if (curtype == BagItemPrefabType::campfire && UICampfireDirector::mInstance)
                UICampfireDirector::mInstance->UpdateCampfireItem(curdata_bagitem);
            break;
    }
}

void BagItemPrefab::JoinGroup(engine::ToggleGroup* group) {
    GridCells::JoinGroup(toggle.get(), group);
}

void BagItemPrefab::Choose(bool isOn) {
    if (toggle) toggle->SetIsOn(isOn);
}

void BagItemPrefab::Unchoose() {
    // Clears the choice without notifying the toggle's listeners.
    if (toggle) toggle->SetIsOnWithoutNotify(false);
}
