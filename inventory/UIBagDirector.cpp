/*
 * Keeps the bag, the shortcut bar and the equipment slots as records in lists and in arrays by
 * position, and draws the grid cells from the arrays. Init loads the records, checks them and then
 * draws; later a chosen cell sets the current record, and the buttons use, throw, equip or unload
 * it. An array entry must be changed before its cell is rebuilt, because the new cell shows what
 * the array holds at that moment. The map value of a bar cell is 1 for a bag stack, -1 for an
 * equipped item and 0 for nothing.
 */
#include "inventory/UIBagDirector.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "bat/RecordText.h"
#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "data/TmpData.h"
#include "data/UserDataControl.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/InventoryItemIds.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/UIHandbookDirector.h"
#include "inventory/UIResolveDirector.h"
#include "player/AttributesManager.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/PlayerInfo.h"
#include "ui/UIAudioManager.h"
#include "ui/UIGameDirector.h"
#include "world/SceneItemThrowout.h"

namespace {

constexpr int kTextUse = InventoryTextIds::kUse;
constexpr int kTextEquip = InventoryTextIds::kEquip;
constexpr int kTextUnload = InventoryTextIds::kUnload;
constexpr int kTextGot = InventoryTextIds::kGot;
constexpr int kTextNoEquip = InventoryTextIds::kNoEquip;
constexpr int kTextHealth = InventoryTextIds::kHealth;
constexpr int kTextImmunity = InventoryTextIds::kImmunity;
constexpr int kTextHunger = InventoryTextIds::kHunger;
constexpr int kTextThirst = InventoryTextIds::kThirst;
constexpr int kTextStale = InventoryTextIds::kStale;
// Food below this freshness counts as stale: it stays apart from fresher stacks, shows a warning
// and brings a debuff when eaten.
constexpr int kFreshLine = 60;
using InventoryItemIds::kAmmunition;
using InventoryItemIds::kTorch;

// shortCut_MAX itself lies off the bar; records carry it to say that they have no bar cell.
bool OnBar(int k) {
    return k >= 0 && k < UIBagDirector::shortCut_MAX;
}

size_t At(int i) {
    return static_cast<size_t>(i);
}

// Accepts a number only from end to end, so "12a", an empty text and an overflowing number all
// give nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// An id that is no number goes to the attribute calls as 0.
int IdNumber(const std::string& id) {
    return ParseInt(id).value_or(0);
}

// The kind number a stack's kind name is thrown out as.
SceneItemType KindOfName(const std::string& type) {
    if (type == "Drug") return SceneItemType::drug;
    if (type == "Food") return SceneItemType::food;
    if (type == "Weapon") return SceneItemType::weapon;
    if (type == "Armor") return SceneItemType::armor;
    if (type == "Tool") return SceneItemType::tool;
    if (type == "Staff") return SceneItemType::staff;
    if (type == "Seed") return SceneItemType::seed;
    // Every other kind name ends here, including the empty one of an item the index does not know.
    return SceneItemType::other;
}

// Weapons and tools share the one hand slot, and LikeStack never piles them up.
bool InHand(const std::string& type) {
    return type == "Weapon" || type == "Tool";
}

// Replaces only the first {0}: "Got {0}" with "Rope" becomes "Got Rope". A format without the mark
// comes back unchanged.
std::string WithName(std::string format, const std::string& name) {
    const auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, name);
    return format;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// An unknown id gives a null row and adds nothing to the table, so callers test the result before
// reading it.
template <typename Row>
std::shared_ptr<const Row> Find(const TableDic<std::string, Row>& dic, const std::string& id) {
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : it->second;
}

// Takes a cell out of its grid at once; the object itself goes at the end of the frame, so a
// toggle that is still raising its event is never freed under it.
void RemoveCellNow(engine::Transform* cell) {
    if (!cell) return;
    cell->gameObject()->SetActive(false);
    cell->SetParent(nullptr, false);
    engine::Object::Destroy(cell->gameObject());
}

// Makes a bag stack of one from an equipped item. The slot number is not carried over, since
// `index_` means a bag cell on a stack, and the stack starts off the bar; whoever places it sets
// both.
std::shared_ptr<ProtoData::BagItem> StackOf(const ProtoData::EquipmentItem& item) {
    auto stack = std::make_shared<ProtoData::BagItem>();
    stack->set_id(item.id());
    stack->set_name(item.name());
    stack->set_type(item.type());
    stack->set_durable(item.durable());
    stack->set_clip(item.clip());
    stack->set_weight(item.weight());
    stack->set_number(1);
    stack->set_fresh(999);
    stack->set_shortcut(UIBagDirector::shortCut_MAX);
    return stack;
}

}  // namespace

void UIBagDirector::Awake() {
    mInstance = this;
}

void UIBagDirector::Start() {
    Init();
}

void UIBagDirector::OnDestroy() {
    // Only the screen that mInstance names clears it, so destroying an older screen cannot wipe
    // out the pointer to a newer one.
    if (mInstance == this) mInstance = nullptr;
}

// --- Adding ------------------------------------------------------------------------------------

int UIBagDirector::FreeCell() const {
    // Only the first `bagitemGridNumber` cells are open. An empty array entry beyond them is not
    // free, although the array is longer.
    const int cells = std::min(bagitemGridNumber, bagCellCount);
    for (int c = 0; c < cells; ++c)
        if (!curBagItemArray[At(c)]) return c;
    return -1;
}

// Finds the stack that new units can join. Food must also lie on the same side of the fresh line:
// 80 and 70 give 20 * 10, which is positive, so they merge, while 80 and 50 give 20 * -10 and stay
// apart. Food at exactly 60 gives 0 and joins nothing.
UIBagDirector::BagItemPtr UIBagDirector::LikeStack(const ProtoData::BagItem& _data) const {
    if (InHand(_data.type())) return nullptr;
    const bool food = _data.type() == "Food";
    for (const auto& stack : curBagItemList) {
        if (stack->id() != _data.id()) continue;
        if (!food || (stack->fresh() - kFreshLine) * (_data.fresh() - kFreshLine) > 0) return stack;
    }
    return nullptr;
}

// Tests in the same order as GetProps, first a stack to join and then a free cell, so the answer
// tells what a pickup would do. With neither, `index_out` stays -1.
bool UIBagDirector::CheckGetPropsStauts(const ProtoData::BagItem& _data, int& index_out) const {
    index_out = -1;
    if (auto like = LikeStack(_data)) {
        index_out = like->index_();
        return true;
    }
    index_out = FreeCell();
    return index_out >= 0;
}

// A full bag can still take units that join a stack; CheckGetPropsStauts covers that case.
bool UIBagDirector::IsBagFull() const {
    return bagitemGridNumber == static_cast<int>(curBagItemList.size());
}

// Brings an item into the bag: it joins a like stack, else takes the first free cell, else goes
// out into the world. `_shortCut` names the bar cell that a newly placed stack should also take;
// shortCut_MAX asks for none.
void UIBagDirector::GetProps(BagItemPtr _data, int _shortCut) {
    if (!_data) return;
    const bool onBar = OnBar(_shortCut);
    if (auto like = LikeStack(*_data)) {
        // Only the count is added; wear and freshness stay those of the stack already in the bag.
        like->set_number(like->number() + _data->number());
        if (auto* cell = CellAt(bagItemGrid, like->index_())) cell->Init(like, BagItemPrefabType::bagItem);
    } else {
        const int cell = FreeCell();
        // With no room, the bar cell meant for the item is emptied, as it would otherwise show
        // something the bag does not hold. The pickup notice is skipped.
        if (cell < 0) {
            if (onBar) DestroyformShortCut(_shortCut);
            ThorwEventNoticeToScene(*_data);
            return;
        }
        // Any bar cell left in the given record is dropped first, so only the one asked for
        // counts.
        _data->set_shortcut(shortCut_MAX);
        _data->set_index_(cell);
        if (onBar) {
            _data->set_shortcut(_shortCut);
            curShortCutArray[At(_shortCut)] = _data;
            curShortCutMapArray[At(_shortCut)] = 1;
        }
        // The array and the list must both get the record: cells are drawn from the array, while
        // counting, merging and saving go through the list.
        curBagItemArray[At(cell)] = _data;
        curBagItemList.push_back(_data);
        RebuildBagCell(cell);
        // The bar cell acts on the record it holds, so it must hold the new stack.
        if (onBar) RebuildShortCutCell(_shortCut);
    }
    if (UIGameDirector::mInstance) {
        const std::string name = LanguageSeting::GetName(_data->id()).value_or(_data->name());
        UIGameDirector::mInstance->SystemNotice(WithName(LanguageSeting::GetString(kTextGot), name));
    }
    if (UIHandbookDirector::mInstance) UIHandbookDirector::mInstance->RefreshHandbook();
}

