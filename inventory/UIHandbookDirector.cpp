/*
 * Lists the recipes that the bag's contents point to, shows what a chosen one needs, and crafts it
 * behind a progress bar. Bag stacks lead through the ingredient table to target ids, and those
 * through the target table to the records from which the cells are built. UpdataCurHandbook stores
 * the chosen record and fills the ingredient rows; OnSynthesisPressed starts the bar, and
 * WaitToSynthenis checks the bag again, swaps ingredients for the product and rebuilds the list.
 * The list is a snapshot, so a change in the bag shows only after InitHandbookData and
 * InitHandbook have run again, in that order.
 */
#include "inventory/UIHandbookDirector.h"

#include <algorithm>
#include <cmath>

#include "bat/RecordText.h"
#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/GridCells.h"
#include "inventory/HandbookPrefab.h"
#include "inventory/IntroOnePrefab.h"
#include "inventory/InventoryItemIds.h"
#include "inventory/UIBagDirector.h"
#include "ui/PropLoadingBar.h"

namespace {

using InventoryItemIds::kBerries;

// Without a bag director the count is 0, so an ingredient that needs at least one unit reads as
// missing.
int BagCount(const std::string& id) {
    return UIBagDirector::mInstance ? UIBagDirector::mInstance->GetBagItemNumber_ByID(id) : 0;
}

// A '%' separates complete ingredient lists, any one of which is enough; without it the text is a
// single list whose entries are all needed.
bool IsAlternatives(const std::string& originList) {
    return originList.find('%') != std::string::npos;
}

// Builds one ingredient row; `bag` is the amount held and `need` the amount required, both already
// turned into text. A missing template or parent costs only this row.
void MakeIntroRow(const std::string& path, engine::GameObject* parent, const std::string& bag,
                  const std::string& need) {
    auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!tmpl || !parent) {
        engine::Log::Warning("UIHandbookDirector: no ingredient row '{}'", path);
        return;
    }
    auto* row = tmpl->Instantiate(parent->transform());
    row->transform()->SetLocalScale({1, 1, 1});
    if (auto* intro = row->GetComponent<IntroOnePrefab>()) intro->Init(bag, need);
}

}  // namespace

void UIHandbookDirector::Awake() {
    mInstance = this;
}

void UIHandbookDirector::Start() {
    Init();
}

void UIHandbookDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UIHandbookDirector::Init() {
    InitData();
    InitHandbook();
}

// Records the grid's size as the base to which DynamicHandbookGrid_Size adds, so it belongs before
// the first growth. The tables must be loaded before InitHandbookData, which looks up both.
void UIHandbookDirector::InitData() {
    if (handbookGrid)
        if (auto* rt = handbookGrid->GetComponent<engine::RectTransform>()) handbookGrid_size = rt->sizeDelta;
    handbookOriginDic = GameDataKit::GetHandbookOriginDictionary();
    handbookTargetDic = GameDataKit::GetHandbookTargetDictionary();
    InitHandbookData();
}

// Works in two passes: the bag's stacks yield target ids, then the ids yield records. Ids keep the
// order in which they were first met, and a recipe reached through two ingredients is listed once.
void UIHandbookDirector::InitHandbookData() {
    curHandbookTargetList.clear();
    curHandbookTargetIDList.clear();
    for (const auto& stack : UIBagDirector::curBagItemList) {
        auto origin = handbookOriginDic.find(stack->id());
        if (origin == handbookOriginDic.end()) continue;
        for (const std::string& id : RecordText::SplitClosed(origin->second->targetlist(), ';'))
            if (std::find(curHandbookTargetIDList.begin(), curHandbookTargetIDList.end(), id) ==
                curHandbookTargetIDList.end())
                curHandbookTargetIDList.push_back(id);
    }
    for (const std::string& id : curHandbookTargetIDList) {
        auto row = handbookTargetDic.find(id);
        if (row == handbookTargetDic.end()) {
            engine::Log::Warning("UIHandbookDirector: target {} is not in the target table", id);
            continue;
        }
        // The status depends on the bag, so it is set on a fresh record and the table's row stays
        // unchanged.
        auto copy = std::make_shared<ProtoData::HandbookTarget>();
        copy->set_id(row->second->id());
        copy->set_name(row->second->name());
        copy->set_targetnumber(row->second->targetnumber());
        copy->set_originlist(row->second->originlist());
        copy->set_status(CheckStatus(id));
        curHandbookTargetList.push_back(std::move(copy));
    }
}

// Replaces the cells with one per listed target. A target whose template is missing is skipped,
// though it still counts toward the grid's size.
void UIHandbookDirector::InitHandbook() {
    HandbookClear();
    for (const auto& target : curHandbookTargetList) {
        const std::string path = CellTemplatePrefix + target->name();
        auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!tmpl || !handbookGrid) {
            engine::Log::Warning("UIHandbookDirector: no recipe cell '{}'", path);
            continue;
        }
        auto* obj = tmpl->Instantiate(handbookGrid->transform());
        obj_target = obj;
        InitChildforGrid(obj, handbookGrid.get(), target);
        // Chooses the recipe just crafted again, provided it is still listed. The id is cleared
        // after the loop as well, for the case where its ingredients are gone and no cell matched.
        if (target->id() == id_lastSynthenis) {
            id_lastSynthenis.clear();
            if (auto* cell = obj->GetComponent<HandbookPrefab>()) cell->Choose(true);
        }
    }
    id_lastSynthenis.clear();
    DynamicHandbookGrid_Size(true);
}

