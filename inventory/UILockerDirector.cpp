/*
 * Moves items one unit at a time between a locker and the bag. Opening reads the locker's text
 * into a list of stacks, lays locker and bag stacks out in arrays indexed by cell, and builds both
 * grids from those arrays. A move changes the lists first, then derives the arrays again, replaces
 * the affected cells and writes the text back into the locker's save data. The moves and the
 * write-back have an effect only while the screen is open. The bag array shares its stacks with
 * the bag director's list, so it must be refilled after the bag changes.
 */
#include "inventory/UILockerDirector.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <vector>

#include "bat/RecordText.h"
#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/GridCells.h"
#include "inventory/UIBagDirector.h"
#include "ui/UIGameDirector.h"

void UILockerDirector::Awake() {
    mInstance = this;
}

// Writing comes first so that a screen destroyed while open still saves. The pointer is cleared
// only if it is this object's own, since another instance may have registered itself meanwhile.
void UILockerDirector::OnDestroy() {
    WriteBack();
    if (mInstance == this) mInstance = nullptr;
}

// InitData must run before the two grid builders, which only read what it fills. Until isOpen
// turns true at the end, the moves, WriteBack and OnLockerCanvasLeft return without effect. While
// the screen is open a press closes it, whichever locker is passed in.
void UILockerDirector::CallBackForLockerUIBtn(InstallSaveDataControl* _data) {
    if (isOpen) {
        Exit();
        return;
    }
    if (!_data) return;
    InstallSaveData = _data;
    mLastLocker = _data;
    InitData();
    InitBag();
    InitLocker();
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToLockerView();
    isOpen = true;
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->bagModle = BagModle::locker;
}

// By the time the HUD is told to change view isOpen is already false, so a call from there into
// OnLockerCanvasLeft returns at once.
void UILockerDirector::Exit() {
    OnLockerCanvasLeft();
    if (UIGameDirector::mInstance && UIGameDirector::mInstance->curUIModle == UIModle::locker)
        UIGameDirector::mInstance->ToMainView();
}

void UILockerDirector::OnLockerCanvasLeft() {
    if (!isOpen) return;
    // Has to precede the resets below, because WriteBack does nothing once isOpen is false or the
    // locker reference is empty.
    WriteBack();
    isOpen = false;
    InstallSaveData = nullptr;
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->bagModle = BagModle::bag;
}

// The text follows every move, so a visit that ends any other way loses nothing.
void UILockerDirector::WriteBack() {
    // The list keeps its stacks after closing, so this test stops them from being written when no
    // visit is running.
    if (isOpen && InstallSaveData) InstallSaveData->m_specialData->set_data(WriteItemlist(curLockerItemList));
}

void UILockerDirector::InitData() {
    curBagItemArray.fill(nullptr);
    curlockerItemArray.fill(nullptr);
    bagitemNumber = UIBagDirector::mInstance ? UIBagDirector::mInstance->bagitemGridNumber : 0;
    // InitBag uses every number below this one as an index into curBagItemArray, so it may not
    // exceed the array's 99 places.
    bagitemNumber = std::clamp(bagitemNumber, 0, bagCells);
    Parse_Itemlist(InstallSaveData ? InstallSaveData->m_specialData->data() : std::string());
    FillArrays();
}

// Locker stacks are not range-checked here: ReadItemlist admits only cells 0 to 41 and BagToLocker
// takes its cells from FirstEmptyCell. Any new way of adding a stack must keep to that range. A
// bag stack outside 0 to 98 gets no place in the array.
void UILockerDirector::FillArrays() {
    curBagItemArray.fill(nullptr);
    for (const auto& stack : UIBagDirector::curBagItemList)
        if (stack->index_() >= 0 && stack->index_() < bagCells)
            curBagItemArray[static_cast<size_t>(stack->index_())] = stack;
    curlockerItemArray.fill(nullptr);
    for (const auto& stack : curLockerItemList)
        curlockerItemArray[static_cast<size_t>(stack->index_())] = stack;
}

// A stack whose own template cannot be loaded is drawn with the empty cell's template, while its
// data still reaches the cell.
const engine::ObjectTemplate* UILockerDirector::CellTemplate(const ProtoData::BagItem* data) const {
    if (data)
        if (auto t = engine::Resources::Load<engine::ObjectTemplate>(
                BagItemPrefab::TemplatePath(data->type(), data->name())))
            return t.get();
    return bagitemPrefab_empty.get();
}

