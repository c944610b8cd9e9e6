/*
 * Runs the screens for dealing with an NPC: its status, crafting from its recipes, and giving it
 * food or drugs. Crafting checks the recipe against the real bag, waits for a loading bar, checks
 * again and then exchanges ingredients for the product. Giving works on copies: units move between
 * a copy of the player's bag and a tray, and the real bag loses them only when the tray is handed
 * over. The NPC's bag is kept as text, which is parsed into a list and slots and written back
 * after a gift. The slot finders take their input from curBagItem, so it must be set before they
 * are called.
 */
#include "inventory/UINPCDirector.h"

#include <algorithm>

#include "bat/RecordText.h"
#include "creatures/NPCBag.h"
#include "creatures/NPCUI.h"
#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/GridCells.h"
#include "inventory/HandbookPrefab.h"
#include "inventory/IntroOnePrefab.h"
#include "inventory/UIBagDirector.h"
#include "ui/UIGameDirector.h"

namespace {

// A reference the scene left unset is passed over, so the pages work with parts of their layout
// absent.
void Show(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

template <typename T>
void ShowOwner(const engine::Ref<T>& widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

// The only two types that can be given. The three slot finders answer -1 for other types, and that
// is what stops such a move.
bool Gives(const ProtoData::BagItem& stack) {
    return stack.type() == "Food" || stack.type() == "Drug";
}

int BagCount(const std::string& id) {
    return UIBagDirector::mInstance ? UIBagDirector::mInstance->GetBagItemNumber_ByID(id) : 0;
}

// The result bounds the indexes InitPlayerBag and GetPlayerBagIndex_Avild use on the player array,
// hence the upper limit. Without a bag director there are no cells at all.
int BagCapacity() {
    const int capacity = UIBagDirector::mInstance ? UIBagDirector::mInstance->bagitemGridNumber : 0;
    return std::clamp(capacity, 0, UINPCDirector::playerBag_max);
}

UINPCDirector::BagItemPtr Copy(const ProtoData::BagItem& stack) {
    return GameDataKit::DeepCopy(stack);
}

// The English table name of an ingredient, by its kind; empty for kinds without such a row.
std::string IngredientName(const std::string& id) {
    const auto& index = GameDataKit::GetAllItemDictionary();
    auto kind = index.find(id);
    if (kind == index.end()) return "";
    const std::string& type = kind->second->type();
    // Generic because the tables differ in row type. An id without a row yields the same empty
    // name as a kind that is not listed below.
    auto name = [&id](const auto& table) -> std::string {
        auto row = table.find(id);
        return row != table.end() ? row->second->name() : "";
    };
    if (type == "Drug") return name(GameDataKit::GetDrugDictionary());
    if (type == "Weapon") return name(GameDataKit::GetWeaponDictionary());
    if (type == "Armor") return name(GameDataKit::GetArmorDictionary());
    if (type == "Tool") return name(GameDataKit::GetToolDictionary());
    if (type == "Staff") return name(GameDataKit::GetStaffDictionary());
    return "";
}

// Takes the cell at a sibling position out of its grid at once, so that a new one can go there.
void RemoveCellAt(const engine::Ref<engine::GameObject>& grid, int index) {
    if (!grid || index < 0 || index >= grid->transform()->childCount()) return;
    auto* cell = grid->transform()->GetChild(index);
    cell->gameObject()->SetActive(false);
    cell->SetParent(nullptr, false);
    engine::Object::Destroy(cell->gameObject());
}

}  // namespace

void UINPCDirector::Awake() {
    mInstance = this;
}

void UINPCDirector::Start() {
    InitUI();
}

void UINPCDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// --- The NPC and the status page -----------------------------------------------------------------

void UINPCDirector::Init() {
    InitUI();
}

// Returns to the first page with the button hidden. If an NPC is already set, its status text is
// filled in again.
void UINPCDirector::InitUI() {
    Show(level1Obj, true);
    Show(level2Obj, false);
    ShowOwner(NPCBtn, false);
    if (curNPC) DelayShowUI_Start();
}

void UINPCDirector::ShowNPCUI(NPCBase* npc) {
    if (!npc) return;
    // Set before everything below, since InitData parses this NPC's bag and DelayShowUI_Start
    // picks the status node by its ID.
    curNPC = npc;
    is_reActive = true;
    ShowOwner(NPCBtn, true);
    if (NPCNameT) {
        NPCNameT->text = npc->m_data->name();
        ShowOwner(NPCNameT, true);
    }
    if (NPCBtn)
        if (auto* follower = NPCBtn->GetComponent<NPCUI>()) follower->Follow(npc->NameAnchor());
    InitData();
    // Hides the previous NPC's node first; DelayShowUI_Start may then return early if the new
    // NPC's data is not ready.
    NPCStatusIntroClear();
    DelayShowUI_Start();
}

void UINPCDirector::UnShowNPCUI() {
    // Once this is empty, ReActive, ShowNPCNode, RefreshNPCHandbook and OnUpBtnPressed do nothing
    // until another NPC is shown.
    curNPC = nullptr;
    is_reActive = false;
    ShowOwner(NPCBtn, false);
    // The button lets go of the name anchor, so it does not go on following an NPC that is no
    // longer current.
    if (NPCBtn)
        if (auto* follower = NPCBtn->GetComponent<NPCUI>()) follower->Follow(nullptr);
    if (auto* hud = UIGameDirector::mInstance) hud->ToMainView();
}

void UINPCDirector::ReActive() {
    if (curNPC) ShowOwner(NPCBtn, true);
}

void UINPCDirector::HideNPCButton() {
    ShowOwner(NPCNameT, false);
    ShowOwner(NPCBtn, false);
}

void UINPCDirector::ShowNPCNode() {
    if (curNPC) Show(NPCUINodeObj, true);
}

// RefreshNPCHandbook and CheckStaus look recipes up in these two members rather than asking the
// data kit each time.
void UINPCDirector::InitData() {
    NPCHandbookOriginDic = GameDataKit::GetNPCHandbookOriginDictionary();
    NPCHandbookTargetDic = GameDataKit::GetNPCHandbookTargetDictionary();
    ParseNPCBagData();
}

void UINPCDirector::ParseNPCBagData() {
    // Cleared ahead of the guard, so an NPC without a bag shows empty slots and not those of the
    // NPC before it.
    NPCBagList.clear();
    curNPCBagItemArray.fill(nullptr);
    auto* bag = UIBagDirector::mInstance;
    if (!curNPC || !curNPC->m_bag || !bag) return;
    for (const auto& item : NPCBag::Parse(curNPC->m_bag->npcBagData)) {
        auto stack = bag->CreateBagItemByID(item.id);
        // An item for which no stack can be made is left out of the list, and so also out of the
        // text at the next SaveTempDataToNPCBag.
        if (!stack) continue;
        stack->set_number(item.number);
        stack->set_fresh(item.freshness);
        NPCBagList.push_back(std::move(stack));
    }
    // The list and the slots always agree: the NPC's hourly refresh reads the bag anew while
    // the giving page may be open.
    RenumberNPCBag();
}

void UINPCDirector::NPCStatusIntroClear() {
    for (auto* node : {&engineerStatusNode, &docterStatusNode, &dressmakerStatusNode})
        if (*node) (*node)->gameObject()->SetActive(false);
}

void UINPCDirector::DelayShowUI_Start() {
    // Nothing is shown until the NPC has finished loading its data. There is no retry here, so a
    // caller that comes too early has to call again.
    if (!curNPC || curNPC->ID.empty() || !curNPC->is_initDatFinish) return;
    NPCStatusNode* node = nullptr;
    // Each of these three IDs has a status node of its own; for any other ID node stays null and
    // no status is filled in.
    if (curNPC->ID == "1001") node = engineerStatusNode.get();
    if (curNPC->ID == "1002") node = docterStatusNode.get();
    if (curNPC->ID == "1003") node = dressmakerStatusNode.get();
    if (node) node->UpdateStatusIntro(curNPC->m_data);
}

// --- Crafting ------------------------------------------------------------------------------------

void UINPCDirector::OnBtnClick_Handbook() {
    Show(level1Obj, false);
    Show(level2Obj, true);
    Show(handbookObj, true);
    Show(inventoryObj, false);
    RefreshNPCHandbook();
    IntroClear();
    RefreshPlayerBag();
}

void UINPCDirector::RefreshNPCHandbook() {
    if (!curNPC) return;
    // Done before the lookup, so an NPC without a handbook row is left with an empty list instead
    // of another NPC's recipes.
    NPCHandbookClear();
    auto origin = NPCHandbookOriginDic.find(curNPC->ID);
    if (origin == NPCHandbookOriginDic.end()) {
        engine::Log::Warning("UINPCDirector: NPC {} has no row in the NPC handbook", curNPC->ID);
        return;
    }
    for (const std::string& id : RecordText::SplitClosed(origin->second->targetlist(), ';')) {
        auto row = NPCHandbookTargetDic.find(id);
        if (row == NPCHandbookTargetDic.end()) {
            engine::Log::Warning("UINPCDirector: NPC recipe {} is not in the NPC recipe table", id);
            // One missing recipe or template costs only its own cell; the rest of the list is
            // still built.
            continue;
        }
        const std::string path = CellTemplatePrefix + row->second->name();
        auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!tmpl || !handbookGrid) {
            engine::Log::Warning("UINPCDirector: no recipe cell '{}'", path);
            continue;
        }
        // Worked out from the bag's present content each time the list is built, and recorded
        // before the cell is handed its row. OnBtnClick_Systenesis refuses a recipe whose status
        // is false.
        GameDataKit::SetNPCHandbookTargetStatus(id, CheckStaus(id));
        auto* obj = tmpl->Instantiate(handbookGrid->transform());
        obj_target = obj;
        InitChildforGrid(obj, handbookGrid.get(), row->second);
    }
}

void UINPCDirector::NPCHandbookClear() {
    GridCells::Clear(handbookGrid);
}

// Each ingredient must be in the real bag in at least the listed count: with 3 needed and 2 held
// the answer is false. An unknown recipe is false too, while a recipe whose list yields no entries
// is true.
bool UINPCDirector::CheckStaus(const std::string& id) const {
    auto row = NPCHandbookTargetDic.find(id);
    if (row == NPCHandbookTargetDic.end()) return false;
    for (const auto& entry : RecordText::ReadEntryList(row->second->originlist()))
        if (BagCount(entry.ID) < entry.Count) return false;
    return true;
}

void UINPCDirector::UpdataCurHandbook(TargetPtr data) {
    curNPChandbook_target = std::move(data);
    IntroClear();
    ShowIntro();
}

void UINPCDirector::IntroClear() {
    GridCells::Clear(introGrid);
}

// Adds one row per ingredient with the held and the needed count. It only appends, so callers run
// IntroClear first or the old rows would stay.
void UINPCDirector::ShowIntro() {
    if (!curNPChandbook_target) return;
    for (const auto& entry : RecordText::ReadEntryList(curNPChandbook_target->originlist())) {
        const std::string path = IntroOneTemplatePrefix + IngredientName(entry.ID);
        auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!tmpl || !introGrid) {
            engine::Log::Warning("UINPCDirector: no ingredient row '{}'", path);
            continue;
        }
        auto* row = tmpl->Instantiate(introGrid->transform());
        if (auto* intro = row->GetComponent<IntroOnePrefab>())
            intro->Init(std::to_string(BagCount(entry.ID)), std::to_string(entry.Count));
    }
    // A recipe without an intro text blanks the field, so the text of the recipe chosen before
    // does not linger.
    if (introT) introT->text = LanguageSeting::GetIntro(curNPChandbook_target->id()).value_or("");
}

