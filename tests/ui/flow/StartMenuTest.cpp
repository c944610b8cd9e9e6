/*
 * Save data is written first, then the start menu is booted on it, and its buttons, toggles and
 * dialogs are driven as a player would. The data has to be in place before BootStartMenu for the
 * menu to meet it. Results are read at several levels: rows and texts on screen, coins and indexes
 * held by GameDataKit and UserDataControl, and the stored directory. Together the tests cover the
 * limits of the two lists, the ways into a new or continued game, the purchases, and the recovery
 * from a damaged directory.
 */
#include <gtest/gtest.h>

#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "data/TmpData.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/flow/FlowTest.h"
#include "ui/GameFilePrefab.h"
#include "ui/UIStoreDirector.h"

namespace {

using StartMenuTest = FlowTest;

// A row counts as filled when it holds a game file and as empty otherwise. Rows that are switched
// off are counted too, so the list need not be on screen.
int Rows(const engine::Ref<engine::GameObject>& grid, bool filled) {
    int n = 0;
    for (auto* row : grid->GetComponentsInChildren<GameFilePrefab>(true))
        if (static_cast<bool>(row->cur_gameFile) == filled) ++n;
    return n;
}

// Live entries fill the live list up to 3 plus the slots bought, padded with empty rows; the dead
// ones fill the history; entries never made live are in neither. Each row past three adds 140 to
// its grid, whose top edge stays where the scene put it.
TEST_F(StartMenuTest, ListsFollowTheirLimits) {
    // The first four numbers are the input; the rest is what the menu must show for it.
    struct Case {
        int live, slots, dead, inactive;
        int emptyRows;
        const char *liveCounter, *deadCounter;
        float liveGrowth, deadGrowth;
    };
    // In the second case two bought slots raise the limit to 3 + 2 = 5. Four live entries leave
    // one empty row, the counter reads 4 / 5, and two rows past three add 2 * 140 = 280. In the
    // third, five dead entries grow the history by the same 280, while the two inactive ones
    // appear in no counter and no row.
    const Case cases[] = {
        {2, 0, 0, 1, 1, "2 / 3", "0 / 20", 0, 0},
        {4, 2, 0, 0, 1, "4 / 5", "0 / 20", 280, 0},
        {0, 0, 5, 2, 3, "0 / 3", "5 / 20", 0, 280},
        {3, 0, 20, 0, 0, "3 / 3", "20 / 20", 0, 17 * 140},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liveCounter);
        Restart(first);
        WriteGameSystem(400);
        std::vector<ProtoData::GameFile> files;
        // The index runs on through the three loops, so no two entries share one. The first case
        // gets live entries 1 and 2 and the inactive entry 3.
        int index = 1;
        for (int i = 0; i < c.live; ++i) files.push_back(Entry(index++, false));
        for (int i = 0; i < c.dead; ++i) files.push_back(Entry(index++, true));
        for (int i = 0; i < c.inactive; ++i) files.push_back(Entry(index++, false, false));
        WriteDirectory(files);
        for (int i = 0; i < c.slots; ++i) GameDataKit::SetAddGamefileCouut_Purchase();
        auto* start = BootStartMenu();
        ASSERT_NE(start, nullptr);
        // The size and the top edge are taken before ToFile opens the lists, as the reference for
        // both grids.
        const auto size = start->fileGrid_size;
        const float top =
            start->gameFileGrid_active->GetComponent<engine::RectTransform>()->CanvasRect().yMax();

        start->ToFile();
        EXPECT_EQ(Rows(start->gameFileGrid_active, true), c.live);
        EXPECT_EQ(Rows(start->gameFileGrid_active, false), c.emptyRows);
        EXPECT_EQ(start->fileIndex_activeT->text, c.liveCounter);
        auto* live = start->gameFileGrid_active->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(live->sizeDelta.y, size.y + c.liveGrowth);
        // A taller grid whose top has not moved must have grown downwards.
        EXPECT_FLOAT_EQ(live->CanvasRect().yMax(), top);

        start->toggle_history->SetIsOn(true);
        EXPECT_EQ(start->cur_gameFileType, GameFileType::history);
        EXPECT_EQ(Rows(start->gameFileGrid_history, true), c.dead);
        // Unlike the live list, the history is not padded with empty rows.
        EXPECT_EQ(Rows(start->gameFileGrid_history, false), 0);
        EXPECT_EQ(start->fileIndex_historyT->text, c.deadCounter);
        auto* history = start->gameFileGrid_history->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(history->sizeDelta.y, size.y + c.deadGrowth);
        EXPECT_FLOAT_EQ(history->CanvasRect().yMax(), top);
    }
}

