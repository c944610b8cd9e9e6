/*
 * Calls screen components directly, without their scenes. The recovery tests store a dead game
 * through GameDataKit, choose it on the start screen and check the stored files and the screen's
 * own lists. The others compute the death reward and follow an object that has to survive a scene
 * change.
 */
#include <gtest/gtest.h>

#include "data/GameDataKit.h"
#include "data/TmpData.h"
#include "engine/SceneManager.h"
#include "tests/datastore/DataStoreTest.h"
#include "ui/UIDieDirector.h"
#include "ui/UIStartDirector.h"

namespace {

using Screens = DataStoreTest;

TEST_F(Screens, RecoveringADeadGameFileRestoresFullVitalsAndLife) {
    auto* store = LoadedStore();
    // Index 4 directs the player record to game 4. It is set to 1 again before the recovery, which
    // therefore has to switch to the chosen game itself.
    store->mGameSystem.set_currentindex(4);
    ProtoData::TPlayer player;
    player.set_health(0);
    player.set_hunger(12);
    // Marks the stored record: after the recovery the vitals are 100 but x is still 33, so the
    // record was changed and not replaced by a new one.
    player.mutable_pos()->set_x(33);
    GameDataKit::UpdatePlayer(player);
    auto dead = std::make_shared<ProtoData::GameFile>();
    dead->set_index_(4);
    dead->set_actived(true);
    dead->set_dead(true);
    GameDataKit::UpdateAllGameFileDictionary({{4, dead}});
    store->mGameSystem.set_currentindex(1);

    auto* start = engine::GameObject::Create("Start")->AddComponent<UIStartDirector>();
    start->index_recoverData = 4;
    start->RecoverFile();

    EXPECT_EQ(store->mGameSystem.currentindex(), 4);
    auto back = GameDataKit::GetPlayer();
    ASSERT_TRUE(back);
    for (float v : {back->health(), back->hunger(), back->thirst(), back->immunity(), back->manual()})
        EXPECT_FLOAT_EQ(v, 100.0f);
    EXPECT_FLOAT_EQ(back->pos().x(), 33.0f);
    EXPECT_FALSE(GameDataKit::GetGameFileDic().at(4)->dead());
    EXPECT_EQ(start->activeFileDic.count(4), 1u);
    EXPECT_TRUE(start->deadFileDic.empty());
}

// The recovery still switches to game 4 and clears its death, but no player record may be invented
// for it.
TEST_F(Screens, RecoveringWithoutAStoredPlayerWritesNoMadeUpPlayer) {
    auto* store = LoadedStore();
    auto dead = std::make_shared<ProtoData::GameFile>();
    dead->set_index_(4);
    dead->set_actived(true);
    dead->set_dead(true);
    GameDataKit::UpdateAllGameFileDictionary({{4, dead}});

    auto* start = engine::GameObject::Create("Start")->AddComponent<UIStartDirector>();
    start->index_recoverData = 4;
    start->RecoverFile();

    EXPECT_EQ(store->mGameSystem.currentindex(), 4);
    EXPECT_FALSE(GameDataKit::GetPlayer());
    EXPECT_FALSE(GameDataKit::GetGameFileDic().at(4)->dead());
}

TEST_F(Screens, NoRecoveryWithoutAChosenFile) {
    auto* store = LoadedStore();
    auto* start = engine::GameObject::Create("Start")->AddComponent<UIStartDirector>();
    // No file was chosen, so the call must leave the current index at 0 and write no player under
    // it.
    start->RecoverFile();
    EXPECT_EQ(store->mGameSystem.currentindex(), 0);
    EXPECT_FALSE(engine::Files::Exists(SavePath("/tPlayer_0.dat")));
}

TEST_F(Screens, DeathRewardForDaysKillsAndLetters) {
    struct Case {
        int days, kills, letters, reward;
    };
    auto* die = engine::GameObject::Create("Die")->AddComponent<UIDieDirector>();
    // The cases fit 50 per day after the third, 10 per kill and 20 per letter from two letters on.
    // For 10 days, 25 kills and 3 letters that is 350 + 250 + 60 = 660, while a single letter
    // earns nothing.
    for (Case c : {Case{3, 0, 1, 0}, Case{4, 0, 1, 50}, Case{5, 0, 1, 100}, Case{10, 25, 3, 660},
                   Case{2, 0, 2, 40}, Case{2, 0, 11, 220}}) {
        SCOPED_TRACE(c.days);
        die->survivalDay = c.days;
        die->zombieKilledNum = c.kills;
        die->letterCollectNum = c.letters;
        EXPECT_EQ(die->CalcRewardGold(), c.reward);
    }
}

TEST_F(Screens, StartingPackCarrierOutlivesTheSceneUntilRemoved) {
    engine::SceneManager::RegisterScene("Next", [] {});
    auto* carrier = engine::GameObject::Create("TmpData")->AddComponent<TmpData>();
    Step();
    engine::SceneManager::LoadScene("Next");
    Step();
    ASSERT_EQ(TmpData::mInstance, carrier);
    // Removal is delayed: the carrier is still there after 0.9 seconds and gone after 1.1, when
    // the instance pointer has to be null again.
    carrier->Destroy();
    StepSeconds(0.9f);
    EXPECT_EQ(TmpData::mInstance, carrier);
    StepSeconds(0.2f);
    EXPECT_EQ(TmpData::mInstance, nullptr);
}

}  // namespace