void UINPCDirector::OnBtnClick_Systenesis() {
    // One bar at a time: a press while one fills would make a second item from the same units.
    if (mBar || !curNPChandbook_target || !curNPChandbook_target->status()) return;
    auto* bar = PropLoadingBar::Create(0.5f);
    if (!bar) return;
    // The crafting itself happens in WaitToSynthenis, which the bar's event calls.
    bar->custom_event.Add(this, &UINPCDirector::WaitToSynthenis);
    mBar = bar;
    // Held apart from the selection, because the player may pick another recipe while the bar
    // fills and the item made must be the one that was pressed for.
    mPressedTarget = curNPChandbook_target;
}

void UINPCDirector::WaitToSynthenis() {
    // Reset before any early return, since OnBtnClick_Systenesis refuses every press while this is
    // set.
    mBar = nullptr;
    TargetPtr target = std::move(mPressedTarget);
    mPressedTarget = nullptr;
    auto* bag = UIBagDirector::mInstance;
    if (!target || !bag) return;
    // The bag may have changed while the bar filled.
    if (CheckStaus(target->id())) {
        // The ingredients leave before the product is added, so a cell they free can take it.
        for (const auto& entry : RecordText::ReadEntryList(target->originlist()))
            bag->DestroyFormBag(entry.ID, entry.Count);
        bag->GetProps(bag->CreateBagItemByID(target->id()), UIBagDirector::shortCut_MAX);
    } else {
        engine::Log::Info("UINPCDirector: ingredients of {} ran short; nothing made", target->id());
    }
    // Refreshed even when nothing was made: the bag may have changed meanwhile, and with it the
    // status of other recipes and the counts shown.
    RefreshNPCHandbook();
    IntroClear();
    ShowIntro();
    RefreshPlayerBag();
}