void UIHandbookDirector::RefreshHandbook() {
    // Cleared first so that InitHandbook chooses no cell by itself.
    id_lastSynthenis.clear();
    InitHandbookData();
    InitHandbook();
    IntroClear();
}

void UIHandbookDirector::ViewSkipHandbookClear() {
    if (!curHandbookTarget) return;
    if (handbookGrid) {
        auto* grid = handbookGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            auto* cell = grid->GetChild(i)->gameObject()->GetComponent<HandbookPrefab>();
            // Cells are matched by record pointer, not by id, so curHandbookTarget must stay set
            // until the loop is done.
            if (cell && cell->curdata_player == curHandbookTarget) cell->Unchoose();
        }
    }
    IntroClear();
    curHandbookTarget = nullptr;
}

// `data` must not be null, since it is dereferenced at once. The record is stored before the rows
// are built because IntroModel_plus reads it, and the name is written last because both intro
// methods call IntroClear, which empties it.
void UIHandbookDirector::UpdataCurHandbook(TargetPtr data) {
    curHandbookTarget = std::move(data);
    if (IsAlternatives(curHandbookTarget->originlist())) {
        IntroModel_plus(curHandbookTarget->originlist());
        is_ModelOne = false;
    } else {
        IntroModel_one(curHandbookTarget->originlist());
        is_ModelOne = true;
    }
    // The table names a recipe in English only; the item tables have both languages.
    if (nameT)
        nameT->text = LanguageSeting::GetName(curHandbookTarget->id()).value_or(curHandbookTarget->name());
}

// Shows one row per entry of a plain list, with the bag's count beside the needed count. Entries
// unknown to the ingredient table are logged and left out, as their names are needed for the
// template path.
void UIHandbookDirector::IntroModel_one(const std::string& s) {
    if (introNode_one) introNode_one->SetActive(true);
    if (introNode_plus) introNode_plus->SetActive(false);
    IntroClear();
    for (const auto& entry : RecordText::ReadEntryList(s)) {
        auto origin = handbookOriginDic.find(entry.ID);
        if (origin == handbookOriginDic.end()) {
            engine::Log::Warning("UIHandbookDirector: ingredient {} is not in the ingredient table",
                                 entry.ID);
            continue;
        }
        MakeIntroRow(IntroOneTemplatePrefix + origin->second->name(), introNode_one.get(),
                     std::to_string(BagCount(entry.ID)), std::to_string(entry.Count));
    }
}

// Shows fixed rows instead of reading the list: any berry and a stone, one of each, the same
// amounts that WaitToSynthenis takes. For another target the node is left empty.
void UIHandbookDirector::IntroModel_plus(const std::string& /*s*/) {
    if (introNode_plus) introNode_plus->SetActive(true);
    if (introNode_one) introNode_one->SetActive(false);
    IntroClear();
    if (!curHandbookTarget || curHandbookTarget->id() != BerryStoneTarget) return;
    MakeIntroRow(IntroAnyBerryTemplate, introNode_plus.get(), std::to_string(GetBerryNumber()), "1");
    MakeIntroRow(IntroStoneTemplate, introNode_plus.get(), std::to_string(BagCount(StoneID)), "1");
}

void UIHandbookDirector::IntroClear() {
    GridCells::Clear(introNode_one);
    GridCells::Clear(introNode_plus);
    if (nameT) nameT->text.clear();
}

// Adds up the different kinds, so 2 of one berry and 3 of another count as 5.
int UIHandbookDirector::GetBerryNumber() const {
    int sum = 0;
    for (const char* berry : kBerries) sum += BagCount(berry);
    return sum;
}

void UIHandbookDirector::OnSynthesisPressed() {
    // The status dates from the last list build; WaitToSynthenis tests the ingredients again
    // before it takes them.
    if (mBar || !curHandbookTarget || !curHandbookTarget->status()) return;
    auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(PropLoadingBar::TemplatePath);
    if (!tmpl) {
        engine::Log::Warning("UIHandbookDirector: no progress bar template");
        return;
    }
    auto* bar = tmpl->Instantiate()->GetComponent<PropLoadingBar>();
    if (!bar) return;
    // Staffs get a quarter of the usual bar speed, 0.5 against 2.0. The kind comes from the bag's
    // item table; an unknown id or a missing bag counts as no staff.
    bool staff = false;
    if (auto* bagDirector = UIBagDirector::mInstance) {
        auto kind = bagDirector->AllItemDictionary.find(curHandbookTarget->id());
        staff = kind != bagDirector->AllItemDictionary.end() && kind->second->type() == "Staff";
    }
    bar->speed = staff ? 0.5f : 2.0f;
    bar->custom_event.Add(this, &UIHandbookDirector::WaitToSynthenis);
    mBar = bar;
    // The bar completes later, so the pressed recipe is held separately from a selection that may
    // change or be cleared meanwhile.
    mPressedTarget = curHandbookTarget;
}

