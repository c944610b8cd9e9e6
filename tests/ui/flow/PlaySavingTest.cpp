#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "data/LanguageSeting.h"
#include "data/SaveJournal.h"
#include "player/PlayerInfo.h"
#include "tests/ui/flow/FlowTest.h"
#include "ui/LoadingDirector.h"
#include "ui/UIDieDirector.h"
#include "ui/UIGameDirector.h"
#include "ui/UIMenuDirector.h"
#include "ui/UIShamLoadingDirector.h"

namespace {

class PlaySavingTest : public FlowTest {
protected:
    UIGameDirector* Play(int index = 1) {
        BootPlay(index);
        StepSeconds(5.1f);
        return UIGameDirector::mInstance;
    }
    // A folder, not empty, where a save file is staged makes every save of it fail.
    void BlockWrites(const std::string& name) {
        const std::string staged = SavePath(name) + SaveJournal::kStagedSuffix;
        std::filesystem::remove(staged);
        std::filesystem::create_directories(staged);
        std::ofstream(staged + "/keep") << "x";
    }
    std::string TipLine() const {
        auto* hud = UIGameDirector::mInstance;
        if (!hud->tipInGame->activeInHierarchy()) return "";
        return hud->tipInGame->transform()->GetChild(0)->GetComponent<engine::Text>()->text;
    }
    static std::string Scene() { return engine::SceneManager::activeSceneName(); }
};

// The reward is on disk at once; the game file is saved dead 2.5 s after the death, whatever the
// close button does, and the start menu comes back at 5 s.
TEST_F(PlaySavingTest, DeathPaysSavesDeadAndLeaves) {
    WriteGameSystem(400);
    engine::Prefs::SetInt("ZombieKill_1", 3);
    auto* hud = Play();
    ASSERT_NE(hud, nullptr);
    auto* die = UIDieDirector::mInstance;
    engine::GameObject::FindWithTag("Player")->GetComponent<PlayerInfo>()->Hurt(1000);
    Step();
    EXPECT_EQ(hud->curUIModle, UIModle::die);
    EXPECT_EQ(die->rewardGoldT->text, "30");
    EXPECT_EQ(die->killzombieT->text, "3");
    EXPECT_EQ(StoredCoins(), 430) << "stored at once";

    StepSeconds(1.0f);
    die->OnBtnClose();
    StepSeconds(1.4f);
    EXPECT_EQ(StoredDirectory().unit_size(), 0);
    StepSeconds(0.2f);
    ASSERT_EQ(StoredDirectory().unit_size(), 1);
    EXPECT_TRUE(StoredDirectory().unit(0).dead());
    die->OnBtnClose();
    StepSeconds(2.3f);
    EXPECT_EQ(Scene(), "PlayerInfo");
    EXPECT_TRUE(StoredDirectory().unit(0).dead()) << "no second save stores it alive";
    StepSeconds(0.2f);
    EXPECT_EQ(Scene(), "Loading");
    EXPECT_EQ(GameDataKit::GetAllGamefileIndex(), 1);
}

TEST_F(PlaySavingTest, LetterShareIsAWholePercentage) {
    auto* die = engine::GameObject::Create("Die")->AddComponent<UIDieDirector>();
    for (auto [letters, percent] : {std::pair{1, 9}, {2, 18}, {4, 36}, {11, 100}}) {
        die->letterCollectNum = letters;
        EXPECT_EQ(die->LetterPercent(), percent) << letters;
    }
}

TEST_F(PlaySavingTest, ADeathWhoseSaveFailsSaysSoAndStillLeaves) {
    WriteGameSystem(400);
    Play();
    BlockWrites("/gameFile.dat");
    engine::GameObject::FindWithTag("Player")->GetComponent<PlayerInfo>()->Hurt(1000);
    StepSeconds(2.6f);
    auto* hud = UIGameDirector::mInstance;
    EXPECT_TRUE(hud->tips_textObj->activeInHierarchy());
    EXPECT_EQ(hud->tips_textT->text, LanguageSeting::GetString(20123));
    StepSeconds(2.5f);
    EXPECT_EQ(Scene(), "Loading");
}

// The overlay runs its hook only for a save the menu asked for: at 0.3 s, then the main screen
// at 5 s.
TEST_F(PlaySavingTest, TheOverlaySavesOnlyWhenAsked) {
    WriteGameSystem(400);
    auto* hud = Play();
    auto* overlay = UIShamLoadingDirector::mInstance;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(hud->curUIModle, UIModle::main) << "the scene's own run ends at 5 s";

    UIMenuDirector::SaveThroughOverlay();
    StepSeconds(0.5f);
    EXPECT_EQ(StoredDirectory().unit_size(), 0) << "IsSave is not set";
    StepSeconds(4.6f);
    EXPECT_EQ(hud->curUIModle, UIModle::main);

    overlay->IsSave = true;
    UIMenuDirector::SaveThroughOverlay();
    EXPECT_TRUE(overlay->shamLoadingCanvas->activeInHierarchy());
    EXPECT_EQ(hud->curUIModle, UIModle::other);
    StepSeconds(0.25f);
    EXPECT_EQ(StoredDirectory().unit_size(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(StoredDirectory().unit_size(), 1);
    EXPECT_TRUE(overlay->custom_event_excute.Empty()) << "the save leaves the hook after it ran";
    StepSeconds(4.7f);
    EXPECT_FALSE(overlay->shamLoadingCanvas->activeInHierarchy());
    EXPECT_EQ(hud->curUIModle, UIModle::main);
    EXPECT_FALSE(overlay->IsSave);
}

TEST_F(PlaySavingTest, ANewGameFileIsNamedBeforeItsFirstSave) {
    WriteGameSystem(400);
    auto* hud = Play(4);
    auto* menu = UIMenuDirector::mInstance;
    menu->OnSaveBtnPressed();
    ASSERT_TRUE(hud->tips_inputFieldObj->activeInHierarchy());
    hud->TipsIFButtonClick_SaveGame();
    EXPECT_TRUE(hud->tips_inputFieldObj->activeInHierarchy()) << "an empty name is refused";
    hud->tips_inputFieldIF->SetText("farm");
    Press(hud->tips_inputFieldBtn);
    StepSeconds(0.4f);
    ASSERT_EQ(StoredDirectory().unit_size(), 1);
    EXPECT_EQ(StoredDirectory().unit(0).filename(), "farm");
    EXPECT_EQ(StoredDirectory().unit(0).index_(), 4);
}

// A save that cannot be written: the overlay returns to the main screen with a tip, and save and
// exit keeps the player in the game.
TEST_F(PlaySavingTest, AFailedSaveIsReported) {
    WriteGameSystem(400);
    WriteDirectory({Entry(1, false)});
    auto* hud = Play();
    BlockWrites("/tPlayer_1.dat");
    UIMenuDirector::mInstance->OnSaveBtnPressed();
    StepSeconds(5.1f);
    EXPECT_EQ(hud->curUIModle, UIModle::main);
    EXPECT_EQ(TipLine(), LanguageSeting::GetString(20123));

    UIMenuDirector::mInstance->OnBtnPressed_SaveAndExit();
    Step(2);
    EXPECT_EQ(Scene(), "PlayerInfo");
    EXPECT_EQ(hud->tips_textT->text, LanguageSeting::GetString(20123));
}

// A new game begun while 20 dead game files are kept: its pause-menu saves are written, its death
// save is not, and the death screen says so.
TEST_F(PlaySavingTest, TheDeathSaveOfAGameBegunOverTheDeadLimitIsSkippedAndSaysSo) {
    WriteGameSystem(400);
    std::vector<ProtoData::GameFile> files;
    for (int i = 1; i <= 20; ++i) files.push_back(Entry(i, true));
    WriteDirectory(files);
    Play(21);
    auto* save = GameSaveDirector::mInstance;
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->SaveDataAfterSeconds());
    EXPECT_EQ(save->lastResult, GameSaveDirector::Result::saved);
    ASSERT_EQ(StoredDirectory().unit_size(), 21);

    engine::GameObject::FindWithTag("Player")->GetComponent<PlayerInfo>()->Hurt(1000);
    StepSeconds(2.6f);
    EXPECT_EQ(GameSaveDirector::mInstance->lastResult, GameSaveDirector::Result::skipped);
    EXPECT_EQ(UIGameDirector::mInstance->tips_textT->text, LanguageSeting::GetString(20124));
    EXPECT_FALSE(StoredDirectory().unit(20).dead()) << "the skipped death save wrote nothing";
}

// The lock dialog buys the combination tab in play: too few coins say so in the HUD, a purchase
// closes the dialog; the notebook comes back either way, and no new game is started.
TEST_F(PlaySavingTest, TheLockDialogBuysTheCombinationTab) {
    for (int coins : {199, 200}) {
        SCOPED_TRACE(coins);
        if (coins == 200) {
            TearDown();
            SetUp();
        }
        WriteGameSystem(coins);
        auto* hud = Play();
        hud->TipsGeneralLock(LanguageSeting::GetString(20025));
        Press(hud->tips_lockBtn);
        const bool bought = coins >= 200;
        EXPECT_EQ(GameDataKit::GetCombinationLockStaus_IsLock(), !bought);
        EXPECT_EQ(StoredCoins(), bought ? 0 : coins);
        EXPECT_FALSE(hud->tips_LockObj->activeInHierarchy());
        EXPECT_FALSE(hud->tips_loadingObj->activeInHierarchy());
        EXPECT_EQ(hud->tips_textObj->activeInHierarchy(), !bought);
        if (!bought) {
            EXPECT_EQ(hud->tips_textT->text, LanguageSeting::GetString(20027));
        }
        EXPECT_EQ(hud->curUIModle, UIModle::notebook);
        Step();
        EXPECT_EQ(Scene(), "PlayerInfo");
    }
}

TEST_F(PlaySavingTest, LeavingWithoutSavingAsksAndStoresNothing) {
    WriteGameSystem(400);
    auto* hud = Play();
    UIMenuDirector::mInstance->OnExitBtnPressed();
    ASSERT_TRUE(hud->tips_buttonObj->activeInHierarchy());
    EXPECT_EQ(hud->tips_buttonT->text, LanguageSeting::GetString(20024));
    Press(hud->tips_buttonBtnSure);
    Step();
    EXPECT_EQ(Scene(), "Loading");
    EXPECT_EQ(LoadingDirector::next, "Start");
    EXPECT_EQ(StoredDirectory().unit_size(), 0);
}

// The name prompt hides every screen under it; a tap beside it, like one beside the exit
// question, goes back to the menu and saves nothing. A tap beside a plain message closes it.
TEST_F(PlaySavingTest, ATapBesideADialogLeavesIt) {
    WriteGameSystem(400);
    auto* hud = Play(4);
    auto* menu = UIMenuDirector::mInstance;
    const engine::Vector2 beside{20.0f, 20.0f};
    struct Case {
        const char* name;
        void (*open)(UIMenuDirector&, UIGameDirector&);
        engine::Ref<engine::GameObject> UIGameDirector::*dialog;
        UIModle after;
    };
    const Case cases[] = {
        {"save prompt", [](UIMenuDirector& m, UIGameDirector&) { m.OnSaveBtnPressed(); },
         &UIGameDirector::tips_inputFieldObj, UIModle::menu},
        {"save and exit prompt", [](UIMenuDirector& m, UIGameDirector&) { m.OnBtnPressed_SaveAndExit(); },
         &UIGameDirector::tips_inputFieldObj, UIModle::menu},
        {"exit question", [](UIMenuDirector& m, UIGameDirector&) { m.OnExitBtnPressed(); },
         &UIGameDirector::tips_buttonObj, UIModle::menu},
        {"message", [](UIMenuDirector&, UIGameDirector& h) { h.TipsGeneralText("x"); },
         &UIGameDirector::tips_textObj, UIModle::main},
    };
    for (const auto& c : cases) {
        hud->ToMainView();
        if (c.after == UIModle::menu) hud->ToMenuView();
        c.open(*menu, *hud);
        ASSERT_TRUE(Shown(hud->*c.dialog)) << c.name;
        engine::EventSystem::Click(beside);
        Step();
        EXPECT_FALSE(Shown(hud->*c.dialog)) << c.name;
        EXPECT_EQ(hud->curUIModle, c.after) << c.name;
    }
    EXPECT_EQ(Scene(), "PlayerInfo");
    EXPECT_EQ(StoredDirectory().unit_size(), 0);
}

}  // namespace