// Builds a loose stack of one from the tables; it is in no list, and whoever adds it gives it a
// bag cell. The result is never null: an id missing from the index still yields a stack with that
// id but with no type or name.
UIBagDirector::BagItemPtr UIBagDirector::CreateBagItemByID(const std::string& id) const {
    auto stack = std::make_shared<ProtoData::BagItem>();
    stack->set_id(id);
    stack->set_number(1);
    stack->set_clip(0);
    stack->set_fresh(999);
    stack->set_shortcut(shortCut_MAX);
    auto item = Find(AllItemDictionary, id);
    if (!item) {
        engine::Log::Warning("UIBagDirector: item {} is not in the item index", id);
        return stack;
    }
    const std::string& kind = item->type();
    stack->set_type(kind);
    // The tables have different row types that share these three fields, so a generic lambda
    // serves them all. A missing row leaves the stack without a name.
    auto fill = [&](const auto& row) {
        if (!row) {
            engine::Log::Warning("UIBagDirector: item {} has no row in its {} table", id, kind);
            return;
        }
        stack->set_durable(row->durable());
        stack->set_weight(row->weight());
        stack->set_name(row->name());
    };
    // Food replaces the preset freshness of 999 and weapons the empty clip with the values of
    // their rows. A kind with no branch here gets its type and nothing more.
    if (kind == "Drug") {
        fill(Find(DrugDictionary, id));
    } else if (kind == "Food") {
        auto row = Find(FoodDictionary, id);
        fill(row);
        if (row) stack->set_fresh(row->freshness());
    } else if (kind == "Weapon") {
        auto row = Find(WeaponDictionary, id);
        fill(row);
        if (row) stack->set_clip(row->clip());
    } else if (kind == "Armor") {
        fill(Find(ArmorDictionary, id));
    } else if (kind == "Tool") {
        fill(Find(ToolDictionary, id));
    } else if (kind == "Staff") {
        fill(Find(StaffDictionary, id));
    }
    return stack;
}

// --- Removing and counting ---------------------------------------------------------------------

void UIBagDirector::RemoveStack(const BagItemPtr& stack) {
    // Takes a stack out of the bar, the list, its bag cell and the selection. Each step compares
    // the record itself, so a place that now holds another stack is left alone.
    if (!stack) return;
    const int k = stack->shortcut();
    // A bar cell at -1 stands for an equipped item and must survive the loss of a bag stack, hence
    // the test for 1.
    if (OnBar(k) && curShortCutMapArray[At(k)] == 1 && curShortCutArray[At(k)] == stack)
        DestroyformShortCut(k);
    auto it = std::find(curBagItemList.begin(), curBagItemList.end(), stack);
    if (it != curBagItemList.end()) curBagItemList.erase(it);
    const int index = stack->index_();
    // The limit is the array's length, not the open cells, because stacks beyond a shrunken bag
    // are removed here too. RebuildBagCell ignores those cells.
    if (index >= 0 && index < bagCellCount && curBagItemArray[At(index)] == stack) {
        curBagItemArray[At(index)] = nullptr;
        RebuildBagCell(index);
    }
    if (curBagItem == stack) curBagItem = nullptr;
}

// Takes units from the stacks of an id in list order. To remove 4 from stacks of 3 and 5, the
// first goes entirely, 1 remains, and the second drops to 4. If the bag holds too few, all of them
// go and the shortfall is not reported.
void UIBagDirector::DestroyFormBag(const std::string& id, int number) {
    int remainder = number;
    // A copy, because RemoveStack erases from the list while the loop runs; it also keeps each
    // removed stack alive until the end.
    const auto stacks = curBagItemList;
    for (const auto& stack : stacks) {
        if (remainder <= 0) break;
        if (stack->id() != id) continue;
        if (remainder < stack->number()) {
            stack->set_number(stack->number() - remainder);
            RebuildBagCell(stack->index_());
            remainder = 0;
        } else {
            remainder -= stack->number();
            RemoveStack(stack);
        }
    }
    ClearCurItemInfo();
}

void UIBagDirector::DestroyBerryFormBag(int /*number*/, const std::string& id) {
    const auto& kBerries = InventoryItemIds::kBerries;
    if (id.empty()) {
        for (const auto& stack : curBagItemList) {
            if (std::find(std::begin(kBerries), std::end(kBerries), stack->id()) == std::end(kBerries))
                continue;
            DestroyFormBag(stack->id(), 1);
            // The loop must end here: the removal may have erased the very list element it stands
            // on.
            break;
        }
    }
    ClearCurItemInfo();
}

// Takes units from the stack in one cell, where DestroyFormBag goes by id across the bag. Removing
// 5 from a stack of 2 gives max(-3, 0) = 0, and the stack is removed.
void UIBagDirector::DestroyPropsformBag_resolve(int index, int number) {
    if (index < 0 || index >= bagCellCount) return;
    auto stack = curBagItemArray[At(index)];
    if (!stack) return;
    // Only the floor: a stack above 999 keeps what the removal leaves.
    stack->set_number(std::max(stack->number() - number, 0));
    if (stack->number() == 0)
        RemoveStack(stack);
    else
        RebuildBagCell(index);
    ClearCurItemInfo();
}

// Empties the bar cell alone. The record it showed stays where it is and keeps its own shortcut
// value, so a caller that keeps the record must reset that. With the kind set to none,
// OnUseBtnPressed does nothing until another cell is chosen.
void UIBagDirector::DestroyformShortCut(int index_shortcut) {
    if (!OnBar(index_shortcut)) return;
    curShortCutArray[At(index_shortcut)] = nullptr;
    RebuildShortCutCell(index_shortcut);
    curShortCutMapArray[At(index_shortcut)] = 0;
    curBagItemPrefabType = BagItemPrefabType::none;
}

int UIBagDirector::GetBagItemNumber_ByID(const std::string& ID) const {
    int total = 0;
    for (const auto& stack : curBagItemList)
        if (stack->id() == ID) total += stack->number();
    return total;
}

bool UIBagDirector::CheckExchageBagItemStatus(const std::string& id) const {
    return std::any_of(curBagItemList.begin(), curBagItemList.end(),
                       [&](const BagItemPtr& s) { return s->id() == id; });
}

// Turns a bag cell number into a position in the list. The two differ, because new stacks are
// appended to the list but take the first free cell.
int UIBagDirector::MatchBagitemListIndex(int index) const {
    for (size_t i = 0; i < curBagItemList.size(); ++i)
        if (curBagItemList[i]->index_() == index) return static_cast<int>(i);
    return -1;
}

// The same for equipment slots. The position holds only until the list next changes, so look it up
// right before using it.
int UIBagDirector::MatchEquipmentListIndex(int index) const {
    for (size_t i = 0; i < curEquipmentItemList.size(); ++i)
        if (curEquipmentItemList[i]->index_() == index) return static_cast<int>(i);
    return -1;
}

// Follows removals by count, since the selected stack may be among those that went.
void UIBagDirector::ClearCurItemInfo() {
    curBagItem = nullptr;
    SetUseButton(true, kTextUse);
}

// --- Capacity ----------------------------------------------------------------------------------