// --- The copy of the player's bag ----------------------------------------------------------------

void UINPCDirector::RefreshPlayerBag() {
    // Deep copies, so the giving page can shift units about without touching the real bag. Copying
    // again throws away moves that were not handed over, and the units reappear in their stacks.
    playerBagList.clear();
    for (const auto& stack : UIBagDirector::curBagItemList) playerBagList.push_back(Copy(*stack));
    curPlayerBagItemArray.fill(nullptr);
    for (const auto& copy : playerBagList)
        if (copy->index_() >= 0 && copy->index_() < playerBag_max)
            curPlayerBagItemArray[static_cast<size_t>(copy->index_())] = copy;
    ClearPlayer();
    InitPlayerBag();
}

void UINPCDirector::ClearPlayer() {
    GridCells::Clear(playerBagGrid);
}

// Cells are made in index order from 0, so child position and bag cell agree. RemoveCellAt and
// MakeCell depend on that when a single cell is replaced.
void UINPCDirector::InitPlayerBag() {
    for (int cell = 0; cell < BagCapacity(); ++cell)
        MakeCell(playerBagGrid, curPlayerBagItemArray[static_cast<size_t>(cell)], BagItemPrefabType::bagItem,
                 cell);
}

// Tries the stack's own template, then the empty cell set by the scene, then the empty cell from
// the resources. A stack drawn with an empty template still passes its data to the cell; without
// any template the position gets no cell.
void UINPCDirector::MakeCell(engine::GameObject* grid, const BagItemPtr& data, BagItemPrefabType type,
                             int index) {
    if (!grid) return;
    std::shared_ptr<engine::ObjectTemplate> tmpl;
    if (data) {
        tmpl = engine::Resources::Load<engine::ObjectTemplate>(
            BagItemPrefab::TemplatePath(data->type(), data->name()));
        if (!tmpl) engine::Log::Warning("UINPCDirector: no cell for {} {}", data->type(), data->name());
    }
    if (!tmpl) tmpl = bagitemPrefab_empty;
    if (!tmpl) tmpl = engine::Resources::Load<engine::ObjectTemplate>(BagItemPrefab::EmptyTemplatePath);
    if (!tmpl) return;
    auto* obj = tmpl->Instantiate(grid->transform());
    obj_target = obj;
    InitChildforGrid(obj, grid, data, type, index);
}