void UILockerDirector::InitChildforGrid(const engine::ObjectTemplate* obj_target, engine::GameObject* parent,
                                        std::shared_ptr<ProtoData::BagItem> data, BagItemPrefabType type,
                                        int index) {
    if (!obj_target || !parent) return;
    auto* obj = obj_target->Instantiate(parent->transform());
    if (index >= 0) obj->transform()->SetSiblingIndex(index);
    obj->transform()->SetLocalScale({1, 1, 1});
    auto* cell = obj->GetComponent<BagItemPrefab>();
    if (!cell) return;
    if (cell->toggle) {
        // Switched off without raising the change event, and before joining the group, so that
        // building a cell is not taken for a selection.
        cell->toggle->SetIsOnWithoutNotify(false);
        cell->toggle->SetGroup(parent->GetComponent<engine::ToggleGroup>());
    }
    cell->Init(std::move(data), type);
}

void UILockerDirector::InitBag() {
    GridCells::Clear(bagitemGrid);
    if (!bagitemGrid) return;
    // Appending in index order makes a cell's child position equal its index; RebuildCell finds
    // cells by that position.
    for (int i = 0; i < bagitemNumber; ++i) {
        auto stack = curBagItemArray[static_cast<size_t>(i)];
        InitChildforGrid(CellTemplate(stack.get()), bagitemGrid.get(), stack, BagItemPrefabType::bagItem, -1);
    }
    SizeBagGrid();
}

// Five cells a row, five rows designed; a bigger bag grows the grid by whole rows, measured from
// the designed size so that opening again never grows it further.
void UILockerDirector::SizeBagGrid() {
    auto* rect = bagitemGrid ? bagitemGrid->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    if (!mGridSizeRead) {
        mGridSize = rect->sizeDelta;
        mGridAnchor = rect->anchoredPosition;
        mGridSizeRead = true;
    }
    // Rows are rounded up: 25 cells give 29 / 5 = 5 rows and no extra, 26 give 6 rows and one
    // extra. One extra row adds 100 to the height and lowers the anchor by 50, half the growth,
    // which holds the top edge still if the pivot is at mid-height.
    const int extra = std::clamp((bagitemNumber + 4) / 5 - 5, 0, 99);
    rect->sizeDelta = {mGridSize.x, mGridSize.y + 100.0f * static_cast<float>(extra)};
    rect->anchoredPosition = {mGridAnchor.x, mGridAnchor.y - 50.0f * static_cast<float>(extra)};
}

void UILockerDirector::InitLocker() {
    GridCells::Clear(lockeritemGrid);
    if (!lockeritemGrid) return;
    for (int i = 0; i < lockerNumber; ++i) {
        auto stack = curlockerItemArray[static_cast<size_t>(i)];
        InitChildforGrid(CellTemplate(stack.get()), lockeritemGrid.get(), stack, BagItemPrefabType::locker,
                         -1);
    }
}

// The tapped cell is replaced too, so the next tap on it counts again.
void UILockerDirector::RebuildCell(const engine::Ref<engine::GameObject>& grid, int index,
                                   std::shared_ptr<ProtoData::BagItem> data, BagItemPrefabType type) {
    if (!grid || index < 0 || index >= grid->transform()->childCount()) return;
    auto* old = grid->transform()->GetChild(index);
    old->gameObject()->SetActive(false);
    // Leaving the grid now frees the child position, so the new cell can be set to the same index
    // without the old one still being counted.
    old->SetParent(nullptr, false);
    engine::Object::Destroy(old->gameObject());
    // Looked up before the call, because data is moved there and the order in which arguments are
    // evaluated is not fixed.
    const auto* tmpl = CellTemplate(data.get());
    InitChildforGrid(tmpl, grid.get(), std::move(data), type, index);
}

// The lowest free cell: with stacks in 0, 1 and 3 the result is 2. When all 42 are taken it is -1.
int UILockerDirector::FirstEmptyCell() const {
    for (int cell = 0; cell < lockerNumber; ++cell)
        if (std::none_of(curLockerItemList.begin(), curLockerItemList.end(),
                         [cell](const auto& s) { return s->index_() == cell; }))
            return cell;
    return -1;
}

