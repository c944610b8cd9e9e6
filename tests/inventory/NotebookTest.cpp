/*
 * The notebook screen is tested through its tabs, buttons and update methods, and the results are
 * read back from the components under its grids. The fixture builds the scene and opens the
 * screen, so a test begins on the intro page. Letters go from the notebook's status list to the
 * story page, and to GameDataKit on saving. Recipes come from two dictionaries, are sorted into
 * four categories and show their ingredients when picked. The lock on the recipe browser leads
 * through a HUD dialog to a purchase with coins.
 */
#include <string>
#include <vector>

#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "inventory/NoteBookOriginItem.h"
#include "inventory/NotebookItemPrefab.h"
#include "inventory/UINotebookDirector.h"
#include "tests/inventory/BagFixture.h"
#include "ui/UIStoreDirector.h"
#include "world/LetterItemPrefab.h"

namespace {

class NotebookTest : public BagTest {
protected:
    // The view is opened after the instance check, so a missing screen fails here and the test
    // body does not run.
    void SetUp() override {
        BagTest::SetUp();
        BuildScene();
        notebook = UINotebookDirector::mInstance;
        ASSERT_NE(notebook, nullptr);
        hud->ToNotebookView();
    }
    // The path is relative to the canvas, with slashes between child names. A path that does not
    // exist gives null.
    engine::Toggle* Tab(const std::string& path) const {
        auto* t = engine::GameObject::Find("Canvas-notebook")->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Toggle>() : nullptr;
    }
    // Nothing is sorted here: the ids come in the container's own order, so comparing with a
    // sorted list tests that order.
    std::vector<std::string> Found() const {
        std::vector<std::string> ids;
        for (const auto& [id, status] : notebook->curletterStatusDic) ids.push_back(id);
        return ids;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> ids;
        for (auto* row : notebook->letterGrid->GetComponentsInChildren<LetterItemPrefab>())
            ids.push_back(row->data.id());
        return ids;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> ids;
        for (auto* e : notebook->ItemPrefabGrid->GetComponentsInChildren<NotebookItemPrefab>())
            ids.push_back(e->id);
        return ids;
    }
    // Inactive rows are included on purpose. When the recipe panel is hidden, an empty result then
    // means the rows were removed and not merely hidden with it.
    std::vector<std::string> OriginRows() const {
        std::vector<std::string> rows;
        // A row without a name text is the berry row, and it gets a fixed word in place of the
        // name.
        for (auto* r : notebook->originGrid->GetComponentsInChildren<NoteBookOriginItem>(true))
            rows.push_back((r->nameT ? r->nameT->text : "berry") + " " + r->numberT->text);
        return rows;
    }
    UINotebookDirector* notebook = nullptr;
};

TEST_F(NotebookTest, LettersAreListedAndSavedInIdOrder) {
    // Letter 10000 is there from the start, before any letter has been picked up.
    EXPECT_EQ(Found(), std::vector<std::string>{"10000"});
    notebook->GetProp_Letter("10003");
    notebook->GetProp_Letter("10001");
    // The repeated id must not add a second entry, so three calls bring two new letters.
    notebook->GetProp_Letter("10003");
    const std::vector<std::string> sorted = {"10000", "10001", "10003"};
    EXPECT_EQ(Found(), sorted);
    Tab("Tabs/toggle_story")->SetIsOn(true);
    EXPECT_TRUE(notebook->storyObj->activeSelf());
    EXPECT_FALSE(notebook->IntroObj->activeSelf());
    EXPECT_EQ(Rows(), sorted);

    notebook->LetterGameSaving();
    std::vector<std::string> saved;
    // The saved dictionary is read separately, because the order has to survive the copy out of
    // the notebook.
    for (const auto& [id, status] : GameDataKit::GetAllLetterStatusDictionary()) saved.push_back(id);
    EXPECT_EQ(saved, sorted);
    // A found letter opens the story page by itself; the intro tab still leads back.
    hud->ToNotebookView();
    // The pages are switched by hand to imitate a story page that was opened without its tab.
    notebook->IntroObj->SetActive(false);
    notebook->storyObj->SetActive(true);
    notebook->ShowStoryNodeUI();
    // The intro toggle must be off by now. Setting a toggle that is already on changes nothing,
    // and the tab could not lead back.
    EXPECT_FALSE(Tab("Tabs/toggle_intro")->isOn());
    Tab("Tabs/toggle_intro")->SetIsOn(true);
    EXPECT_TRUE(notebook->IntroObj->activeSelf());
    // Opened again the screen starts on its intro page.
    hud->ToMainView();
    hud->ToNotebookView();
    EXPECT_TRUE(notebook->IntroObj->activeSelf());
    EXPECT_FALSE(notebook->storyObj->activeSelf());
}

TEST_F(NotebookTest, AnOpenLetterIsSizedByItsTextHeight) {
    Tab("Tabs/toggle_story")->SetIsOn(true);
    // Index 0 belongs to letter 10000. The sizes expected below follow from this height: 301 + 470
    // = 771 for the grid and 301 - 50 = 251 for the text.
    notebook->letterTextHeight[0] = 301;
    // The view is scrolled to the bottom first, so the final value of 1, the top, proves that
    // opening a letter resets it.
    notebook->storyContentScrollRect->SetVerticalNormalizedPosition(0.0f);
    Rows();
    // Only letter 10000 has been found, so the first button under the grid belongs to its row.
    auto* row = notebook->letterGrid->GetComponentInChildren<engine::Button>();
    ASSERT_NE(row, nullptr);
    row->onClick.Invoke();  // the row of letter 10000
    EXPECT_EQ(notebook->OpenLetter(), "10000");
    EXPECT_FALSE(notebook->storyNode_level1->activeSelf());
    EXPECT_EQ(notebook->storyGridRect->sizeDelta, engine::Vector2(476, 771));
    auto* text = notebook->letterContentT->GetComponent<engine::RectTransform>();
    EXPECT_EQ(text->sizeDelta, engine::Vector2(476, 251));
    EXPECT_EQ(text->anchoredPosition, engine::Vector2(0, -150));
    EXPECT_EQ(notebook->storyContentScrollRect->verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(notebook->letterContentT->text.empty());
}

TEST_F(NotebookTest, TheBrowserListsRecipesByCategory) {
    Tab("Tabs/toggle_combination")->SetIsOn(true);
    // The browser starts on the weapon category without a category being tapped.
    EXPECT_EQ(notebook->cur_combinationType, UINotebookDirector::combinationType::weapon);
    EXPECT_EQ(Entries(), notebook->curTargetList_weapon);
    ASSERT_FALSE(Entries().empty());
    // Every craftable item is in exactly one category, the survivors' recipes after the handbook's.
    const size_t all = notebook->curTargetList_weapon.size() + notebook->curTargetList_tool.size() +
                       notebook->curTargetList_staff.size() + notebook->curTargetList_other.size();
    // The total counts both dictionaries in full, so an id present in both would have to be listed
    // twice.
    EXPECT_EQ(all, notebook->handbookTargetDic.size() + notebook->NPChandbookTargetDic.size());

    notebook->UpdateToggle_CombinationItem("300801");  // Sharp Stone: two stones
    EXPECT_TRUE(notebook->targetObj->activeSelf());
    EXPECT_EQ(OriginRows().size(), 1u);
    // Only the last three characters are compared, which keeps the check independent of the
    // ingredient's displayed name.
    EXPECT_EQ(OriginRows()[0].substr(OriginRows()[0].size() - 3), "x 2");
    // The category already shown keeps its entries and the recipe.
    Tab("CombinationPage/Categories/toggle_weapon")->SetIsOn(false);
    // The handler is called directly with the toggle of the current category, the case in which it
    // must not clear the recipe.
    notebook->UpdateToggle_CombinationTab(Tab("CombinationPage/Categories/toggle_weapon"));
    EXPECT_TRUE(notebook->targetObj->activeSelf());
    EXPECT_EQ(OriginRows().size(), 1u);

    Tab("CombinationPage/Categories/toggle_other")->SetIsOn(true);
    EXPECT_EQ(Entries(), notebook->curTargetList_other);
    // A real change of category hides the recipe and removes its ingredient rows.
    EXPECT_FALSE(notebook->targetObj->activeSelf());
    EXPECT_TRUE(OriginRows().empty());
    // Berry jam: the first alternative only, its berry row first.
    notebook->UpdateToggle_CombinationItem("200407");
    ASSERT_EQ(OriginRows().size(), 2u);
    EXPECT_EQ(OriginRows()[0], "berry x 1");
}

TEST_F(NotebookTest, TheHandbooksRecipeWinsOverTheSurvivors) {
    auto row = std::make_shared<ProtoData::HandbookTarget>();
    row->set_id("500501");
    // An ingredient is written as count, then id, closed by a semicolon. The count of 7 marks this
    // row, so "x 7" shows which recipe was used.
    row->set_originlist("7,900302;");
    notebook->handbookTargetDic["500501"] = row;
    notebook->UpdateToggle_CombinationItem("500501");
    ASSERT_EQ(OriginRows().size(), 1u);
    EXPECT_EQ(OriginRows()[0].substr(OriginRows()[0].size() - 3), "x 7");
}

// Locked, the browser shows the lock; the lock dialog buys entry 12 and opens the browser.
TEST_F(NotebookTest, TheLockLeadsToTheCoinShop) {
    // The rest of the test needs a browser that is still locked, so it stops here otherwise.
    ASSERT_TRUE(GameDataKit::GetCombinationLockStaus_IsLock());
    Tab("Tabs/toggle_combination")->SetIsOn(true);
    EXPECT_TRUE(notebook->combinationLockBtn->gameObject()->activeSelf());
    Tab("Tabs/toggle_story")->SetIsOn(true);
    EXPECT_FALSE(notebook->combinationLockBtn->gameObject()->activeSelf());
    // The lock button is hidden on the story page, so the browser has to be shown again before the
    // button is pressed.
    Tab("Tabs/toggle_combination")->SetIsOn(true);

    notebook->combinationLockBtn->onClick.Invoke();
    EXPECT_TRUE(hud->tips_LockObj->activeSelf());
    EXPECT_EQ(hud->tips_lockT->text, LanguageSeting::GetString(20025));
    // The price is read from the shop, so a change of price does not break the test.
    const int price = UIStoreDirector::PriceOf(UIStoreDirector::kCombinationEntry);
    // Too few coins: still locked, and the notebook is back under the tip.
    GameDataKit::ReduceCoin(GameDataKit::GetCoin());
    hud->tips_lockBtn->onClick.Invoke();
    EXPECT_TRUE(GameDataKit::GetCombinationLockStaus_IsLock());
    EXPECT_EQ(hud->curUIModle, UIModle::notebook);

    // The failed purchase returned to the notebook, so the dialog has to be opened again.
    notebook->combinationLockBtn->onClick.Invoke();
    // The coins arrive while the dialog is already open, so the balance must be checked when its
    // button is pressed.
    GameDataKit::AddCoin(price + 5);
    hud->tips_lockBtn->onClick.Invoke();
    EXPECT_FALSE(GameDataKit::GetCombinationLockStaus_IsLock());
    // The balance went from 0 to price + 5, so a rest of 5 means the price was taken exactly once.
    EXPECT_EQ(GameDataKit::GetCoin(), 5);
    EXPECT_EQ(hud->curUIModle, UIModle::notebook);
    EXPECT_FALSE(hud->tips_LockObj->activeSelf());
    // An ordinary reopening starts on the intro page, but after the purchase the browser has to be
    // in front.
    EXPECT_TRUE(notebook->combinationObj->activeSelf());
    EXPECT_FALSE(notebook->combinationLockBtn->gameObject()->activeSelf());
}

}  // namespace