TEST_F(StartMenuTest, FullListsAskBeforeANewGame) {
    WriteGameSystem(400);
    // Entries 1 to 3 fill the three live slots and 4 to 23 are the twenty dead ones the history
    // can hold, so both limits are reached at once.
    std::vector<ProtoData::GameFile> files;
    for (int i = 1; i <= 3; ++i) files.push_back(Entry(i, false));
    for (int i = 4; i <= 23; ++i) files.push_back(Entry(i, true));
    WriteDirectory(files);
    auto* start = BootStartMenu();
    ASSERT_NE(start, nullptr);

    start->OnNewGameBtnPressed();
    EXPECT_TRUE(Shown(start->tips_generalButtonObj)) << "the full-slots dialog";
    EXPECT_TRUE(Shown(start->tips_generalDoubleButtonObj)) << "the dead-list question over it";

    // Yes accepts the full history, but that does not free a live slot. The dialog underneath
    // stays and the store does not open.
    Press(start->tips_generalDoubleButtonBtn_yes);
    EXPECT_FALSE(Shown(start->tips_generalDoubleButtonObj));
    EXPECT_TRUE(Shown(start->tips_generalButtonObj)) << "yes meets the full live list again";
    EXPECT_FALSE(Shown(start->storeCanvas));

    start->OnNewGameBtnPressed();
    // No sends the player to the history, with a notice, instead of starting a game.
    Press(start->tips_generalDoubleButtonBtn_no);
    EXPECT_EQ(start->cur_gameFileType, GameFileType::history);
    EXPECT_TRUE(Shown(start->tips_generalTextObj));
    EXPECT_EQ(start->tips_generalTextT->text, LanguageSeting::GetString(20118));
}

