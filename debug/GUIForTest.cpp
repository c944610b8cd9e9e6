/*
 * Runs a developer panel that turns a pressed item kind into a grid of item buttons. A press fills
 * curBagitemList, and BuildGrid then makes one cell per entry, tied to it by index, so the list
 * and the grid have to change together. Leaving level 2 empties both, which the next kind relies
 * on because its items are appended. The panel works only with the developer switch on, and scene
 * references left unset are skipped.
 */
#include "debug/GUIForTest.h"

#include <algorithm>

#include "data/GameConfigurate.h"
#include "data/GameDataKit.h"
#include "debug/DebugItemIds.h"
#include "debug/GUITestBtnPrefab.h"
#include "debug/TestUIDirector.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "inventory/UIBagDirector.h"
#include "world/TreeManager.h"
#include "world/UIRefreshDirector.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

void GUIForTest::Awake() {
    if (!GameConfigurate::Test) {
        // Switched off before mInstance is set, so a disabled panel never registers itself.
        gameObject()->SetActive(false);
        return;
    }
    mInstance = this;
}

void GUIForTest::OnDestroy() {
    // A panel that has since been replaced as mInstance must not clear its successor's
    // registration.
    if (mInstance == this) mInstance = nullptr;
}

void GUIForTest::Start() {
    DrugList = GameDataKit::GetDrugList();
    FoodList = GameDataKit::GetFoodList();
    WeaponList = GameDataKit::GetWeaponList();
    ArmorList = GameDataKit::GetArmorList();
    ToolList = GameDataKit::GetToolList();
    StaffList = GameDataKit::GetStaffList();
    engine::Ref<GUIForTest> self(this);
    for (auto& button : btnObjs) {
        if (!button || button->transform()->childCount() == 0) continue;
        auto* label = button->transform()->GetChild(0)->GetComponent<engine::Text>();
        // The button's visible text doubles as the kind passed to BtnOnClick, so changing a label
        // changes which items are asked for. It is copied here, and later text changes have no
        // effect.
        const std::string type = label ? label->text : std::string();
        button->onClick.RemoveAllListeners();
        button->onClick.Add([self, type] {
            // The listener holds a Ref and tests it, since a button could outlive the panel.
            if (self) self->BtnOnClick(type);
        });
    }
}

void GUIForTest::On_TestBtnPressed() {
    if (PropsObj && PropsObj->activeSelf())
        On_Level1_BackBtnPressed();
    else
        Show(PropsObj, true);
}

void GUIForTest::On_Level1_BackBtnPressed() {
    Show(PropsObj, false);
    DestroyGrid();
}

// Shows level 1 and hides both other levels, so it leads back from either of them.
void GUIForTest::On_Level2_BackBtnPressed() {
    curBagitemList.clear();
    DestroyGrid();
    Show(level1Obj, true);
    Show(level2Obj, false);
    Show(level3Obj, false);
}

void GUIForTest::BtnOnClick(const std::string& type) {
    Show(level1Obj, false);
    Show(level2Obj, true);
    SplitFlow_Bytype(type);
    if (numberT) numberT->text = std::to_string(curBagitemList.size());
    BuildGrid(false);
}

void GUIForTest::On_SpecialBtnPressed() {
    Show(level1Obj, false);
    Show(level2Obj, true);
    GetSpecialItem();
    BuildGrid(true);
}

void GUIForTest::OnOther_BtnPressed() {
    Show(level1Obj, false);
    Show(level3Obj, true);
}

void GUIForTest::OnOther_RefreshBtnPressed() {
    // No refresh is started while the trees are still in one; the panel closes in both cases.
    const bool treesBusy = TreeManager::mInstance && TreeManager::mInstance->is_refresh;
    if (!treesBusy && UIRefreshDirector::mInstance) UIRefreshDirector::mInstance->Refresh();
    On_Level1_BackBtnPressed();
}

void GUIForTest::SplitFlow_Bytype(const std::string& type) {
    // Appends without clearing, unlike GetSpecialItem, which empties the list first.
    for (auto& item : TestUIDirector::ItemsOfKind(type)) curBagitemList.push_back(std::move(item));
}

void GUIForTest::GetSpecialItem() {
    curBagitemList.clear();
    auto chips = std::make_shared<ProtoData::BagItem>();
    chips->set_id(DebugItemIds::kChips);
    chips->set_name("Chips");
    chips->set_type("Food");
    chips->set_shortcut(UIBagDirector::shortCut_MAX);
    chips->set_number(1);
    chips->set_durable(999);
    chips->set_clip(0);
    chips->set_fresh(50);
    chips->set_weight(1);
    curBagitemList.push_back(chips);
}

int GUIForTest::ExtraRows(size_t items) {
    // The cap at 1000 keeps the cast to int in range and cannot alter the result, which reaches 99
    // at 203 items. For example, 6 items fill 3 rows and give 0, 7 need a fourth and give 1, and
    // an empty list gives -3, raised to 0.
    const int rows = static_cast<int>((std::min<size_t>(items, 1000) + 1) / 2);
    return std::clamp(rows - 3, 0, 99);
}

void GUIForTest::DestroyGrid() {
    if (obj_grid) engine::Object::Destroy(obj_grid.get());
    obj_grid = nullptr;
}

void GUIForTest::BuildGrid(bool special) {
    // Checked before DestroyGrid, so a missing prefab or scroll view leaves the present grid
    // standing.
    if (!gridPrefab || !btnPrefab || !scrollviewObj) return;
    DestroyGrid();
    auto* grid = gridPrefab->Instantiate(scrollviewObj->transform());
    if (!grid) return;
    obj_grid = grid;
    grid->transform()->SetLocalScale({1, 1, 1});
    auto* rect = grid->GetComponent<engine::RectTransform>();
    if (rect) rect->anchoredPosition = {0, 0};
    if (auto* scroll = scrollviewObj->GetComponent<engine::ScrollRect>()) {
        scroll->content = rect;
        scroll->SetNormalizedPosition({1, 1});
    }
    for (size_t n = 0; n < curBagitemList.size(); ++n) {
        auto* cell = btnPrefab->Instantiate(grid->transform());
        if (!cell) continue;
        cell->transform()->SetLocalScale({1, 1, 1});
        auto* handler = cell->GetComponent<GUITestBtnPrefab>();
        // The index is the position in curBagitemList, and it stays right even if an earlier cell
        // could not be made.
        if (handler) handler->index = static_cast<int>(n);
        if (cell->transform()->childCount() > 0)
            if (auto* label = cell->transform()->GetChild(0)->GetComponent<engine::Text>())
                label->text = curBagitemList[n]->name();
        if (auto* button = cell->GetComponent<engine::Button>(); button && handler) {
            button->onClick.RemoveAllListeners();
            button->onClick.Add(handler, &GUITestBtnPrefab::OnBtnOnlick);
        }
    }
    const int g = ExtraRows(curBagitemList.size());
    if (g > 0 && rect) {
        // Each extra row adds 100 to the height and moves the grid by half of that. With 9 items g
        // is 2, so the height is 550 and the y position -100.
        rect->sizeDelta = {600.0f, 350.0f + 100.0f * g};
        rect->anchoredPosition = {0.0f, -50.0f * g};
        if (special) engine::Log::Info("addline: {}", g);
    }
}