void UIBagDirector::CheckBagCapacity() {
    // Adds the capacity of each worn armour to the basic number: 20 basic with pieces of 10 and 5
    // gives 35, cut off at the array's length. This only sets the number; ClearBagItem and
    // InitBagItem must follow for stacks and cells to fit it.
    int capacity = bagitemGridNumber_basic;
    for (const auto& item : curEquipmentItemList)
        if (item->type() == "Armor")
            if (auto row = Find(ArmorDictionary, item->id())) capacity += row->capacity();
    bagitemGridNumber = std::clamp(capacity, 0, bagCellCount);
}

// Throws out the stacks that stand beyond the current capacity, then empties the grid. It runs
// after CheckBagCapacity and before InitBagItem, which draws the open cells again.
void UIBagDirector::ClearBagItem() {
    for (int c = std::max(bagitemGridNumber, 0); c < bagCellCount; ++c)
        if (auto stack = curBagItemArray[At(c)]) ThrowFormBag(stack, stack->number(), true);
    if (!bagItemGrid) return;
    auto* grid = bagItemGrid->transform();
    while (grid->childCount() > 0) RemoveCellNow(grid->GetChild(grid->childCount() - 1));
}

// --- Start of the play scene and saving --------------------------------------------------------

void UIBagDirector::ClearStaticData() {
    curBagItemList.clear();
    curEquipmentItemList.clear();
}

void UIBagDirector::Init() {
    // The order matters: the tables must be loaded before the records are checked against them,
    // and the arrays and the capacity must be settled before the three grids are drawn from them.
    ViewToBagModle();
    ClearStaticData();
    InitData();
    InitBagItem();
    InitShortCutItem();
    InitEquipmentItem();
}

void UIBagDirector::InitData() {
    AllItemDictionary = GameDataKit::GetAllItemDictionary();
    DrugDictionary = GameDataKit::GetDrugDictionary();
    FoodDictionary = GameDataKit::GetFoodDictionary();
    WeaponDictionary = GameDataKit::GetWeaponDictionary();
    ArmorDictionary = GameDataKit::GetArmorDictionary();
    ToolDictionary = GameDataKit::GetToolDictionary();
    StaffDictionary = GameDataKit::GetStaffDictionary();
    m_player = engine::GameObject::FindWithTag("Player");
    if (m_player) {
        m_debuffControl = m_player->GetComponent<DeBuffControl>();
        m_characterMotor = m_player->GetComponent<CharacterMotor>();
    }
    // The grid's starting size and place are kept, because DynamicBagitemGridSize measures from
    // them; measuring from its own last result would add the growth again with each redraw.
    if (bagItemGrid)
        if (auto* rt = bagItemGrid->GetComponent<engine::RectTransform>()) {
            bagItemGrid_size = rt->sizeDelta;
            bagItemGrid_anchor = rt->anchoredPosition;
        }

    if (UserDataControl::mInstance && !GameDataKit::CheckIfNewGame()) {
        curBagItemList = GameDataKit::GetBagItemList();
        curEquipmentItemList = GameDataKit::GetEquipmentItemList();
    } else if (TmpData::mInstance && TmpData::mInstance->data) {
        NewGameAddPurchaseData();
    }
    // This has to follow NewGameAddPurchaseData, which still reads the content.
    if (TmpData::mInstance) TmpData::mInstance->Destroy();

    // The arrays start empty because CheckRestoredRecords recognises a doubly used place by an
    // entry that is already filled.
    curBagItemArray = {};
    curShortCutArray = {};
    curShortCutMapArray = {};
    curEquipmentArray = {};
    CheckRestoredRecords();
}

// Compares type and name as well as the id, since those two form the template path of the cell. A
// kind without a table here is not known.
bool UIBagDirector::KnownRecord(const std::string& id, const std::string& type,
                                const std::string& name) const {
    auto item = Find(AllItemDictionary, id);
    if (!item || item->type() != type) return false;
    auto named = [&](const auto& row) { return row && row->name() == name; };
    if (type == "Drug") return named(Find(DrugDictionary, id));
    if (type == "Food") return named(Find(FoodDictionary, id));
    if (type == "Weapon") return named(Find(WeaponDictionary, id));
    if (type == "Armor") return named(Find(ArmorDictionary, id));
    if (type == "Tool") return named(Find(ToolDictionary, id));
    if (type == "Staff") return named(Find(StaffDictionary, id));
    return false;
}

// Gives the one slot an item can go to: the hand slot for weapons and tools, the row's location
// for armour. -1 means it cannot be equipped, which also covers a location outside the slots.
int UIBagDirector::SlotOf(const ProtoData::BagItem& stack) const {
    if (InHand(stack.type())) return handSlot;
    if (stack.type() == "Armor")
        if (auto row = Find(ArmorDictionary, stack.id()))
            if (row->location() >= 0 && row->location() < equipment_MAX) return row->location();
    return -1;
}

// A damaged or hand-edited save must not put two records in one cell or one outside the grids:
// such a record moves to a free place, with a log line, and only what no table knows is dropped.
void UIBagDirector::CheckRestoredRecords() {
    std::array<bool, shortCut_MAX> barTaken{};
    // Claims a bar cell for a record, or takes the record off the bar if the cell does not exist
    // or is claimed already. Equipment goes through it first, so if a worn item and a stack both
    // name cell 2, the item keeps it and the stack just stays in the bag.
    auto takeBar = [&](auto& record, const char* what) {
        const int k = record.shortcut();
        if (k == shortCut_MAX) return;
        if (!OnBar(k) || barTaken[At(k)]) {
            engine::Log::Warning("UIBagDirector: saved {} {} had shortcut cell {}; it leaves the bar", what,
                                 record.id(), k);
            record.set_shortcut(shortCut_MAX);
            return;
        }
        barTaken[At(k)] = true;
    };

    SaveList<ProtoData::EquipmentItem> equipment;
    SaveList<ProtoData::BagItem> fromSlots;
    for (auto& item : curEquipmentItemList) {
        if (!item || !KnownRecord(item->id(), item->type(), item->name())) {
            engine::Log::Warning("UIBagDirector: saved equipment {} names no table row; dropped",
                                 item ? item->id() : "");
            continue;
        }
        auto stack = StackOf(*item);
        const int slot = SlotOf(*stack);
        // The slot is worked out from the item's kind and must equal the saved one. The test for a
        // negative slot comes first, as it keeps the array access in range.
        if (slot < 0 || item->index_() != slot || curEquipmentArray[At(slot)]) {
            engine::Log::Warning("UIBagDirector: saved equipment {} was in slot {}; it goes back to the bag",
                                 item->id(), item->index_());
            fromSlots.push_back(stack);
            continue;
        }
        takeBar(*item, "equipment");
        curEquipmentArray[At(slot)] = item;
        equipment.push_back(item);
    }
    curEquipmentItemList = equipment;
    // Only equipment that passed the check counts, and it has to be counted now, because the
    // capacity decides which bag cells exist for the stacks below.
    CheckBagCapacity();

    SaveList<ProtoData::BagItem> bag;
    SaveList<ProtoData::BagItem> homeless;
    for (auto& stack : curBagItemList) {
        if (!stack || !KnownRecord(stack->id(), stack->type(), stack->name())) {
            engine::Log::Warning("UIBagDirector: saved stack {} names no table row; dropped",
                                 stack ? stack->id() : "");
            continue;
        }
        const int index = stack->index_();
        // Stacks whose cell is good are placed in this pass and the rest wait. Moving one at once
        // could put it in a cell that a later stack rightly holds.
        if (index < 0 || index >= bagitemGridNumber || curBagItemArray[At(index)]) {
            engine::Log::Warning("UIBagDirector: saved stack {} had bag cell {}; it moves to a free cell",
                                 stack->id(), index);
            homeless.push_back(stack);
        } else {
            curBagItemArray[At(index)] = stack;
        }
        bag.push_back(stack);
    }
    // Items sent back from slots have no bag cell yet, so they wait with the others. StackOf left
    // them off the bar.
    for (auto& stack : fromSlots) {
        homeless.push_back(stack);
        bag.push_back(stack);
    }
    curBagItemList = bag;
    for (auto& stack : homeless) {
        const int cell = FreeCell();
        if (cell < 0) {
            engine::Log::Warning("UIBagDirector: no free cell for saved stack {}; it goes into the world",
                                 stack->id());
            // Each waiting stack was added to the list above, so the search finds it.
            curBagItemList.erase(std::find(curBagItemList.begin(), curBagItemList.end(), stack));
            ThorwEventNoticeToScene(*stack);
            continue;
        }
        stack->set_index_(cell);
        curBagItemArray[At(cell)] = stack;
    }

    for (auto& stack : curBagItemList) {
        takeBar(*stack, "stack");
        const int k = stack->shortcut();
        if (!OnBar(k)) continue;
        curShortCutArray[At(k)] = stack;
        curShortCutMapArray[At(k)] = 1;
    }
    for (auto& item : curEquipmentItemList) {
        const int k = item->shortcut();
        if (!OnBar(k)) continue;
        // The bar shows an equipped item through a record of its own, with the item's wear and
        // clip. Its `index_` is an equipment slot, not a bag cell, and the -1 below marks that
        // difference.
        auto shown = CreateBagItemByID(item->id());
        shown->set_clip(item->clip());
        shown->set_durable(item->durable());
        shown->set_shortcut(k);
        shown->set_index_(item->index_());
        curShortCutArray[At(k)] = shown;
        curShortCutMapArray[At(k)] = -1;
    }
}