// A game that took an index and was never saved hands nothing to the next game of that index;
// the index is handed out for good only by a first save.
TEST_F(StartMenuTest, ANewGameClearsTheCountersOfItsIndex) {
    WriteGameSystem(400);
    // With 2 as the last index given out, the new game takes 3. The keys ending in _3 are
    // leftovers it must not inherit, and the one ending in _2 belongs to another game and has to
    // survive.
    engine::Prefs::SetInt("AllGamefileIndex", 2);
    for (const char* key : {"ZombieKill_3", "CurDay_3", "bleedTime_3"}) engine::Prefs::SetInt(key, 7);
    engine::Prefs::SetString("Letters_3", "0_1_1_1_1_1_1_1_1_2");
    engine::Prefs::SetInt("ZombieKill_2", 9);
    auto* start = BootStartMenu();
    ASSERT_NE(start, nullptr);

    start->NewGame_intoNextScene();
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "ComicInterlude");
    EXPECT_EQ(UserDataControl::mInstance->mGameSystem.currentindex(), 3);
    for (const char* key : {"ZombieKill_3", "CurDay_3", "bleedTime_3", "Letters_3"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    EXPECT_EQ(engine::Prefs::GetInt("ZombieKill_2", 0), 9);
    // The running game already has index 3, yet the counter still reads 2. A game left without
    // saving therefore leaves its index free for the next one.
    EXPECT_EQ(GameDataKit::GetAllGamefileIndex(), 2);
}

// However the way into a new game began, a full live list stops it before the comic pages.
TEST_F(StartMenuTest, ANewGameAlwaysChecksTheLiveSlots) {
    WriteGameSystem(400);
    WriteDirectory({Entry(1, false), Entry(2, false), Entry(3, false)});
    auto* start = BootStartMenu();
    ASSERT_NE(start, nullptr);
    // The way in here is the store's purchase callback, which does not pass through the new game
    // button and the check made there.
    UIStoreDirector::mInstance->CallBack_IAP_PackageBuyFinial();
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
    EXPECT_TRUE(Shown(start->tips_generalButtonObj));
    EXPECT_EQ(start->tips_generalButtonT->text, "存档已满,请删除部分存档以保存新存档.");
    // An index of 0 shows that the attempt was stopped before the new game took one.
    EXPECT_EQ(UserDataControl::mInstance->mGameSystem.currentindex(), 0);
}

TEST_F(StartMenuTest, ContinueNeedsALiveRow) {
    WriteGameSystem(400);
    WriteDirectory({Entry(1, false), Entry(2, true)});
    auto* start = BootStartMenu();
    ASSERT_NE(start, nullptr);
    start->ToFile();

    // The live list has entry 1 in row 0 and padding after it, so child 1 is an empty row.
    // Choosing it must count as having chosen nothing.
    auto* empty = start->gameFileGrid_active->transform()->GetChild(1)->GetComponent<engine::Toggle>();
    empty->SetIsOn(true);
    start->OnGameFileStartBtnPressed();
    EXPECT_EQ(start->tips_generalTextT->text, "你需要选择一个存档！");

    start->toggle_history->SetIsOn(true);
    // The only history row holds entry 2, which is dead. It can be selected but not continued.
    start->gameFileGrid_history->transform()->GetChild(0)->GetComponent<engine::Toggle>()->SetIsOn(true);
    start->OnGameFileStartBtnPressed();
    EXPECT_EQ(start->tips_generalTextT->text, "你选择了一个死亡存档!");

    start->toggle_active->SetIsOn(true);
    start->gameFileGrid_active->transform()->GetChild(0)->GetComponent<engine::Toggle>()->SetIsOn(true);
    start->OnGameFileStartBtnPressed();
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Loading");
    EXPECT_EQ(StoredCoins(), 400);
    // Continuing takes over the index of the chosen entry and, as the coins above show, costs
    // nothing.
    EXPECT_EQ(UserDataControl::mInstance->mGameSystem.currentindex(), 1);
}

// The restore and the slot are bought 0.5 to 1.5 s after yes, at the catalogue's price, and end
// in a dialog that says what was bought; too few coins change nothing.
TEST_F(StartMenuTest, RestoreAndSlotPurchases) {
    // The input is which purchase to make and the coins held; bought says whether they suffice.
    struct Case {
        const char* what;
        int coins;
        bool bought;
    };
    bool first = true;
    // The failing cases are one coin short of the prices, 499 for 500 and 299 for 300, which pins
    // the comparison at its edge.
    for (Case c : {Case{"restore", 600, true}, Case{"restore", 499, false}, Case{"slot", 300, true},
                   Case{"slot", 299, false}}) {
        SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(c.coins));
        Restart(first);
        const bool restore = c.what == std::string("restore");
        WriteGameSystem(c.coins);
        WriteDirectory({Entry(1, false), Entry(2, true)});
        auto* start = BootStartMenu();
        ASSERT_NE(start, nullptr);
        start->ToFile();
        if (restore) {
            start->toggle_history->SetIsOn(true);
            start->gameFileGrid_history->transform()->GetChild(0)->GetComponent<engine::Toggle>()->SetIsOn(
                true);
            // A restore needs a chosen history row first, whereas a slot is bought without
            // choosing anything. Both then wait for yes in the same dialog.
            start->OnGameFileRecoverBtnPressed();
        } else {
            start->OnFileAddBtnPressed();
        }
        Press(start->tips_generalDoubleButtonBtn_yes);
        EXPECT_TRUE(Shown(start->tips_generalLoadingObj));
        // 1.6 s lies beyond the longest delay of 1.5 s, so the purchase has ended whatever delay
        // was drawn.
        StepSeconds(1.6f);

        const int price = restore ? 500 : 300;
        // Both readings of the coins have to agree: 600 becomes 100 after a restore, while 499
        // stays 499.
        EXPECT_EQ(GameDataKit::GetCoin(), c.bought ? c.coins - price : c.coins);
        EXPECT_EQ(StoredCoins(), c.bought ? c.coins - price : c.coins);
        EXPECT_TRUE(Shown(start->tips_generalTextObj));
        EXPECT_FALSE(Shown(start->tips_generalButtonObj)) << "no start-game dialog after a restore or a slot";
        // Too few coins give the same text for both purchases; success has a text of its own for
        // each.
        const int text = !c.bought ? 20027 : restore ? 20120 : 20121;
        EXPECT_EQ(start->tips_generalTextT->text, LanguageSeting::GetString(text));
        if (restore) {
            // Unit 1 is the second entry, the dead one. Once restored it joins the live entries,
            // so the live dictionary goes from one to two.
            EXPECT_EQ(StoredDirectory().unit(1).dead(), !c.bought);
            EXPECT_EQ(start->activeFileDic.size(), c.bought ? 2u : 1u);
        } else {
            EXPECT_EQ(GameDataKit::GetAddGamefileCouut_Purchase(), c.bought ? 1 : 0);
            // A slot raises the limit from 3 to 4 and leaves the number of live games at 1.
            EXPECT_EQ(start->fileIndex_activeT->text, c.bought ? "1 / 4" : "1 / 3");
        }
    }
}