// Runs when the bar completes. The bar reference is dropped first, so even the early returns leave
// the button ready for another press.
void UIHandbookDirector::WaitToSynthenis() {
    mBar = nullptr;
    TargetPtr target = std::move(mPressedTarget);
    mPressedTarget = nullptr;
    auto* bagDirector = UIBagDirector::mInstance;
    if (!target || !bagDirector) return;
    // The bag may have changed while the bar filled.
    if (!RecipeMet(target->originlist())) {
        engine::Log::Info("UIHandbookDirector: ingredients of {} ran short; nothing made", target->id());
        RefreshHandbook();
        return;
    }
    if (!IsAlternatives(target->originlist())) {
        for (const auto& entry : RecordText::ReadEntryList(target->originlist()))
            bagDirector->DestroyFormBag(entry.ID, entry.Count);
    } else if (target->id() == BerryStoneTarget) {
        bagDirector->DestroyBerryFormBag(1, "");
        bagDirector->DestroyFormBag(StoneID, 1);
    }
    // Ingredients leave before the product arrives, so a cell they free is open to it.
    // shortCut_MAX as the shortcut index means the product is not put on the bar.
    bagDirector->GetProps(bagDirector->CreateBagItemByID(target->id()), UIBagDirector::shortCut_MAX);
    curHandbookTarget = nullptr;
    // Must be set before InitHandbook, which uses it to choose the recipe again.
    id_lastSynthenis = target->id();
    IntroClear();
    InitHandbookData();
    InitHandbook();
}

bool UIHandbookDirector::CheckIsOrigin(const std::string& id) const {
    return handbookOriginDic.find(id) != handbookOriginDic.end();
}

// Judges by the table's own ingredient list; an id missing from the table cannot be crafted.
bool UIHandbookDirector::CheckStatus(const std::string& id) const {
    auto row = handbookTargetDic.find(id);
    return row != handbookTargetDic.end() && RecipeMet(row->second->originlist());
}

// Compares each entry with the bag's total for its id: needs of 2 and 1 against holdings of 3 and
// 0 fail on the second. With alternatives, the first list fully covered settles it.
bool UIHandbookDirector::RecipeMet(const std::string& originList) const {
    auto covered = [](const std::vector<RecipeEntry>& entries) {
        return std::all_of(entries.begin(), entries.end(),
                           [](const auto& e) { return BagCount(e.ID) >= e.Count; });
    };
    if (!IsAlternatives(originList)) return covered(RecordText::ReadEntryList(originList));
    for (const std::string& alternative : RecordText::SplitClosed(originList, '%')) {
        auto entries = RecordText::ReadEntryList(alternative);
        // all_of is true for an empty range, so without the emptiness test an alternative with no
        // entries would count as met.
        if (!entries.empty() && covered(entries)) return true;
    }
    return false;
}

void UIHandbookDirector::HandbookClear() {
    GridCells::Clear(handbookGrid);
}

// Prepares a freshly made cell: scale, toggle group, then its record. The group is taken from the
// grid object itself, and an object without a HandbookPrefab is only scaled.
void UIHandbookDirector::InitChildforGrid(engine::GameObject* obj, engine::GameObject* parent,
                                          TargetPtr data) {
    if (!obj || !parent) return;
    obj->transform()->SetLocalScale({1, 1, 1});
    auto* cell = obj->GetComponent<HandbookPrefab>();
    if (!cell) return;
    cell->JoinGroup(parent->GetComponent<engine::ToggleGroup>());
    cell->Init(std::move(data));
}

// Makes room for rows beyond the fourth, at two cells a row. With 9 targets, 4.5 rounds up to 5
// rows, so extra is 1: the height is the base plus 100 and y is -65, half the growth added to the
// -15 offset. With 8 or fewer, extra is 0 and the method returns. Growth is measured from the
// stored base, so repeated rebuilds don't add up.
void UIHandbookDirector::DynamicHandbookGrid_Size(bool is_start) {
    if (!handbookGrid) return;
    const int rows = static_cast<int>(std::ceil(curHandbookTargetList.size() * 0.5));
    const int extra = std::clamp(rows - 4, 0, 99);
    if (extra == 0) return;
    if (auto* rt = handbookGrid->GetComponent<engine::RectTransform>()) {
        rt->sizeDelta = {handbookGrid_size.x, handbookGrid_size.y + 100.0f * extra};
        rt->anchoredPosition = {0.0f, -15.0f - 50.0f * extra};
    }
    if (!is_start) return;
    // The ScrollRect is looked up on the grid's direct parent, so another object placed between
    // them would stop the scroll reset.
    if (auto* parent = handbookGrid->transform()->parent())
        if (auto* scroll = parent->gameObject()->GetComponent<engine::ScrollRect>())
            scroll->SetNormalizedPosition({1, 1});
}