void UIBagDirector::NewGameAddPurchaseData() {
    // Counts only entries that give a stack, so cells fill without gaps: counts of 2, 0 and 1 put
    // stacks in cells 0 and 1. Unknown ids and cells beyond the capacity are dealt with by
    // CheckRestoredRecords.
    int i = 0;
    for (const auto& entry : RecordText::ReadEntryList(TmpData::mInstance->data->content())) {
        if (entry.Count <= 0) {
            engine::Log::Warning("UIBagDirector: starting pack entry of {} x {} gives nothing", entry.Count,
                                 entry.ID);
            continue;
        }
        auto stack = CreateBagItemByID(entry.ID);
        stack->set_number(entry.Count);
        stack->set_index_(i++);
        curBagItemList.push_back(stack);
    }
}

// The list alone is enough: each record carries its bag cell and bar cell, from which the arrays
// are filled again on loading.
void UIBagDirector::SaveBagData() {
    GameDataKit::UpdateAllBagItemList(curBagItemList);
}

void UIBagDirector::SaveEquipmentData() {
    GameDataKit::UpdateAllEquipmentItemList(curEquipmentItemList);
}

// --- Using -------------------------------------------------------------------------------------

void UIBagDirector::OnUseBtnPressed() {
    // Both kinds end in UseMethod_Bagitem; with any other kind selected, the press does nothing.
    if (curBagItemPrefabType == BagItemPrefabType::shortCut)
        UserMethod_ShortCut();
    else if (curBagItemPrefabType == BagItemPrefabType::bagItem && curBagItem)
        UseMethod_Bagitem();
}

void UIBagDirector::UserMethod_ShortCut() {
    if (mInstance) mInstance->UseMethod_Bagitem();
}

void UIBagDirector::UseMethod_Bagitem() {
    // Its own pointer keeps the record alive, as the id and type are still read after the stack
    // has left the bag.
    auto stack = curBagItem;
    // These two kinds cannot be used, so no unit is taken.
    if (!stack || stack->type() == "Staff" || stack->type() == "Seed") return;
    AttributeTransfer_BagItemUse(*stack);

    if (stack->number() <= 1) {
        curBagItem = nullptr;
        RemoveStack(stack);
        ClearBagIntro();
    } else {
        stack->set_number(stack->number() - 1);
        RebuildBagCell(stack->index_());
        ClearBagIntro();
        // The rebuilt cell starts off, so it is chosen again to keep the selection. This follows
        // ClearBagIntro, which would otherwise wipe what the choice shows.
        SelectBagCell(stack->index_());
    }

    const std::string& id = stack->id();
    namespace ids = InventoryItemIds;
    // The empty container comes last, when the cell of a final jar or jug is already free and can
    // take it even in a full bag.
    if (id == ids::kCannedInfectedWater || id == ids::kCannedBoiledWater)
        GetProps(CreateBagItemByID(ids::kEmptyJar), shortCut_MAX);
    if (id == ids::kJuggedInfectedWater || id == ids::kJuggedBoiledWater)
        GetProps(CreateBagItemByID(ids::kCanteen), shortCut_MAX);

    if (stack->type() == "Food")
        if (auto row = Find(FoodDictionary, id); row && UIAudioManager::mInstance) {
            if (row->soundtype() == 2) UIAudioManager::mInstance->DrinkWaterSound();
            if (row->soundtype() == 1) UIAudioManager::mInstance->EatFoodSound();
        }
}

// Only food and drugs change anything here, and an item without its table row does nothing at all.
void UIBagDirector::AttributeTransfer_BagItemUse(const ProtoData::BagItem& _data) {
    AttributesManager* attributes = AttributesManager::mInstance;
    if (_data.type() == "Food") {
        auto row = Find(FoodDictionary, _data.id());
        if (!row) return;
        if (attributes)
            attributes->OnFoodUse(row->thirst(), row->hunger(),
                                  RecordText::ReadSideEffect(row->sideeffect()));
        // The stack's own freshness counts, not the table's. The shared instance serves when no
        // debuff component was found on the player.
        if (_data.fresh() < kFreshLine) {
            DeBuffControl* debuff = m_debuffControl ? m_debuffControl.get() : DeBuffControl::mInstance;
            if (debuff) debuff->StalenessFood();
        }
    } else if (_data.type() == "Drug") {
        auto row = Find(DrugDictionary, _data.id());
        if (!row) return;
        AttributeTransfer_BagItemUser_DrugDebuff(row->effect());
        if (attributes)
            attributes->OnDrugUse(static_cast<float>(row->health()), static_cast<float>(row->immunity()));
    }
}

void UIBagDirector::AttributeTransfer_BagItemUser_DrugDebuff(const std::string& num_debuff) {
    DeBuffControl* debuff = DeBuffControl::mInstance;
    if (!debuff) return;
    // One item can carry several codes, applied in order: 1 removes every debuff, 2 to 4 one kind
    // each, and others are passed over.
    for (int code : RecordText::ReadCureCodes(num_debuff)) {
        switch (code) {
            case 1:
                debuff->AllRemoveDebuff();
                break;
            case 2:
                debuff->FractureDamageRemove();
                break;
            case 3:
                debuff->BleedDamageRemove();
                break;
            case 4:
                debuff->DiseaseDamageRemove();
                break;
            default:
                break;
        }
    }
}

// --- Equipping ---------------------------------------------------------------------------------

