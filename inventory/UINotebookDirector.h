#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

// The notebook screen: the intro page, the story page with the letters found, and the recipe
// browser of everything the handbook and the survivors can make. It also keeps the record of
// the letters found, which is saved with the game file.
class UINotebookDirector : public engine::Behaviour {
public:
    enum class combinationType { weapon = 0, tool = 1, staff = 2, other = 3, none = 4 };

    static inline UINotebookDirector* mInstance = nullptr;
    static constexpr const char* FirstLetterID = "10000";
    static constexpr int LetterCount = 11;
    static constexpr float LetterWidth = 476.0f;
    static constexpr int LockTextID = 20025;

    engine::Ref<engine::GameObject> IntroObj, storyObj, combinationObj;
    engine::Ref<engine::Toggle> weaponTabToggle;
    engine::Ref<engine::Button> combinationLockBtn;
    combinationType cur_combinationType = combinationType::none;
    TableDic<std::string, ProtoData::HandbookTarget> handbookTargetDic;
    TableDic<std::string, ProtoData::NPCHandbookTarget> NPChandbookTargetDic;
    TableDic<std::string, ProtoData::TItem> allItmeDic;
    TableDic<std::string, ProtoData::TLetter> letterDic;
    engine::Ref<engine::GameObject> storyNode_level1, storyNode_level2;
    // One row template per letter; the row's LetterItemPrefab names its letter.
    std::vector<std::shared_ptr<engine::ObjectTemplate>> letterItems;
    engine::Ref<engine::GameObject> letterGrid;
    engine::Ref<engine::Text> letterContentT;
    // The letters found, by letter id, in ascending id order.
    SaveDic<std::string, ProtoData::LetterStatus> curletterStatusDic;
    std::map<std::string, int> letterPrefabMapArr, letterImagePrefabMapArr;
    // One picture per letter, each with a CommonIDPrefab naming its letter.
    std::vector<engine::Ref<engine::GameObject>> letterImgItems;
    std::array<int, LetterCount> letterTextHeight{};
    engine::Ref<engine::Image> letterImg;
    engine::Ref<engine::RectTransform> storyGridRect;
    engine::Ref<engine::ScrollRect> storyContentScrollRect;
    engine::Ref<engine::GameObject> ItemPrefabGrid, targetObj, originGrid;
    std::shared_ptr<engine::ObjectTemplate> itemPrefab, originitemPrefab, berryPrefab;
    std::vector<std::string> curTargetList_weapon, curTargetList_tool, curTargetList_staff,
        curTargetList_other;
    engine::Ref<engine::Toggle> combinationToggle, introToggle;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void InitUI();
    // The screen opens on its intro tab, whichever tab was left on.
    void ShowIntroTab();
    void InitLetterPrefabMapArray();
    void InitLetterImagePrefabMapArray();

    // Handler of the three page tabs, told apart by their object names.
    void UpdateToggle_NotebookTab(engine::Toggle* toggle);
    void ShowStoryNodeUI();
    void InitStory();
    void ClearLetterItem();
    void InitLetterItem(const std::string& id);
    void OnLetterBtnPressed(const std::string& id);

    // Records a found letter; one already recorded stays recorded once.
    void GetProp_Letter(const std::string& id);
    void Sort_CurletterStatusDic();
    // Writes the letters found as the letter file of the current game file.
    void LetterGameSaving();

    // Handler of the four category toggles, told apart by their object names.
    void UpdateToggle_CombinationTab(engine::Toggle* toggle);
    void InitCombinationItemPerfab();
    void UpdateToggle_CombinationItem(const std::string& id);
    void RefreshOriginList(const std::string& id);
    void InitCombinationOriginPerfab_One(const std::string& list);
    void InitCombinationOriginPerfab_Plus(const std::string& list);
    void ClearCombination_ItemPrefab();
    void ClearCombination_orign();
    void ClearCombination_target();

    void OnBtnPressed_combinationLock();
    // The coin shop's entry 12 was bought: the browser is open for every game file from now on.
    void CallBack_IAP_UnlockCombinationHandbook();

    // The letter now open on the story page; empty while the list shows.
    const std::string& OpenLetter() const { return mOpenLetter; }

private:
    void LoadFoundLetters();
    void SortTargets();
    void ShowPages(bool intro, bool story, bool combination);
    void ShowLockButton(bool shown);
    const std::vector<std::string>* CategoryList() const;
    engine::GameObject* AddRow(const engine::ObjectTemplate& tmpl,
                               const engine::Ref<engine::GameObject>& parent);
    std::string mOpenLetter;
};