// What each catalogue entry does once paid for.
TEST_F(StartMenuTest, EveryCatalogueEntryHasItsEffect) {
    // The sum is large enough that no purchase below fails for lack of coins.
    WriteGameSystem(100000);
    WriteDirectory({Entry(1, true)});
    auto* start = BootStartMenu();
    ASSERT_NE(start, nullptr);
    const auto& catalogue = GameDataKit::GetAppPurchaseDictionary();
    ASSERT_EQ(catalogue.size(), 15u);
    int coins = 100000;
    for (int i = 0; i < UIStoreDirector::totalNum; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(UIStoreDirector::CoinPurchase(i));
        // The expected sum is carried along and compared after each purchase, so a wrong charge
        // shows up at the entry that caused it.
        coins -= static_cast<int>(catalogue.at(i)->price());
        EXPECT_EQ(GameDataKit::GetCoin(), coins);
        ASSERT_TRUE(TmpData::mInstance && TmpData::mInstance->data);
        // The chosen pack is handed on to the new game through TmpData, and its index must match
        // the entry just bought.
        EXPECT_EQ(TmpData::mInstance->data->index(), i);
        EXPECT_TRUE(Shown(start->tips_generalButtonObj)) << "a pack leads into the new game";
    }
    ASSERT_TRUE(UIStoreDirector::CoinPurchase(12));
    EXPECT_FALSE(GameDataKit::GetCombinationLockStaus_IsLock());
    // Entry 13 restores the game named by this field, so it is set before the purchase. Index 1 is
    // the directory's single entry, found at unit 0.
    start->index_recoverData = 1;
    ASSERT_TRUE(UIStoreDirector::CoinPurchase(13));
    EXPECT_FALSE(StoredDirectory().unit(0).dead());
    ASSERT_TRUE(UIStoreDirector::CoinPurchase(14));
    EXPECT_EQ(GameDataKit::GetAddGamefileCouut_Purchase(), 1);
    EXPECT_EQ(GameDataKit::GetCoin(), coins - 200 - 500 - 300);
    // Fifteen entries end at index 14, so 15 is the first one outside. It is refused, and the
    // coins stay where 200 + 500 + 300 = 1000 left them.
    EXPECT_FALSE(UIStoreDirector::CoinPurchase(15)) << "not in the catalogue";
    EXPECT_EQ(GameDataKit::GetCoin(), coins - 1000);
}

