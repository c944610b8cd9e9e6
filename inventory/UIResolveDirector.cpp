/*
 * Lists the bag's stacks that can be dismantled, shows what the chosen one yields, and carries out
 * the exchange once a progress bar has filled. RefreshResolve rebuilds the list and its cells from
 * the bag, UpdateResolve takes the chosen entry, OnResolveBtnPressed starts the bar and
 * WaitToResolve alters the bag and refreshes again. The entries are copies of the bag's stacks, so
 * the stack is looked up anew before anything is taken.
 */
#include "inventory/UIResolveDirector.h"

#include <cmath>

#include "bat/RecordText.h"
#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/GridCells.h"
#include "inventory/IntroResolvePrefab.h"
#include "inventory/UIBagDirector.h"

void UIResolveDirector::Awake() {
    mInstace = this;
}

void UIResolveDirector::Start() {
    InitData();
}

void UIResolveDirector::OnDestroy() {
    if (mInstace == this) mInstace = nullptr;
}

void UIResolveDirector::Init() {
    InitData();
}

void UIResolveDirector::InitData() {
    curBagItemList = &UIBagDirector::curBagItemList;
    // The size found here is the base to which DynamicResolveGridSize adds its extra rows.
    if (resolveGrid)
        if (auto* rt = resolveGrid->GetComponent<engine::RectTransform>()) resolveGrid_size = rt->sizeDelta;
    allitemDic = GameDataKit::GetAllItemDictionary();
    clothesDic = GameDataKit::GetArmorDictionary();
    staffDic = GameDataKit::GetStaffDictionary();
    resolveDic = GameDataKit::GetResolveDictionary();
}

// Cells and entries are both dropped before filtering, so stacks that have left the bag do not
// linger. The choice in cur_resolve is not touched here; callers clear it themselves.
void UIResolveDirector::RefreshResolve() {
    GridCells::Clear(resolveGrid);
    curBagItemList = &UIBagDirector::curBagItemList;
    curResolveList.clear();
    FilterResolveData();
    InitResolve();
}

// Builds the key of the dismantling table, which can depend on a stack's freshness or an armour's
// location as well as its id.
std::string UIResolveDirector::ResolveKey(const ProtoData::BagItem& stack, const ProtoData::TArmor* armor) {
    // An armour without a row has no location and goes by its id.
    return RecordText::DismantleKey(stack.type(), stack.id(), stack.fresh(), armor ? armor->location() : 0);
}

void UIResolveDirector::FilterResolveData() {
    if (!curBagItemList) return;
    for (const auto& stack : *curBagItemList) {
        auto armor = clothesDic.find(stack->id());
        const std::string key = ResolveKey(*stack, armor == clothesDic.end() ? nullptr : armor->second.get());
        auto row = resolveDic.find(key);
        if (row == resolveDic.end()) {
            // A plain id without a row just means the item cannot be dismantled. Only a key built
            // from more than the id is worth a warning, since that form was expected to have a
            // row.
            if (key != stack->id())
                engine::Log::Warning("UIResolveDirector: no dismantling row '{}' for {}", key, stack->id());
            continue;
        }
        auto entry = std::make_shared<ProtoData::Resolve>();
        entry->set_id(stack->id());
        entry->set_name(stack->name());
        entry->set_number(stack->number());
        entry->set_type(stack->type());
        // The bag cell is kept so that WaitToResolve can find the stack again.
        entry->set_index(stack->index_());
        entry->set_originnumber(row->second->originnumber());
        entry->set_originlist(row->second->originlist());
        curResolveList.push_back(std::move(entry));
    }
}

void UIResolveDirector::InitResolve() {
    for (const auto& entry : curResolveList) {
        const std::string path = BagItemPrefab::TemplatePath(entry->type(), entry->name());
        auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!tmpl || !resolveGrid) {
            engine::Log::Warning("UIResolveDirector: no cell '{}'", path);
            continue;
        }
        auto* obj = tmpl->Instantiate(resolveGrid->transform());
        obj->transform()->SetLocalScale({1, 1, 1});
        auto* cell = obj->GetComponent<BagItemPrefab>();
        if (!cell) continue;
        cell->JoinGroup(resolveGrid->GetComponent<engine::ToggleGroup>());
        cell->init(entry, BagItemPrefabType::resolve);
        if (entry->id() == id_lastResolve) {
            // Emptied at the first match, so of two stacks with the same id only one is chosen
            // again.
            id_lastResolve.clear();
            cell->Choose(true);
        }
    }
    // Also forgotten when nothing matched, or the id would select a cell in some later refresh.
    id_lastResolve.clear();
    DynamicResolveGridSize(true);
}

// Five cells make a row and five rows fit the base size. With 25 entries nothing changes; 26 give
// (26 + 4) / 5 = 6 rows, so one extra: the grid grows by 100 and its y becomes -65. Half of the
// growth goes into the offset.
void UIResolveDirector::DynamicResolveGridSize(bool is_start) {
    if (!resolveGrid) return;
    const int rows = static_cast<int>((curResolveList.size() + 4) / 5);
    const int extra = std::clamp(rows - 5, 0, 99);
    if (extra == 0) return;
    if (auto* rt = resolveGrid->GetComponent<engine::RectTransform>()) {
        rt->sizeDelta = {resolveGrid_size.x, resolveGrid_size.y + 100.0f * extra};
        rt->anchoredPosition = {0.0f, -15.0f - 50.0f * extra};
    }
    if (!is_start) return;
    if (auto* parent = resolveGrid->transform()->parent())
        if (auto* scroll = parent->gameObject()->GetComponent<engine::ScrollRect>())
            scroll->SetNormalizedPosition({1, 1});
}