void UIBagDirector::BagToEquipment() {
    if (m_characterMotor && (m_characterMotor->UnderWater || m_characterMotor->inCrawlDown)) {
        if (UIGameDirector::mInstance)
            UIGameDirector::mInstance->ActiveTipInGame(LanguageSeting::GetString(kTextNoEquip));
        return;
    }
    auto stack = curBagItem;
    if (!stack) return;
    const int slot = SlotOf(*stack);
    if (slot < 0) return;
    // Fetched before the slot is overwritten; the array holds no other trace of the replaced item
    // afterwards.
    auto old = curEquipmentArray[At(slot)];

    auto item = std::make_shared<ProtoData::EquipmentItem>();
    item->set_index_(slot);
    item->set_id(stack->id());
    item->set_name(stack->name());
    item->set_type(stack->type());
    item->set_durable(stack->durable());
    item->set_clip(stack->clip());
    item->set_weight(stack->weight());
    item->set_shortcut(stack->shortcut());
    curEquipmentItemList.push_back(item);
    curEquipmentArray[At(slot)] = item;
    RebuildEquipmentCell(slot);

    // The cell now stands for the equipped item through a record of its own, so whatever is left
    // of the stack keeps its bag cell and leaves the bar.
    const int k = stack->shortcut();
    if (OnBar(k) && curShortCutArray[At(k)] == stack) {
        curShortCutMapArray[At(k)] = -1;
        curShortCutArray[At(k)] = GameDataKit::DeepCopy(*stack);
        ChangeShortCutItemIndex(slot, k);
        // This also keeps RemoveStack below from emptying the bar cell, which now belongs to the
        // equipped item.
        stack->set_shortcut(shortCut_MAX);
    } else {
        item->set_shortcut(shortCut_MAX);
    }

    if (stack->number() <= 1) {
        RemoveStack(stack);
    } else {
        stack->set_number(stack->number() - 1);
        RebuildBagCell(stack->index_());
    }
    curBagItem = nullptr;

    if (old) {
        auto back = StackOf(*old);
        // The replaced item asks for its former bar cell; when it takes a bag cell of its own,
        // GetProps puts it there and sets the map value back to 1.
        const int oldBar = OnBar(old->shortcut()) ? old->shortcut() : shortCut_MAX;
        GetProps(back, oldBar);
        // Searched by record, because the old and the new item share the same slot number while
        // both are in the list.
        auto it = std::find(curEquipmentItemList.begin(), curEquipmentItemList.end(), old);
        if (it != curEquipmentItemList.end()) curEquipmentItemList.erase(it);
    }

    if (InHand(item->type()) && PlayerInfo::mInstance) PlayerInfo::mInstance->AttachFPSItemView(item);
    if (auto* attributes = AttributesManager::mInstance) {
        if (old) attributes->PlayerEquipUnload(IdNumber(old->id()));
        attributes->PlayerEquipLoad(IdNumber(item->id()));
    }

    const int before = bagitemGridNumber;
    CheckBagCapacity();
    // Without a change in capacity the grid still fits, and the cells touched above have already
    // been rebuilt.
    if (bagitemGridNumber != before) {
        ClearBagItem();
        InitBagItem();
    }
    // The cell on the bar still holds the bag stack's record, not the copy made above, so the bar
    // is drawn again from its array.
    ClearShortCutObjects();
    InitShortCutItem();
    IntroUIClear();
    ShowTorchIcon();
}

// Writes the slot into the record held by the bar, which must be a separate copy by then: on the
// bag stack itself, the number would overwrite its bag cell.
void UIBagDirector::ChangeShortCutItemIndex(int index, int shortcut) {
    if (!OnBar(shortcut) || !curShortCutArray[At(shortcut)]) return;
    curShortCutArray[At(shortcut)]->set_index_(index);
}

// Unloads the given item or, when called with null as the unload button does, the selected one.
void UIBagDirector::EquipmentToBag(EquipmentPtr tmp) {
    if (tmp) curEquipment = tmp;
    auto item = curEquipment;
    if (!item) return;
    auto stack = StackOf(*item);

    // The caller may hold a copy of the equipped record (the held item), so the slot decides.
    const int slot = item->index_();
    // If the slot is empty or holds another id, nothing is moved and only the selection is
    // dropped; otherwise a second call could bring the same item into the bag twice.
    if (slot < 0 || slot >= equipment_MAX || !curEquipmentArray[At(slot)] ||
        curEquipmentArray[At(slot)]->id() != item->id()) {
        curEquipment = nullptr;
        return;
    }
    curEquipmentArray[At(slot)] = nullptr;
    RebuildEquipmentCell(slot);
    if (const int at = MatchEquipmentListIndex(slot); at >= 0)
        curEquipmentItemList.erase(curEquipmentItemList.begin() + at);
    curEquipment = nullptr;

    const int k = item->shortcut();
    // The bar cell passes from the equipped item to the bag, so its value changes before the stack
    // is handed over. GetProps empties the cell again if the bag has no room.
    if (OnBar(k) && curShortCutMapArray[At(k)] == -1) {
        curShortCutMapArray[At(k)] = 1;
        GetProps(stack, k);
    } else {
        GetProps(stack, shortCut_MAX);
    }

    AttributesManager* attributes = AttributesManager::mInstance;
    if (InHand(item->type())) {
        if (PlayerInfo::mInstance) PlayerInfo::mInstance->AttachFPSItemView(nullptr);
        if (attributes) attributes->PlayerEquipUnload(IdNumber(item->id()));
    }
    if (item->type() == "Armor") {
        // Counted after the armour has left the list, so its capacity is gone. Stacks beyond the
        // new limit are thrown out, the returned armour too if it landed there.
        CheckBagCapacity();
        ClearBagItem();
        InitBagItem();
        if (attributes) attributes->PlayerEquipUnload(IdNumber(item->id()));
    }
    if (item->id() == kTorch && UIGameDirector::mInstance)
        UIGameDirector::mInstance->UnshowUISingleIcon_Torch();
    ClearEquipmentIntro();
    IntroUIClear();
}

// Takes a held weapon or tool off its slot without giving it back to the bag; other kinds are
// ignored. The bar cell is emptied only at -1, because at 1 it shows a bag stack.
void UIBagDirector::DestroyFormHangHeld(EquipmentPtr _data) {
    if (!_data || !InHand(_data->type())) return;
    const int slot = _data->index_();
    if (slot >= 0 && slot < equipment_MAX && curEquipmentArray[At(slot)]) {
        curEquipmentArray[At(slot)] = nullptr;
        if (const int at = MatchEquipmentListIndex(slot); at >= 0)
            curEquipmentItemList.erase(curEquipmentItemList.begin() + at);
        RebuildEquipmentCell(slot);
    }
    const int k = _data->shortcut();
    if (OnBar(k) && curShortCutMapArray[At(k)] == -1) DestroyformShortCut(k);
    if (auto* attributes = AttributesManager::mInstance) attributes->PlayerEquipUnload(IdNumber(_data->id()));
    if (_data->id() == kTorch && UIGameDirector::mInstance)
        UIGameDirector::mInstance->UnshowUISingleIcon_Torch();
    curEquipment = nullptr;
}

// Puts a changed record in place of the stored one. The list, the slot array and the slot's cell
// must all point to the new one, or later changes would reach only some of them.
void UIBagDirector::UpdateEquipmentArribute(EquipmentPtr _data) {
    if (!_data) return;
    const int slot = _data->index_();
    if (slot < 0 || slot >= equipment_MAX) return;
    const int at = MatchEquipmentListIndex(slot);
    if (at >= 0) curEquipmentItemList[At(at)] = _data;
    curEquipmentArray[At(slot)] = _data;
    // The cell is updated in place, not rebuilt, so its toggle stays as it is.
    if (auto* cell = EquipmentCell(slot)) {
        cell->curdata_equipment = _data;
        cell->UpDateDurableImageAmount(_data->durable(), _data->type(), _data->id());
    }
    const int k = _data->shortcut();
    // The bar holds a copy of its own, so the wear has to be written there separately.
    if (OnBar(k) && curShortCutArray[At(k)]) {
        curShortCutArray[At(k)]->set_durable(_data->durable());
        if (auto* cell = CellAt(shortCutGrid, k))
            cell->UpDateDurableImageAmount(_data->durable(), _data->type(), _data->id());
    }
    if (_data->id() == kTorch && UIGameDirector::mInstance)
        if (auto row = Find(ToolDictionary, kTorch))
            UIGameDirector::mInstance->UpdateUISingleIcon_Torch(_data->durable(), row->durable());
}

// --- Throwing ----------------------------------------------------------------------------------

void UIBagDirector::OnThrowBtnPressed() {
    // Each press throws one unit, and only from a bag cell; a selection made on the bar is not
    // thrown.
    if (curBagItem && curBagItemPrefabType == BagItemPrefabType::bagItem) ThrowFormBag(curBagItem, 1, true);
}

// Acts on the stack found in the record's cell, not on the record passed in. Of 5 units, a request
// for 2 leaves 3, while a request for 9 is cut to 5 and removes the stack. With `toscene` false
// the units just vanish.
void UIBagDirector::ThrowFormBag(BagItemPtr data_throw, int _number, bool toscene) {
    if (!data_throw) return;
    const int index = data_throw->index_();
    if (index < 0 || index >= bagCellCount) return;
    auto stack = curBagItemArray[At(index)];
    if (!stack) return;
    const int number = std::min(_number, stack->number());
    if (toscene) {
        // The world item holds exactly the units that leave the bag; without it they stay.
        auto thrown = GameDataKit::DeepCopy(*stack);
        thrown->set_number(number);
        if (!ThorwEventNoticeToScene(*thrown)) return;
    }
    if (number < stack->number()) {
        stack->set_number(stack->number() - number);
        RebuildBagCell(index);
        SelectBagCell(index);
    } else {
        curBagItem = nullptr;
        RemoveStack(stack);
    }
    ClearBagIntro();
    SetUseButton(true, kTextUse);
}