void UINPCDirector::InitChildforGrid(engine::GameObject* obj, engine::GameObject* parent, TargetPtr data) {
    if (!obj || !parent) return;
    obj->transform()->SetLocalScale({1, 1, 1});
    auto* cell = obj->GetComponent<HandbookPrefab>();
    if (!cell) return;
    cell->JoinGroup(parent->GetComponent<engine::ToggleGroup>());
    cell->Init(std::move(data));
}

void UINPCDirector::InitChildforGrid(engine::GameObject* obj, engine::GameObject* parent, BagItemPtr data,
                                     BagItemPrefabType type, int index) {
    if (!obj || !parent) return;
    obj->transform()->SetLocalScale({1, 1, 1});
    // With -1 the cell stays where Instantiate put it; any other value moves it to that position
    // among the grid's children.
    if (index != -1) obj->transform()->SetSiblingIndex(index);
    auto* cell = obj->GetComponent<BagItemPrefab>();
    if (!cell) return;
    cell->JoinGroup(parent->GetComponent<engine::ToggleGroup>());
    cell->Init(std::move(data), type);
}

// --- Giving --------------------------------------------------------------------------------------

bool UINPCDirector::SameStack(const ProtoData::BagItem& a, const ProtoData::BagItem& b) {
    if (a.id() != b.id()) return false;
    if (a.type() != "Food") return true;
    // Food is alike only when both freshness values are on the same side of 60: 90 and 61 give 30
    // * 1 > 0, 90 and 30 give 30 * -30 < 0. At exactly 60 the product is 0, so such food never
    // joins another stack.
    return (a.fresh() - 60) * (b.fresh() - 60) > 0;
}