TEST_F(StartMenuTest, ShopStartsWithOrWithoutAPack) {
    WriteGameSystem(400);
    auto* start = BootStartMenu();
    ASSERT_NE(start, nullptr);
    auto* shop = UIStoreDirector::mInstance;
    Press(At("StartUI/Canvas-main/NewGameBtn")->GetComponent<engine::Button>());
    ASSERT_TRUE(Shown(start->storeCanvas));
    EXPECT_EQ(engine::AudioPlayLog::Count("button"), 1) << "the click sound";

    auto* pack = At("StartUI/Canvas-store/Packs/Pack3")->GetComponent<engine::Toggle>();
    // The sprite is looked up afresh on each call, so the same question can be asked before and
    // after a selection.
    auto mark = [](int pack) {
        return At("StartUI/Canvas-store/Packs/Pack" + std::to_string(pack) + "/SelectLogo")
            ->GetComponent<engine::Image>()
            ->sprite;
    };
    ASSERT_TRUE(shop->selectSprite && shop->selectsSprite);
    // The pixels are compared and not just the sprites: two different sprites with the same
    // picture would satisfy the checks below while the player saw no change.
    ASSERT_NE(shop->selectSprite->texture->pixels, shop->selectsSprite->texture->pixels)
        << "a picked pack looks picked";
    // The two names differ by one letter: selectsSprite marks a pack that is not picked,
    // selectSprite the picked one.
    EXPECT_EQ(mark(3), shop->selectsSprite);
    pack->SetIsOn(true);
    EXPECT_EQ(shop->selectIndex, 3);
    EXPECT_EQ(mark(3), shop->selectSprite);
    EXPECT_EQ(mark(2), shop->selectsSprite);
    // With a pack picked, starting asks first. With none picked, as further down, it goes straight
    // to the comic pages.
    shop->StartBtnPressed();
    EXPECT_TRUE(Shown(shop->selectedTipNode));
    shop->SelectedNoBtnPressed();
    EXPECT_EQ(shop->selectIndex, -1) << "no clears the selection";
    EXPECT_FALSE(pack->isOn());

    shop->StartBtnPressed();
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "ComicInterlude");
    EXPECT_EQ(GameDataKit::GetCoin(), 400);
    // Starting without a pack spends no coins and leaves no pack for the new game to pick up.
    EXPECT_FALSE(TmpData::mInstance->data);
}

// A damaged directory is moved aside, not lost, and named in a notice at the next start menu.
TEST_F(StartMenuTest, ADamagedDirectoryIsNamedAndKept) {
    WriteGameSystem(400);
    // The space after the last \xff also ends the escape, since a hex escape takes in every hex
    // digit that follows it.
    ASSERT_TRUE(engine::Files::WriteAllAtomic(SavePath("/gameFile.dat"), "\xff\xff\xff not a directory"));
    engine::Prefs::SetInt("tipCount", 2);
    engine::SceneManager::LoadScene("Start");
    // After the menu exists it gets another 0.6 s, because the notice is not expected in its first
    // frame.
    for (int i = 0; i < 200 && !UIStartDirector::mInstant; ++i) Step();
    StepSeconds(0.6f);
    auto* start = UIStartDirector::mInstant;
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(Shown(start->tips_generalTextObj));
    const std::string& notice = start->tips_generalTextT->text;
    EXPECT_NE(notice.find("gameFile.dat"), std::string::npos) << notice;
    EXPECT_TRUE(UserDataControl::movedAsideFiles.empty()) << "told once";

    int aside = 0;
    // The copy keeps the old name as the start of its own, so files that begin with it but are not
    // equal to it are counted. Exactly one means the damaged data was kept, and kept once.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Application::persistentDataPath()))
        if (entry.path().filename().string().rfind("gameFile.dat", 0) == 0 &&
            entry.path().filename() != "gameFile.dat")
            ++aside;
    EXPECT_EQ(aside, 1);
}

}  // namespace