// Reports whether the world took the item. It needs a thrower and an id that is a number
// throughout; ThrowFormBag relies on the answer to keep refused units in the bag.
bool UIBagDirector::ThorwEventNoticeToScene(const ProtoData::BagItem& data) {
    SceneItemThrowout* thrower = SceneItemThrowout::mInstance;
    const auto id = ParseInt(data.id());
    if (thrower && id && thrower->ItemThrow(*id, KindOfName(data.type()), data.number(), data)) return true;
    engine::Log::Warning("UIBagDirector: {} x {} found no place in the world", data.number(), data.id());
    return false;
}

// --- Cells -------------------------------------------------------------------------------------

const engine::ObjectTemplate* UIBagDirector::CellTemplate(const ProtoData::BagItem* data) const {
    // No record and a record without a template both get the empty cell, but in the second case
    // the cell is still given its record.
    if (data)
        if (auto t = engine::Resources::Load<engine::ObjectTemplate>(
                BagItemPrefab::TemplatePath(data->type(), data->name())))
            return t.get();
    return bagItemPrefab_empty.get();
}

const engine::ObjectTemplate* UIBagDirector::CellTemplate(const ProtoData::EquipmentItem* data) const {
    if (data)
        if (auto t = engine::Resources::Load<engine::ObjectTemplate>(
                BagItemPrefab::TemplatePath(data->type(), data->name())))
            return t.get();
    return bagItemPrefab_empty.get();
}

// A cell's number is its position among the grid's children, for the bag and the bar alike.
// Callers must expect null, as the grid may be missing or not drawn that far.
BagItemPrefab* UIBagDirector::CellAt(const engine::GameObject* grid, int index) {
    if (!grid || index < 0 || index >= grid->transform()->childCount()) return nullptr;
    return grid->transform()->GetChild(index)->GetComponent<BagItemPrefab>();
}

BagItemPrefab* UIBagDirector::EquipmentCell(int slot) const {
    if (slot < 0 || slot >= equipment_MAX || !spawns_equepment[At(slot)]) return nullptr;
    return spawns_equepment[At(slot)]->GetComponentInChildren<BagItemPrefab>(true);
}

void UIBagDirector::InitChildForGrid(const engine::ObjectTemplate* target, engine::GameObject* parentObj,
                                     BagItemPrefabType type, BagItemPtr _data, int index) {
    if (!target || !parentObj) return;
    engine::GameObject* obj = target->Instantiate(parentObj->transform());
    // The position has to be set, since CellAt and the rebuilds find a cell by it.
    obj->transform()->SetSiblingIndex(index);
    obj->transform()->SetLocalScale({1, 1, 1});
    auto* cell = obj->GetComponent<BagItemPrefab>();
    if (!cell) return;
    cell->JoinGroup(toggleGroup_bag.get());
    cell->Init(std::move(_data), type);
}

void UIBagDirector::InitChildForFixedPosition(const engine::ObjectTemplate* obj_target,
                                              engine::GameObject* parentObj, EquipmentPtr _data,
                                              float scale) {
    if (!obj_target || !parentObj) return;
    engine::GameObject* obj = obj_target->Instantiate(parentObj->transform());
    // An equipment cell sits at its marker's origin at the given scale, instead of taking a
    // numbered place in a grid.
    obj->transform()->SetLocalPosition({0, 0, 0});
    obj->transform()->SetLocalScale({scale, scale, scale});
    if (auto* rt = obj->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {0, 0};
    auto* cell = obj->GetComponent<BagItemPrefab>();
    if (!cell) return;
    cell->JoinGroup(toggleGroup_bag.get());
    cell->Init(std::move(_data), BagItemPrefabType::equipment);
}

// Swaps one cell for a new one made from the array. In a grid of 20, rebuilding cell 5 leaves 19
// children and puts the new one back at 5, so the others keep their numbers.
void UIBagDirector::RebuildBagCell(int index) {
    if (!bagItemGrid || index < 0 || index >= bagitemGridNumber) return;
    auto* grid = bagItemGrid->transform();
    if (index < grid->childCount()) RemoveCellNow(grid->GetChild(index));
    // With fewer cells than the index the new one could not get its right position, for example
    // cell 3 in a grid that holds none.
    if (index > grid->childCount()) return;
    auto data = curBagItemArray[At(index)];
    InitChildForGrid(CellTemplate(data.get()), bagItemGrid, BagItemPrefabType::bagItem, data, index);
}

// Works like RebuildBagCell on a bar of fixed length. It does not touch the map value, which
// callers set themselves.
void UIBagDirector::RebuildShortCutCell(int index) {
    if (!shortCutGrid || !OnBar(index)) return;
    auto* grid = shortCutGrid->transform();
    if (index < grid->childCount()) RemoveCellNow(grid->GetChild(index));
    if (index > grid->childCount()) return;
    auto data = curShortCutArray[At(index)];
    InitChildForGrid(CellTemplate(data.get()), shortCutGrid, BagItemPrefabType::shortCut, data, index);
}

void UIBagDirector::RebuildEquipmentCell(int slot) {
    if (slot < 0 || slot >= equipment_MAX || !spawns_equepment[At(slot)]) return;
    // A marker holds one cell, so everything under it goes before the new cell, or the empty one,
    // is put in.
    auto* marker = spawns_equepment[At(slot)]->transform();
    while (marker->childCount() > 0) RemoveCellNow(marker->GetChild(0));
    auto data = curEquipmentArray[At(slot)];
    InitChildForFixedPosition(CellTemplate(data.get()), spawns_equepment[At(slot)], data, 0.75f);
}

void UIBagDirector::SelectBagCell(int index) {
    if (auto* cell = CellAt(bagItemGrid, index)) cell->Choose(true);
}

// --- Grids -------------------------------------------------------------------------------------

void UIBagDirector::InitBagItem() {
    if (!bagItemGrid) return;
    auto* grid = bagItemGrid->transform();
    while (grid->childCount() > 0) RemoveCellNow(grid->GetChild(grid->childCount() - 1));
    // Empty cells are drawn as well, which is what makes a cell's position equal its number.
    for (int c = 0; c < bagitemGridNumber; ++c) {
        auto data = curBagItemArray[At(c)];
        InitChildForGrid(CellTemplate(data.get()), bagItemGrid, BagItemPrefabType::bagItem, data, c);
    }
    DynamicBagitemGridSize(true);
}

// Only adds cells, so ClearShortCutObjects must run before any later call, or the bar would hold
// twice as many.
void UIBagDirector::InitShortCutItem() {
    if (!shortCutGrid) return;
    for (int k = 0; k < shortCut_MAX; ++k) {
        auto data = curShortCutArray[At(k)];
        InitChildForGrid(CellTemplate(data.get()), shortCutGrid, BagItemPrefabType::shortCut, data, k);
    }
}

void UIBagDirector::ClearShortCutObjects() {
    if (!shortCutGrid) return;
    auto* grid = shortCutGrid->transform();
    while (grid->childCount() > 0) RemoveCellNow(grid->GetChild(grid->childCount() - 1));
}

// Armour restored from the save gives its attributes at once, as it does when put on in play.
void UIBagDirector::InitEquipmentItem() {
    // Meant for the start alone: a second run would load the attributes of everything worn once
    // more.
    for (int slot = 0; slot < equipment_MAX; ++slot) RebuildEquipmentCell(slot);
    auto hand = curEquipmentArray[At(handSlot)];
    if (PlayerInfo::mInstance) PlayerInfo::mInstance->AttachFPSItemView(hand);
    if (auto* attributes = AttributesManager::mInstance)
        for (const auto& item : curEquipmentItemList) attributes->PlayerEquipLoad(IdNumber(item->id()));
    ShowTorchIcon();
}

void UIBagDirector::ShowTorchIcon() const {
    auto* hud = UIGameDirector::mInstance;
    if (!hud) return;
    // Reads the slot array, so it belongs after the change of equipment, not before it.
    auto hand = curEquipmentArray[At(handSlot)];
    if (hand && hand->id() == kTorch)
        hud->ShowUISingleIcon_Torch();
    else
        hud->UnshowUISingleIcon_Torch();
}

void UIBagDirector::DynamicBagitemGridSize(bool is_start) {
    if (!bagItemGrid) return;
    auto* rt = bagItemGrid->GetComponent<engine::RectTransform>();
    if (!rt) return;
    // Rows hold five cells, and the starting size covers four rows. With 30 cells there are 6
    // rows, extra is 2, the height grows by 200 and the anchor drops by 100; with 20 or fewer
    // nothing changes. The division is in floats so that 21 cells count as 5 rows.
    const int rows = static_cast<int>(std::ceil(static_cast<float>(bagitemGridNumber) / 5.0f));
    const float extra = static_cast<float>(std::clamp(rows - 4, 0, 99));
    rt->sizeDelta = {bagItemGrid_size.x, bagItemGrid_size.y + 100.0f * extra};
    rt->anchoredPosition = {bagItemGrid_anchor.x, bagItemGrid_anchor.y - 50.0f * extra};
    if (is_start && bagItemScrollRect) bagItemScrollRect->SetNormalizedPosition({1, 1});
}

// --- Views -------------------------------------------------------------------------------------

namespace {

// Views are picked by object name, so the strings passed in must match the scene exactly; a name
// that no view has hides them all.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& views, const std::string& name) {
    for (const auto& view : views) Show(view, view && view->name == name);
}

}  // namespace