void UINPCDirector::OnBtnClick_Inventory() {
    Show(level1Obj, false);
    Show(level2Obj, true);
    Show(handbookObj, false);
    Show(inventoryObj, true);
    ReFreshInventory();
}

// Starts the giving page afresh from the real bag and the NPC's text. Emptying the tray loses
// nothing, because its units are still in the real bag until InsertOneBagItmtoNPCBag removes them.
void UINPCDirector::ReFreshInventory() {
    InitInventoryData();
    ClearNPC();
    InitNPCBag();
    ClearPlayer();
    InitPlayerBag();
    curtmpBagItemArray.fill(nullptr);
    ClearTmp();
    InitTmpBag();
}

void UINPCDirector::InitInventoryData() {
    playerBagList.clear();
    for (const auto& stack : UIBagDirector::curBagItemList) playerBagList.push_back(Copy(*stack));
    ParseNPCBagData();
    curPlayerBagItemArray.fill(nullptr);
    for (const auto& copy : playerBagList)
        if (copy->index_() >= 0 && copy->index_() < playerBag_max)
            curPlayerBagItemArray[static_cast<size_t>(copy->index_())] = copy;
}

// The NPC's text holds no slot numbers, so the list order decides: the third stack gets slot 2.
// Stacks beyond the last slot stay in the list, and are saved with it, but are not shown.
void UINPCDirector::RenumberNPCBag() {
    curNPCBagItemArray.fill(nullptr);
    for (size_t k = 0; k < NPCBagList.size(); ++k) {
        NPCBagList[k]->set_index_(static_cast<int>(k));
        if (k < curNPCBagItemArray.size()) curNPCBagItemArray[k] = NPCBagList[k];
    }
}

// Leaves the tray and the copy of the player's bag alone, so a gift being put together survives
// the refresh.
void UINPCDirector::RefreshNPCBag() {
    ParseNPCBagData();
    ClearNPC();
    InitNPCBag();
}

void UINPCDirector::ClearNPC() {
    GridCells::Clear(npcBagGrid);
}

void UINPCDirector::ClearTmp() {
    GridCells::Clear(tmpBagGrid);
}

void UINPCDirector::InitNPCBag() {
    for (int slot = 0; slot < npcBag_max; ++slot)
        MakeCell(npcBagGrid, curNPCBagItemArray[static_cast<size_t>(slot)], BagItemPrefabType::npc, slot);
}

void UINPCDirector::InitTmpBag() {
    for (int slot = 0; slot < tmpBag_max; ++slot)
        MakeCell(tmpBagGrid, curtmpBagItemArray[static_cast<size_t>(slot)], BagItemPrefabType::tmp, slot);
}