void UIResolveDirector::UpdateResolve(ResolvePtr _data) {
    cur_resolve = std::move(_data);
    UpdateIntro();
}

void UIResolveDirector::UpdateIntro() {
    GridCells::Clear(introGrid);
    if (!cur_resolve || !introGrid) return;
    // The amounts shown are those for dismantling a single unit.
    for (const auto& output : RecordText::ReadEntryList(cur_resolve->originlist())) {
        std::string name;
        auto kind = allitemDic.find(output.ID);
        if (kind != allitemDic.end() && kind->second->type() == "Staff") {
            if (auto staff = staffDic.find(output.ID); staff != staffDic.end()) name = staff->second->name();
        } else if (kind != allitemDic.end() && kind->second->type() == "Seed") {
            if (auto seed = seedDic.find(output.ID); seed != seedDic.end()) name = seed->second->name();
        }
        auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(IntroTemplatePrefix + name);
        if (!tmpl) {
            engine::Log::Warning("UIResolveDirector: no output row '{}'", name);
            continue;
        }
        auto* row = tmpl->Instantiate(introGrid->transform());
        row->transform()->SetLocalScale({1, 1, 1});
        if (auto* intro = row->GetComponent<IntroResolvePrefab>()) intro->Init(std::to_string(output.Count));
    }
}

void UIResolveDirector::OnResolveBtnPressed() {
    if (!cur_resolve) {
        ClearIntro();
        return;
    }
    // Presses are ignored while a bar is filling, so one run ends before another starts.
    if (mBar) return;
    auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(PropLoadingBar::TemplatePath);
    auto* bar = tmpl ? tmpl->Instantiate()->GetComponent<PropLoadingBar>() : nullptr;
    if (!bar) {
        engine::Log::Warning("UIResolveDirector: no progress bar template");
        return;
    }
    bar->speed = 2.0f;
    bar->custom_event.Add(this, &UIResolveDirector::WaitToResolve);
    mBar = bar;
    // Remembered apart from cur_resolve, because the player may choose another cell while the bar
    // fills.
    mPressedEntry = cur_resolve;
}

// Runs when the bar is done, and works on the entry that was current at the press.
void UIResolveDirector::WaitToResolve() {
    // Released before any return below, so the button works again whatever the outcome.
    mBar = nullptr;
    ResolvePtr entry = std::move(mPressedEntry);
    mPressedEntry = nullptr;
    auto* bag = UIBagDirector::mInstance;
    if (!entry || !bag) return;
    // The stack may have gone or moved while the bar filled.
    const int index = entry->index();
    // The range is tested first because the index goes straight into the array. A stack moved to
    // another cell counts as gone, and then nothing is taken and nothing is given.
    const bool there = index >= 0 && index < UIBagDirector::bagCellCount &&
                       bag->curBagItemArray[static_cast<size_t>(index)] &&
                       bag->curBagItemArray[static_cast<size_t>(index)]->id() == entry->id();
    if (!there) {
        engine::Log::Info("UIResolveDirector: {} left the bag before it was dismantled", entry->id());
        cur_resolve = nullptr;
        ClearIntro();
        RefreshResolve();
        return;
    }
    resolve_number = 1;
    // The unit is taken before the outputs are added, so a cell it frees can receive one of them.
    bag->DestroyPropsformBag_resolve(index, resolve_number);
    for (const auto& output : RecordText::ReadEntryList(entry->originlist())) {
        auto stack = bag->CreateBagItemByID(output.ID);
        if (!stack) continue;
        stack->set_number(output.Count * resolve_number);
        int cell = -1;
        // Room is checked for each output in turn, since the one before may have used up space.
        // What does not fit goes to the scene instead of being lost.
        if (bag->CheckGetPropsStauts(*stack, cell))
            bag->GetProps(stack, UIBagDirector::shortCut_MAX);
        else
            UIBagDirector::ThorwEventNoticeToScene(*stack);
    }
    // Set before the refresh, which uses it to choose the same item again if some is left, so the
    // player can go on dismantling it.
    id_lastResolve = entry->id();
    // Cleared ahead of RefreshResolve, because choosing a cell there may set a new entry that must
    // not be wiped.
    cur_resolve = nullptr;
    ClearIntro();
    RefreshResolve();
}

void UIResolveDirector::ClearIntro() {
    GridCells::Clear(introGrid);
}

// Drops the choice and its output rows but keeps the list. A bar already filling is not stopped:
// it holds its own entry in mPressedEntry.
void UIResolveDirector::ViewSkipResolveClear() {
    if (!cur_resolve) return;
    ClearIntro();
    if (resolveGrid) {
        auto* grid = resolveGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            auto* cell = grid->GetChild(i)->gameObject()->GetComponent<BagItemPrefab>();
            if (cell && cell->curdata_resolve && cell->curdata_resolve->id() == cur_resolve->id()) {
                cell->Unchoose();
                break;
            }
        }
    }
    // Comes last, because the loop compares each cell with this entry.
    cur_resolve = nullptr;
}