void UIBagDirector::ViewToBagModle() {
    Show(equipmentNodeObj, true);
    Show(introNodeObj, true);
    Show(ShortEditBtn, true);
    bagModle = BagModle::bag;
    ShowOnly(middleNodeObjs, "scrollview-bagItem");
    ShowOnly(introNodeObjs, "node-bagitem");
}

void UIBagDirector::ViewToShortCutEditModel() {
    Show(equipmentNodeObj, false);
    Show(introNodeObj, false);
    Show(ShortEditBtn, true);
    // Changes what a tapped cell does, while the list shown stays that of the bag.
    bagModle = BagModle::shortedit;
    ShowOnly(middleNodeObjs, "scrollview-bagItem");
}

void UIBagDirector::ViewToResolveModle() {
    Show(equipmentNodeObj, true);
    Show(introNodeObj, true);
    Show(ShortEditBtn, false);
    // The mode only governs taps and so stays at bag; the open tab is kept in
    // `curBagitemToggleType`.
    bagModle = BagModle::bag;
    ShowOnly(middleNodeObjs, "scrollview-resolve");
    ShowOnly(introNodeObjs, "node-resolve");
    if (UIResolveDirector::mInstace) UIResolveDirector::mInstace->RefreshResolve();
}

void UIBagDirector::ViewToHandBookModle() {
    Show(equipmentNodeObj, true);
    Show(introNodeObj, true);
    Show(ShortEditBtn, false);
    bagModle = BagModle::bag;
    ShowOnly(middleNodeObjs, "scrollview-handbookItem");
    ShowOnly(introNodeObjs, "node-handbookitem");
    if (UIHandbookDirector::mInstance) UIHandbookDirector::mInstance->RefreshHandbook();
}

void UIBagDirector::BagViewSkip() {
    auto* resolve = UIResolveDirector::mInstace;
    auto* handbook = UIHandbookDirector::mInstance;
    // Shows the current tab and clears the selections of the other two, so nothing stays chosen on
    // a hidden tab. The bag's own selection survives when its tab is shown again.
    switch (curBagitemToggleType) {
        case BagitemToggleType::bag:
            ViewToBagModle();
            if (resolve) resolve->ViewSkipResolveClear();
            if (handbook) handbook->ViewSkipHandbookClear();
            break;
        case BagitemToggleType::resolve:
            ViewToResolveModle();
            if (handbook) handbook->ViewSkipHandbookClear();
            ViewSkipBagitemClear();
            break;
        case BagitemToggleType::handbook:
            ViewToHandBookModle();
            if (resolve) resolve->ViewSkipResolveClear();
            ViewSkipBagitemClear();
            break;
    }
}

void UIBagDirector::OnToggleValueChanged(engine::Toggle* toggle) {
    // Changing tabs also reports the toggle that went off; ignoring it makes the switch run once.
    // Tabs are told apart by object name, and an unknown name just shows the current tab again.
    if (!toggle || !toggle->isOn()) return;
    const std::string& name = toggle->gameObject()->name;
    if (name == "Toggle-item")
        curBagitemToggleType = BagitemToggleType::bag;
    else if (name == "Toggle-resolve")
        curBagitemToggleType = BagitemToggleType::resolve;
    else if (name == "Toggle-handbood")
        curBagitemToggleType = BagitemToggleType::handbook;
    BagViewSkip();
}

// The HUD's own bag button opens the screen too, so the screen counts as open while it is shown.
void UIBagDirector::OnBagbtnPressed() {
    if (auto* hud = UIGameDirector::mInstance) {
        // Taken from the HUD first and flipped below: with the screen showing, it becomes true,
        // the main view opens, and it ends as false. Without a HUD it is only flipped.
        bagOpen = hud->curUIModle == UIModle::bag;
        if (bagOpen)
            hud->ToMainView();
        else
            hud->ToBagView();
    }
    bagOpen = !bagOpen;
    bagModle = BagModle::bag;
    if (bagOpen) BagViewSkip();
}

void UIBagDirector::OnShortCutEditBtnPressed() {
    // In the other modes, such as locker or campfire, the button does nothing.
    if (bagModle == BagModle::shortedit)
        ViewToBagModle();
    else if (bagModle == BagModle::bag)
        ViewToShortCutEditModel();
}

// Every cell goes off, so the next tap on any of them counts as a new choice.
void UIBagDirector::ViewSkipBagitemClear() {
    // The cell is found through the record's index, so it is switched off before the record is let
    // go.
    if (curBagItem) {
        if (auto* cell = CellAt(bagItemGrid, curBagItem->index_())) cell->Choose(false);
        curBagItem = nullptr;
        IntroUIClear();
    }
    if (curEquipment) {
        const int slot = curEquipment->index_();
        if (auto* cell = EquipmentCell(slot)) cell->Choose(false);
        curEquipment = nullptr;
        IntroUIClear();
    }
    if (toggleGroup_bag) toggleGroup_bag->SetAllTogglesOff(false);
}

void UIBagDirector::ViewSkipAllClear() {
    if (UIResolveDirector::mInstace) UIResolveDirector::mInstace->ViewSkipResolveClear();
    if (UIHandbookDirector::mInstance) UIHandbookDirector::mInstance->ViewSkipHandbookClear();
    ViewSkipBagitemClear();
}

// --- Selection and intro -----------------------------------------------------------------------

void UIBagDirector::UpdateBagitem(BagItemPtr _data, BagItemPrefabType _type) {
    curBagItem = _data;
    curBagItemPrefabType = _type;
    curEquipment = nullptr;
    UpdateBagitemIntro();
    SetThrowButton(true, true);
    if (!_data) return;
    if (_data->type() == "Weapon" || _data->type() == "Tool" || _data->type() == "Armor")
        UpdateEquipBtnMethod_Equip();
    else
        UpdateEquipBtnMethod_Use();
    // Comes after the handler is bound, because staffs and ammunition keep the button in view but
    // locked.
    SetUseEnabled(_data->type() != "Staff" && _data->id() != kAmmunition);
}

// A bar cell acts at once instead of waiting for a button: usable items are used and equipment is
// put on. A map value of -1 means the item is already worn, and the tap changes nothing.
void UIBagDirector::UpdateShortCut(BagItemPtr _data, BagItemPrefabType _type) {
    if (!_data) return;
    curBagItem = _data;
    // Must be set before OnUseBtnPressed, which decides by it.
    curBagItemPrefabType = _type;
    const std::string& type = _data->type();
    if (type != "Weapon" && type != "Tool" && type != "Armor") {
        OnUseBtnPressed();
        return;
    }
    const int k = _data->shortcut();
    if (OnBar(k) && curShortCutMapArray[At(k)] == 1) BagToEquipment();
}