// Takes the first slot that is either empty or holds a matching stack, whichever comes first. The
// two finders below differ: they search the whole list for a match before settling for an empty
// place.
int UINPCDirector::GetTmpBagIndex_Avild() const {
    if (!curBagItem || !Gives(*curBagItem)) return -1;
    for (int slot = 0; slot < tmpBag_max; ++slot) {
        const auto& held = curtmpBagItemArray[static_cast<size_t>(slot)];
        if (!held || SameStack(*held, *curBagItem)) return slot;
    }
    return -1;
}

// The cell of a matching stack, otherwise the first empty cell within the bag's capacity,
// otherwise -1.
int UINPCDirector::GetPlayerBagIndex_Avild() const {
    if (!curBagItem || !Gives(*curBagItem)) return -1;
    for (const auto& stack : playerBagList)
        if (SameStack(*stack, *curBagItem)) return stack->index_();
    for (int cell = 0; cell < BagCapacity(); ++cell)
        if (!curPlayerBagItemArray[static_cast<size_t>(cell)]) return cell;
    return -1;
}

int UINPCDirector::GetNPCBagIndex_Avild() const {
    if (!curBagItem || !Gives(*curBagItem)) return -1;
    for (const auto& stack : NPCBagList)
        if (SameStack(*stack, *curBagItem)) return stack->index_();
    for (int slot = 0; slot < npcBag_max; ++slot)
        if (!curNPCBagItemArray[static_cast<size_t>(slot)]) return slot;
    return -1;
}

// Translates a cell into a position in the list, which need not be equal: with stacks in cells 0,
// 4 and 7, cell 7 is position 2.
int UINPCDirector::MatchPlayerListIndex(int index_) const {
    for (size_t i = 0; i < playerBagList.size(); ++i)
        if (playerBagList[i]->index_() == index_) return static_cast<int>(i);
    return -1;
}

int UINPCDirector::MatchNPCListIndex(int index_) const {
    for (size_t i = 0; i < NPCBagList.size(); ++i)
        if (NPCBagList[i]->index_() == index_) return static_cast<int>(i);
    return -1;
}

void UINPCDirector::PlayerBagToTmpBag(BagItemPtr _data) {
    if (!_data) return;
    // This is the input of GetTmpBagIndex_Avild on the next line.
    curBagItem = Copy(*_data);
    const int slot = GetTmpBagIndex_Avild();
    const int cell = _data->index_();
    // All refusals come before the first change, so a move that cannot be done leaves bag, tray
    // and grids as they were.
    if (slot < 0 || cell < 0 || cell >= playerBag_max) return;

    // The old cell has to go first; otherwise the new one made below would push it along and every
    // later position would be off by one.
    RemoveCellAt(playerBagGrid, cell);
    auto& held = curPlayerBagItemArray[static_cast<size_t>(cell)];
    const int listIndex = MatchPlayerListIndex(cell);
    if (_data->number() <= 1) {
        held = nullptr;
        if (listIndex >= 0) playerBagList.erase(playerBagList.begin() + listIndex);
    } else {
        // The list and the array are given the same new object, so they stay in step, and the
        // stack the caller passed in keeps its count.
        auto less = Copy(*_data);
        less->set_number(_data->number() - 1);
        held = less;
        if (listIndex >= 0) playerBagList[static_cast<size_t>(listIndex)] = less;
    }
    MakeCell(playerBagGrid, held, BagItemPrefabType::bagItem, cell);

    auto& tray = curtmpBagItemArray[static_cast<size_t>(slot)];
    if (tray) {
        tray->set_number(tray->number() + 1);
    } else {
        tray = Copy(*_data);
        tray->set_number(1);
        // TmpBagToPlayerBag later reads the tray slot from this field, so the bag cell copied
        // along with the stack must be replaced.
        tray->set_index_(slot);
    }
    ClearTmp();
    InitTmpBag();
}