void UILockerDirector::BagToLocker(std::shared_ptr<ProtoData::BagItem> _data) {
    auto* bag = UIBagDirector::mInstance;
    if (!isOpen || !_data || !bag || _data->number() <= 0 || mMoving) return;
    // The bag re-selects the cell it just changed; that must not move another unit.
    mMoving = true;
    std::shared_ptr<ProtoData::BagItem> like;
    // Weapons and tools never merge, so each unit takes a cell of its own. Food merges only when
    // both freshness values lie on the same side of 60: 80 and 70 give 20 * 10 > 0, while 80 and
    // 40 give 20 * -20 < 0. A value of exactly 60 gives 0 and matches nothing.
    if (_data->type() != "Weapon" && _data->type() != "Tool")
        for (const auto& s : curLockerItemList)
            if (s->id() == _data->id() &&
                (_data->type() != "Food" || (s->fresh() - 60) * (_data->fresh() - 60) > 0)) {
                like = s;
                break;
            }
    const int bagCell = _data->index_();
    if (like) {
        like->set_number(like->number() + 1);
    } else {
        const int cell = FirstEmptyCell();
        if (cell < 0) {
            mMoving = false;
            RebuildCell(bagitemGrid, bagCell, _data, BagItemPrefabType::bagItem);
            return;
        }
        // A separate object, so that later changes to the locker's count do not touch the bag's
        // stack.
        auto unit = GameDataKit::DeepCopy(*_data);
        unit->set_index_(cell);
        unit->set_number(1);
        unit->set_shortcut(0);
        unit->set_soundtype(0);
        like = unit;
        curLockerItemList.push_back(std::move(unit));
    }
    bag->ThrowFormBag(_data, 1, false);
    mMoving = false;
    // Only after the bag has given up its unit do the arrays show what is left in the bag cell.
    FillArrays();
    RebuildCell(lockeritemGrid, like->index_(), like, BagItemPrefabType::locker);
    if (bagCell >= 0 && bagCell < bagCells)
        RebuildCell(bagitemGrid, bagCell, curBagItemArray[static_cast<size_t>(bagCell)],
                    BagItemPrefabType::bagItem);
    WriteBack();
}

void UILockerDirector::LockerToBag(std::shared_ptr<ProtoData::BagItem> _data) {
    auto* bag = UIBagDirector::mInstance;
    if (!isOpen || !_data || !bag || mMoving) return;
    // The stack is looked up again by its cell, so a tap that carries data for a cell emptied
    // since then moves nothing.
    auto it = std::find_if(curLockerItemList.begin(), curLockerItemList.end(),
                           [&](const auto& s) { return s->index_() == _data->index_(); });
    if (it == curLockerItemList.end()) return;
    auto unit = GameDataKit::DeepCopy(**it);
    unit->set_number(1);
    // Kept aside because the erase below invalidates the iterator.
    const int lockerCell = (*it)->index_();
    int index = -1;
    if (!bag->CheckGetPropsStauts(*unit, index)) {
        RebuildCell(lockeritemGrid, lockerCell, *it, BagItemPrefabType::locker);
        return;
    }
    mMoving = true;
    bag->GetProps(unit, UIBagDirector::shortCut_MAX);
    mMoving = false;
    if ((*it)->number() <= 1)
        curLockerItemList.erase(it);
    else
        (*it)->set_number((*it)->number() - 1);
    FillArrays();
    if (index >= 0 && index < bagCells)
        RebuildCell(bagitemGrid, index, curBagItemArray[static_cast<size_t>(index)],
                    BagItemPrefabType::bagItem);
    RebuildCell(lockeritemGrid, lockerCell, curlockerItemArray[static_cast<size_t>(lockerCell)],
                BagItemPrefabType::locker);
    WriteBack();
}

void UILockerDirector::Parse_Itemlist(const std::string& itemlist) {
    curLockerItemList = ReadItemlist(itemlist);
}

// A skipped entry is absent from the list, so the next WriteBack drops it from the locker's text
// as well.
SaveList<ProtoData::BagItem> UILockerDirector::ReadItemlist(const std::string& itemlist) {
    SaveList<ProtoData::BagItem> items;
    std::set<int> taken;
    const auto& known = GameDataKit::GetAllItemDictionary();
    for (const std::string& entry : RecordText::SplitClosed(itemlist, ';')) {
        auto read = RecordText::ReadLockerEntry(entry);
        if (!read) {
            engine::Log::Warning("UILockerDirector: locker entry '{}' is not nine readable fields; skipped",
                                 entry);
            continue;
        }
        const int index = read->index_();
        // The insert runs only for a cell in range, and of two entries naming the same cell the
        // first one claims it.
        if (index < 0 || index >= lockerNumber || !taken.insert(index).second) {
            engine::Log::Warning("UILockerDirector: locker entry '{}' has a bad cell; skipped", entry);
            continue;
        }
        if (known.find(read->id()) == known.end()) {
            engine::Log::Warning("UILockerDirector: locker entry '{}' has an unknown item; skipped", entry);
            continue;
        }
        auto item = std::make_shared<ProtoData::BagItem>(std::move(*read));
        items.push_back(std::move(item));
    }
    return items;
}

// Stacks are written in list order, not cell order; each entry carries its own index.
std::string UILockerDirector::WriteItemlist(const SaveList<ProtoData::BagItem>& items) {
    std::string text;
    for (const auto& i : items) text += RecordText::WriteLockerEntry(*i);
    return text;
}
