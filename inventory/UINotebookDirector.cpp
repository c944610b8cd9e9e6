/*
 * Drives the notebook screen, where ShowPages puts up one of the intro, story and recipe pages at
 * a time. Init loads the static tables first, because the letter rows, the category lists and the
 * recipe details are all looked up in them by id. Letters run from curletterStatusDic through
 * InitStory into the grid, and OnLetterBtnPressed swaps that list for one opened letter. Recipes
 * run from a category toggle to its id list, then to the chosen target and its ingredient rows.
 * Each step down clears what the step above had drawn before it fills the grids again.
 */
#include "inventory/UINotebookDirector.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "bat/RecordText.h"
#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "inventory/GridCells.h"
#include "inventory/NoteBookOriginItem.h"
#include "inventory/NotebookItemPrefab.h"
#include "inventory/NotebookTargetItem.h"
#include "ui/CommonIDPrefab.h"
#include "ui/UIGameDirector.h"
#include "world/LetterItemPrefab.h"

namespace {

// A reference that is not set is skipped, so a layout lacking one of the objects still switches
// the others.
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace

void UINotebookDirector::Awake() {
    mInstance = this;
}

void UINotebookDirector::Start() {
    Init();
    InitUI();
}

// The pointer is dropped only while it still names this object; a newer screen that has already
// registered itself in Awake keeps its place.
void UINotebookDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// Loads the tables before SortTargets, which reads all three recipe and item tables. Resetting the
// category to none matters as much as clearing the grids: UpdateToggle_CombinationTab ignores a
// category equal to the current one, so the first tab chosen after Init fills the list.
void UINotebookDirector::Init() {
    handbookTargetDic = GameDataKit::GetHandbookTargetDictionary();
    NPChandbookTargetDic = GameDataKit::GetNPCHandbookTargetDictionary();
    allItmeDic = GameDataKit::GetAllItemDictionary();
    letterDic = GameDataKit::GetLetterDictionary();
    InitLetterPrefabMapArray();
    InitLetterImagePrefabMapArray();
    SortTargets();
    cur_combinationType = combinationType::none;
    ClearCombination_ItemPrefab();
    ClearCombination_target();
    ClearCombination_orign();
    LoadFoundLetters();
}

void UINotebookDirector::InitUI() {
    ShowPages(true, false, false);
}

// With the intro tab already on, its handler is called directly, so the pages are reset although
// no toggle changes. Without any tab object only the pages are switched.
void UINotebookDirector::ShowIntroTab() {
    if (!introToggle)
        InitUI();
    else if (introToggle->isOn())
        UpdateToggle_NotebookTab(introToggle.get());
    else
        introToggle->SetIsOn(true);
}

void UINotebookDirector::ShowPages(bool intro, bool story, bool combination) {
    Show(IntroObj, intro);
    Show(storyObj, story);
    Show(combinationObj, combination);
}

// Maps each letter id to its position in letterItems, so the templates may be listed in any order.
// Empty slots and templates without a LetterItemPrefab get no entry, and of two rows with one id
// the later wins.
void UINotebookDirector::InitLetterPrefabMapArray() {
    letterPrefabMapArr.clear();
    for (size_t i = 0; i < letterItems.size(); ++i)
        if (auto* row = letterItems[i] ? letterItems[i]->Get<LetterItemPrefab>() : nullptr)
            letterPrefabMapArr[row->id] = static_cast<int>(i);
}

void UINotebookDirector::InitLetterImagePrefabMapArray() {
    letterImagePrefabMapArr.clear();
    for (size_t i = 0; i < letterImgItems.size(); ++i)
        if (auto* picture = letterImgItems[i] ? letterImgItems[i]->GetComponent<CommonIDPrefab>() : nullptr)
            letterImagePrefabMapArr[picture->id] = static_cast<int>(i);
}

// Splits the craftable ids by item type. The lists are emptied first so that a second Init does
// not double them, and within each list the handbook's ids come before those of the NPC table.
void UINotebookDirector::SortTargets() {
    for (auto* list :
         {&curTargetList_weapon, &curTargetList_tool, &curTargetList_staff, &curTargetList_other})
        list->clear();
    auto sort = [this](const std::string& id) {
        auto it = allItmeDic.find(id);
        // An id without an item row gets an empty type and so lands in the "other" list instead of
        // being lost.
        const std::string kind = it == allItmeDic.end() ? "" : it->second->type();
        if (kind == "Weapon")
            curTargetList_weapon.push_back(id);
        else if (kind == "Tool")
            curTargetList_tool.push_back(id);
        else if (kind == "Staff")
            curTargetList_staff.push_back(id);
        else
            curTargetList_other.push_back(id);
    };
    for (const auto& [id, row] : handbookTargetDic) sort(id);
    for (const auto& [id, row] : NPChandbookTargetDic) sort(id);
}

// --- Letters -------------------------------------------------------------------------------------

void UINotebookDirector::LoadFoundLetters() {
    curletterStatusDic.clear();
    // A new game starts with the first letter alone and takes nothing from the saved letters.
    if (GameDataKit::CheckIfNewGame()) {
        GetProp_Letter(FirstLetterID);
        return;
    }
    curletterStatusDic = GameDataKit::GetAllLetterStatusDictionary();
    Sort_CurletterStatusDic();
}

// Puts a fresh active record under the id, replacing one already there, and restores the order.
// The change stays in memory until LetterGameSaving runs.
void UINotebookDirector::GetProp_Letter(const std::string& id) {
    auto status = std::make_shared<ProtoData::LetterStatus>();
    status->set_id(id);
    status->set_active(true);
    curletterStatusDic[id] = status;
    Sort_CurletterStatusDic();
}

// Sorts by emptying the dictionary and putting the records back in id order; the vector shares
// ownership, so they outlive the clear. Ids compare as text: "10002" comes before "10010", but
// "9999" would come after both.
void UINotebookDirector::Sort_CurletterStatusDic() {
    std::vector<std::shared_ptr<ProtoData::LetterStatus>> all;
    for (const auto& [id, status] : curletterStatusDic) all.push_back(status);
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    curletterStatusDic.clear();
    for (auto& status : all) curletterStatusDic[status->id()] = status;
}

void UINotebookDirector::LetterGameSaving() {
    if (!GameDataKit::UpdateAllLetterStatus(curletterStatusDic))
        engine::Log::Warning("UINotebookDirector: the letters found could not be written");
}

// Swaps the page only; the tabs and the letter list are brought up to date by ShowStoryNodeUI.
void UINotebookDirector::ShowStoryPage() {
    ShowPages(false, true, false);
}

void UINotebookDirector::UpdateToggle_NotebookTab(engine::Toggle* toggle) {
    // Hidden before anything else, so the intro and story tabs, an unknown tab and a null toggle
    // leave no lock button behind. Only the recipe tab can bring it back, and only while the
    // browser is locked.
    ShowLockButton(false);
    if (!toggle) return;
    const std::string& name = toggle->gameObject()->name;
    if (name == "toggle_intro") {
        ShowPages(true, false, false);
    } else if (name == "toggle_story") {
        ShowPages(false, true, false);
        ShowStoryNodeUI();
    } else if (name == "toggle_combination") {
        ShowPages(false, false, true);
        if (weaponTabToggle) weaponTabToggle->SetIsOn(true);
        ShowLockButton(GameDataKit::GetCombinationLockStaus_IsLock());
    }
}

// A found letter opens the story page without its tab; the tabs follow, so the intro tab can be
// chosen again.
void UINotebookDirector::ShowStoryNodeUI() {
    // The tab is set without notifying because its handler, UpdateToggle_NotebookTab, calls this
    // method.
    if (auto* group = introToggle ? introToggle->group() : nullptr)
        for (auto* tab : group->toggles())
            if (tab->gameObject()->name == "toggle_story") tab->SetIsOnWithoutNotify(true);
    Show(storyNode_level1, true);
    Show(storyNode_level2, false);
    mOpenLetter.clear();
    InitStory();
}

void UINotebookDirector::InitStory() {
    ClearLetterItem();
    for (const auto& [id, status] : curletterStatusDic) InitLetterItem(id);
}

void UINotebookDirector::ClearLetterItem() {
    GridCells::Clear(letterGrid);
}

void UINotebookDirector::InitLetterItem(const std::string& id) {
    auto at = letterPrefabMapArr.find(id);
    auto row = letterDic.find(id);
    // A row needs a mapped template, a text record and a template that is still set; a letter
    // lacking one is logged and left out while the others are still listed.
    if (at == letterPrefabMapArr.end() || row == letterDic.end() ||
        !letterItems[static_cast<size_t>(at->second)]) {
        engine::Log::Warning("UINotebookDirector: no row for letter {}", id);
        return;
    }
    ProtoData::TLetter letter;
    letter.set_id(id);
    letter.set_date(row->second->date());
    letter.set_intro(row->second->intro());
    auto* obj = AddRow(*letterItems[static_cast<size_t>(at->second)], letterGrid);
    if (auto* item = obj ? obj->GetComponent<LetterItemPrefab>() : nullptr) item->Init(letter);
}

// Opens one letter in place of the list and sizes the scroll content to it.
void UINotebookDirector::OnLetterBtnPressed(const std::string& id) {
    auto at = letterImagePrefabMapArr.find(id);
    // Checked before the nodes are switched, so a letter without a picture leaves the list on
    // screen.
    if (at == letterImagePrefabMapArr.end()) {
        engine::Log::Warning("UINotebookDirector: no picture for letter {}", id);
        return;
    }
    Show(storyNode_level1, false);
    Show(storyNode_level2, true);
    mOpenLetter = id;
    if (letterContentT) letterContentT->text = LanguageSeting::GetLetter(id);
    // Pictures and text heights share this index: letterTextHeight follows the order of
    // letterImgItems, not that of the ids. The array has LetterCount entries, so a later picture
    // gets height 0.
    const auto i = static_cast<size_t>(at->second);
    const int h = i < letterTextHeight.size() ? letterTextHeight[i] : 0;
    if (letterImg && letterImgItems[i])
        if (auto* picture = letterImgItems[i]->GetComponent<engine::Image>()) {
            letterImg->sprite = picture->sprite;
            letterImg->color = picture->color;
        }
    // Content and text are both sized from h. With h = 1000 the content is 1470 high, the text 950
    // high and placed at y = -500.
    if (storyGridRect) storyGridRect->sizeDelta = {LetterWidth, static_cast<float>(h + 470)};
    if (letterContentT)
        if (auto* rect = letterContentT->GetComponent<engine::RectTransform>()) {
            rect->sizeDelta = {LetterWidth, static_cast<float>(h - 50)};
            rect->anchoredPosition = {0.0f, static_cast<float>(-(h / 2))};
        }
    // Comes after the resizing, because a normalized position is a share of the content's height.
    if (storyContentScrollRect) storyContentScrollRect->SetVerticalNormalizedPosition(1.0f);
}

// --- Recipe browser ------------------------------------------------------------------------------

const std::vector<std::string>* UINotebookDirector::CategoryList() const {
    switch (cur_combinationType) {
        case combinationType::weapon:
            return &curTargetList_weapon;
        case combinationType::tool:
            return &curTargetList_tool;
        case combinationType::staff:
            return &curTargetList_staff;
        case combinationType::other:
            return &curTargetList_other;
        case combinationType::none:
            break;
    }
    return nullptr;
}

void UINotebookDirector::UpdateToggle_CombinationTab(engine::Toggle* toggle) {
    if (!toggle) return;
    const std::string& name = toggle->gameObject()->name;
    combinationType type = combinationType::none;
    if (name == "toggle_weapon")
        type = combinationType::weapon;
    else if (name == "toggle_tool")
        type = combinationType::tool;
    else if (name == "toggle_staff")
        type = combinationType::staff;
    else if (name == "toggle_other")
        type = combinationType::other;
    // Choosing the current category again keeps the list and the recipe shown beside it.
    if (type == cur_combinationType) return;
    cur_combinationType = type;
    ClearCombination_ItemPrefab();
    ClearCombination_target();
    ClearCombination_orign();
    InitCombinationItemPerfab();
}

void UINotebookDirector::InitCombinationItemPerfab() {
    const auto* ids = CategoryList();
    if (!ids || !itemPrefab) return;
    for (const std::string& id : *ids) {
        auto* obj = AddRow(*itemPrefab, ItemPrefabGrid);
        // A row comes back only when the grid exists, which is why ItemPrefabGrid is used below
        // without another check.
        if (!obj) continue;
        if (auto* toggle = obj->GetComponent<engine::Toggle>()) {
            // Turned off without notifying and before it joins the group, so no recipe starts out
            // chosen and no handler runs while the list is built.
            toggle->SetIsOnWithoutNotify(false);
            if (auto* group = ItemPrefabGrid->GetComponent<engine::ToggleGroup>()) toggle->SetGroup(group);
        }
        if (auto* entry = obj->GetComponent<NotebookItemPrefab>()) entry->Init(id);
    }
}

void UINotebookDirector::UpdateToggle_CombinationItem(const std::string& id) {
    // Clearing hides the target panel, so it has to come before the panel is shown and filled for
    // the new id.
    ClearCombination_target();
    ClearCombination_orign();
    Show(targetObj, true);
    if (auto* target = targetObj ? targetObj->GetComponent<NotebookTargetItem>() : nullptr)
        target->UpdateInfo(id);
    RefreshOriginList(id);
}

// The handbook table is asked first, so its recipe wins if the NPC table has the same id. A '%' in
// the list parts alternative sets of ingredients and selects the layout; an unknown id or an empty
// list draws no rows.
void UINotebookDirector::RefreshOriginList(const std::string& id) {
    std::string list;
    if (auto it = handbookTargetDic.find(id); it != handbookTargetDic.end())
        list = it->second->originlist();
    else if (auto npc = NPChandbookTargetDic.find(id); npc != NPChandbookTargetDic.end())
        list = npc->second->originlist();
    if (list.empty()) return;
    if (list.find('%') == std::string::npos)
        InitCombinationOriginPerfab_One(list);
    else
        InitCombinationOriginPerfab_Plus(list);
}

void UINotebookDirector::InitCombinationOriginPerfab_One(const std::string& list) {
    if (!originitemPrefab) return;
    for (const auto& entry : RecordText::ReadEntryList(list))
        if (auto* obj = AddRow(*originitemPrefab, originGrid))
            if (auto* row = obj->GetComponent<NoteBookOriginItem>())
                row->UpdateInfo(entry.ID, std::to_string(entry.Count));
}

// Only the first alternative is shown: its berry, then its stone.
void UINotebookDirector::InitCombinationOriginPerfab_Plus(const std::string& list) {
    // For a list shaped "A%B" only "A" is parsed. It must hold at least two entries, and the
    // second is drawn above the first.
    const auto entries = RecordText::ReadEntryList(list.substr(0, list.find('%')));
    if (entries.size() < 2 || !berryPrefab || !originitemPrefab) return;
    if (auto* obj = AddRow(*berryPrefab, originGrid))
        if (auto* row = obj->GetComponent<NoteBookOriginItem>())
            row->UpdateInfo(entries[1].ID, std::to_string(entries[1].Count));
    if (auto* obj = AddRow(*originitemPrefab, originGrid))
        if (auto* row = obj->GetComponent<NoteBookOriginItem>())
            row->UpdateInfo(entries[0].ID, std::to_string(entries[0].Count));
}

void UINotebookDirector::ClearCombination_ItemPrefab() {
    GridCells::Clear(ItemPrefabGrid);
}

void UINotebookDirector::ClearCombination_orign() {
    GridCells::Clear(originGrid);
}

void UINotebookDirector::ClearCombination_target() {
    Show(targetObj, false);
}

// Returns null without a parent, so callers test the result. The template is passed by reference
// and must have been checked by the caller. The scale is set once the row is under its parent, so
// it is 1 relative to the grid.
engine::GameObject* UINotebookDirector::AddRow(const engine::ObjectTemplate& tmpl,
                                               const engine::Ref<engine::GameObject>& parent) {
    if (!parent) return nullptr;
    auto* obj = tmpl.Instantiate(parent->transform());
    obj->transform()->SetLocalScale({1, 1, 1});
    return obj;
}

// --- The lock ------------------------------------------------------------------------------------

void UINotebookDirector::ShowLockButton(bool shown) {
    if (combinationLockBtn) combinationLockBtn->gameObject()->SetActive(shown);
}

void UINotebookDirector::OnBtnPressed_combinationLock() {
    if (auto* hud = UIGameDirector::mInstance) hud->TipsGeneralLock(LanguageSeting::GetString(LockTextID));
}

// Records the unlock before touching the screen, because the recipe tab's handler reads the lock
// state again and would otherwise bring the button back.
void UINotebookDirector::CallBack_IAP_UnlockCombinationHandbook() {
    GameDataKit::SetCombinationLockStaus_Unlock();
    ShowLockButton(false);
    if (auto* hud = UIGameDirector::mInstance) {
        hud->TipsClear();
        hud->ToNotebookView();
    }
    // After the switch, which turns to the intro page, so the player sees what was bought.
    if (combinationToggle) combinationToggle->SetIsOn(true);
}