void UINPCDirector::TmpBagToPlayerBag(BagItemPtr _data) {
    if (!_data) return;
    curBagItem = Copy(*_data);
    const int slot = _data->index_();
    // The index is checked against the tray as it is now, so data for a slot emptied since then
    // moves nothing.
    if (slot < 0 || slot >= tmpBag_max || !curtmpBagItemArray[static_cast<size_t>(slot)]) return;
    const int cell = GetPlayerBagIndex_Avild();
    if (cell < 0 || cell >= playerBag_max) return;

    RemoveCellAt(playerBagGrid, cell);
    auto& held = curPlayerBagItemArray[static_cast<size_t>(cell)];
    // The array entry and the list entry are one object, so raising the count here changes both.
    if (held) {
        held->set_number(held->number() + 1);
    } else {
        held = Copy(*_data);
        held->set_number(1);
        held->set_index_(cell);
        // Listed as well as placed in the array, because GetPlayerBagIndex_Avild looks for
        // matching stacks in the list.
        playerBagList.push_back(held);
    }
    MakeCell(playerBagGrid, held, BagItemPrefabType::bagItem, cell);

    auto& tray = curtmpBagItemArray[static_cast<size_t>(slot)];
    if (tray->number() <= 1)
        tray = nullptr;
    else
        tray->set_number(tray->number() - 1);
    ClearTmp();
    InitTmpBag();
}

bool UINPCDirector::JudgeNPCBagContainEelement(const ProtoData::BagItem& tmp) const {
    return std::any_of(NPCBagList.begin(), NPCBagList.end(),
                       [&tmp](const BagItemPtr& stack) { return SameStack(*stack, tmp); });
}

// Only a tray stack without a match in the NPC's bag uses up a slot: with two slots free and three
// stacks, one of them matching, room ends at 0 and the gift fits. A fourth stack without a match
// would make it -1.
bool UINPCDirector::CheckTmpBagitemUpAvild(const std::vector<BagItemPtr>& _list) const {
    int room = npcBag_max - static_cast<int>(NPCBagList.size());
    for (const auto& stack : _list)
        if (!JudgeNPCBagContainEelement(*stack)) --room;
    return room >= 0;
}

void UINPCDirector::OnUpBtnPressed() {
    if (!curNPC || !curNPC->m_bag) return;
    std::vector<BagItemPtr> tray;
    for (const auto& stack : curtmpBagItemArray)
        if (stack) tray.push_back(stack);
    // The whole tray is accepted or none of it. The check has to come before the loop, since each
    // insertion takes units out of the real bag straight away.
    if (tray.empty() || !CheckTmpBagitemUpAvild(tray)) return;
    for (const auto& stack : tray) InsertOneBagItmtoNPCBag(stack);
    // Must precede ReFreshInventory, which parses the NPC's bag from its text again and would
    // otherwise discard the stacks just inserted.
    SaveTempDataToNPCBag();
    ReFreshInventory();
}

void UINPCDirector::InsertOneBagItmtoNPCBag(const BagItemPtr& data) {
    auto* bag = UIBagDirector::mInstance;
    if (!data || !bag) return;
    curBagItem = Copy(*data);
    const int slot = GetNPCBagIndex_Avild();
    if (slot < 0 || slot >= npcBag_max) {
        // Returns before the bag is touched, so a stack that finds no slot stays with the player.
        engine::Log::Warning("UINPCDirector: the NPC's bag has no room for {}", data->id());
        return;
    }
    auto& held = curNPCBagItemArray[static_cast<size_t>(slot)];
    if (held) {
        // The whole tray stack goes over at once, and the merged stack keeps the freshness it
        // already had.
        held->set_number(held->number() + data->number());
    } else {
        held = Copy(*data);
        held->set_index_(slot);
        NPCBagList.push_back(held);
    }
    // Units leave the bag in stack order, whatever their freshness.
    bag->DestroyFormBag(data->id(), data->number());
}

// Turns the list back into text in its present order. Only number, id and freshness are kept;
// ParseNPCBagData rebuilds everything else from the id.
void UINPCDirector::SaveTempDataToNPCBag() {
    if (!curNPC || !curNPC->m_bag) return;
    std::vector<NPCBag::MyItem> items;
    for (const auto& stack : NPCBagList) items.push_back({stack->number(), stack->id(), stack->fresh()});
    curNPC->m_bag->npcBagData = NPCBag::Write(items);
}