void UIBagDirector::UpdateEquipmentItem(EquipmentPtr _equipmentitem, BagItemPrefabType _type) {
    curBagItem = nullptr;
    curBagItemPrefabType = _type;
    SetUseButton(true, kTextUnload);
    // Throwing stays locked for a worn item: it has to be unloaded into the bag first.
    SetThrowButton(true, false);
    curEquipment = _equipmentitem;
    UpdateEquipBtnMethod_Unload();
    UpdateEquipmentIntro();
}

void UIBagDirector::UpdateBagitemIntro() {
    if (!curBagItem) {
        SetText(introBagItemNameT, "");
        SetText(introBagItemT, "");
        SetText(colorAttributeT, "");
        return;
    }
    const std::string& id = curBagItem->id();
    const std::string& type = curBagItem->type();
    const std::string name = LanguageSeting::GetName(id).value_or("");
    std::string intro = LanguageSeting::GetIntro(id).value_or("");
    std::string attributes;
    const std::string l1 = LanguageSeting::GetString(kTextHealth);
    const std::string l2 = LanguageSeting::GetString(kTextImmunity);
    const std::string l3 = LanguageSeting::GetString(kTextHunger);
    const std::string l4 = LanguageSeting::GetString(kTextThirst);
    const std::string l5 = LanguageSeting::GetString(kTextStale);
    if (type == "Drug") {
        if (auto row = Find(DrugDictionary, id))
            attributes = l1 + ":      <color=#CB1E42FF>" + std::to_string(row->health()) + "</color>\n\n" +
                         l2 + ":    <color=#A7CA41FF>" + std::to_string(row->immunity()) + "</color>";
    } else if (type == "Food") {
        if (auto row = Find(FoodDictionary, id)) {
            const int side = RecordText::ReadSideEffect(row->sideeffect());
            // The immunity line appears only for a negative side effect; other food shows just
            // hunger and thirst.
            if (side < 0) attributes = l2 + ":    <color=#A7CA41FF>" + std::to_string(side) + "</color>\n\n";
            attributes += l3 + ":      <color=#D17D31FF>" + std::to_string(row->hunger()) + "</color>\n\n" +
                          l4 + ":   <color=#00BFC8FF>" + std::to_string(row->thirst()) + "</color>\n\n";
        }
        // The warning depends on this stack's freshness, so two stacks of one food can show
        // different texts.
        if (curBagItem->fresh() < kFreshLine) intro += "<color=#FF0000FF>\n\t+" + l5 + "</color>";
    } else if (type != "Weapon" && type != "Armor" && type != "Tool" && type != "Staff") {
        SetText(introBagItemNameT, "");
        SetText(introBagItemT, "");
        SetText(colorAttributeT, "");
        return;
    }
    SetText(introBagItemNameT, name);
    SetText(introBagItemT, intro);
    SetText(colorAttributeT, attributes);
    if (bagIntroScrollRect) bagIntroScrollRect->SetNormalizedPosition({1, 1});
}

void UIBagDirector::UpdateEquipmentIntro() {
    // Cleared first, or the attribute lines of the last bag stack would remain beside the worn
    // item.
    ClearBagIntro();
    if (!curEquipment) {
        SetText(introBagItemT, "");
        return;
    }
    // As for a bag stack: the name on the name line, the description below it.
    SetText(introBagItemNameT, LanguageSeting::GetName(curEquipment->id()).value_or(""));
    SetText(introBagItemT, LanguageSeting::GetIntro(curEquipment->id()).value_or(""));
}

void UIBagDirector::UpdateEquipBtnMethod_Use() {
    SetText(useT, LanguageSeting::GetString(kTextUse));
    if (!useBtn) return;
    // One button serves using, equipping and unloading, so the old listener must go first;
    // otherwise a single press would run two of them.
    useBtn->onClick.RemoveAllListeners();
    useBtn->onClick.Add(this, &UIBagDirector::OnUseBtnPressed);
}

void UIBagDirector::UpdateEquipBtnMethod_Equip() {
    SetText(useT, LanguageSeting::GetString(kTextEquip));
    if (!useBtn) return;
    useBtn->onClick.RemoveAllListeners();
    useBtn->onClick.Add(this, &UIBagDirector::BagToEquipment);
}

void UIBagDirector::UpdateEquipBtnMethod_Unload() {
    SetText(useT, LanguageSeting::GetString(kTextUnload));
    if (!useBtn) return;
    useBtn->onClick.RemoveAllListeners();
    engine::Ref<UIBagDirector> self(this);
    // A lambda is needed to pass null, which stands for the selected item. It tests its reference
    // at the time of the press, so a press after the screen is gone does nothing.
    useBtn->onClick.AddListener([self] {
        if (self) self->EquipmentToBag(nullptr);
    });
}

void UIBagDirector::SetUseEnabled(bool enabled) {
    if (useBtn) useBtn->interactable = enabled;
    Show(mask_useBtn, !enabled);
}

// Sets the label and the lock but not the handler, which the three UpdateEquipBtnMethod methods
// bind.
void UIBagDirector::SetUseButton(bool enabled, int label) {
    SetUseEnabled(enabled);
    SetText(useT, LanguageSeting::GetString(label));
}

void UIBagDirector::SetThrowButton(bool shown, bool enabled) {
    if (ThrowBtn) {
        ThrowBtn->gameObject()->SetActive(shown);
        ThrowBtn->interactable = enabled;
    }
    // The mask follows `enabled` alone, whether or not the button itself is shown.
    Show(ThrowBtn_mask, !enabled);
}

void UIBagDirector::IntroUIClear() {
    SetUseButton(true, kTextUse);
    SetThrowButton(true, true);
    ClearBagIntro();
}

void UIBagDirector::ClearBagIntro() {
    SetText(colorAttributeT, "");
    SetText(introBagItemT, "");
    SetText(introBagItemNameT, "");
}

void UIBagDirector::ClearEquipmentIntro() {
    SetText(introBagItemT, "");
}

// --- Editing the shortcut bar ------------------------------------------------------------------

void UIBagDirector::BagToShortCut(BagItemPrefab* obj, int index_empty) {
    if (!obj || !obj->curdata_bagitem || !OnBar(index_empty)) return;
    auto stack = obj->curdata_bagitem;
    const int s = stack->shortcut();
    // A stack already on a higher bar cell moves down: from 4 to 1, cell 4 is emptied before cell
    // 1 is filled.
    if (OnBar(s) && s > index_empty) {
        curShortCutArray[At(s)] = nullptr;
        curShortCutMapArray[At(s)] = 0;
        RebuildShortCutCell(s);
    }
    stack->set_shortcut(index_empty);
    curShortCutArray[At(index_empty)] = stack;
    RebuildShortCutCell(index_empty);
    curShortCutMapArray[At(index_empty)] = 1;
}

// Takes an item off the bar while it stays in the bag or in its slot.
void UIBagDirector::ShortCutToBag(BagItemPrefab* obj) {
    if (!obj || !obj->curdata_bagitem) return;
    const int k = obj->curdata_bagitem->shortcut();
    if (!OnBar(k)) return;
    // Read before the cell is cleared, because it decides which record must forget the bar cell:
    // the worn item at -1, the bag stack at 1.
    const int stood = curShortCutMapArray[At(k)];
    auto shown = curShortCutArray[At(k)];
    curShortCutArray[At(k)] = nullptr;
    curShortCutMapArray[At(k)] = 0;
    RebuildShortCutCell(k);
    if (stood == -1) {
        // The bar showed only a copy of the worn item, so the item itself is found by its bar cell
        // number.
        for (auto& item : curEquipmentItemList)
            if (item->shortcut() == k) item->set_shortcut(shortCut_MAX);
    } else if (stood == 1 && shown) {
        shown->set_shortcut(shortCut_MAX);
    }
}
