/*
 * Runs the player's data store through first runs, later runs and damaged tables, and checks
 * coins, key-value entries, log lines and the loaded records. A test starts a store through the
 * fixture's MakeStore or LoadedStore, then reads the object, the static flags of UserDataControl
 * and the files on disk. Engine::Instance().Reset() plays the end of a run, so the next store has
 * to work from what was stored.
 */
#include <gtest/gtest.h>

#include "content/scenes/StartScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "tests/datastore/DataStoreTest.h"

namespace {

using StoreLoading = DataStoreTest;

// Reads the balance from the file itself, so coins held only in memory do not pass. A missing file
// is recorded as a failure and then counts as a default record instead of stopping the test.
int StoredCoins(const std::string& path) {
    auto bytes = engine::Files::ReadAll(path);
    EXPECT_TRUE(bytes.has_value());
    return Records::Parse<ProtoData::GameSystem>(bytes.value_or("")).value_or(ProtoData::GameSystem{}).coin();
}

TEST_F(StoreLoading, FirstRunGivesTheGiftPlusTheLegacyCoinsAndClearsTheKeyValueStore) {
    struct Case {
        bool legacy;
        int expected;
    };
    // The gift alone is 400; the 150 legacy coins on top of it make 550.
    for (Case c : {Case{false, 400}, Case{true, 550}}) {
        SCOPED_TRACE(c.legacy);
        engine::Engine::Instance().Reset();
        // Without this the second case would find the first case's save and not be a first run.
        engine::Files::Delete(SavePath("/gameSystem.dat"));
        if (c.legacy) engine::Prefs::SetInt("coin", 150);
        engine::Prefs::SetInt("tipCount", 1);

        auto* store = LoadedStore();
        EXPECT_EQ(store->GetCoins(), c.expected);
        EXPECT_EQ(StoredCoins(SavePath("/gameSystem.dat")), c.expected);
        EXPECT_FALSE(engine::Prefs::HasKey("coin"));
        EXPECT_FALSE(engine::Prefs::HasKey("tipCount"));
        EXPECT_TRUE(UserDataControl::IsGameSystemExist);
    }
}

TEST_F(StoreLoading, SecondRunKeepsCoinsAndKeyValueEntries) {
    LoadedStore();
    engine::Engine::Instance().Reset();  // the first run ends
    // Set after the reset, because the first run clears the key-value store; the entry can now be
    // lost only to the second load.
    engine::Prefs::SetInt("tipCount", 2);

    auto* store = LoadedStore();
    EXPECT_EQ(store->GetCoins(), 400);
    EXPECT_EQ(engine::Prefs::GetInt("tipCount"), 2);
}

TEST_F(StoreLoading, FirstRunEndingBeforeTheTablesLoadKeepsTheGift) {
    engine::Prefs::SetInt("coin", 150);
    MakeStore();
    // Three frames are too few for the tables, so the run ends with the load half done.
    Step(3);
    ASSERT_FALSE(UserDataControl::isExcelLoad);
    engine::Engine::Instance().Reset();

    auto* store = LoadedStore();
    // 400 + 150: nothing was lost with the broken-off run, and the gift was not granted a second
    // time.
    EXPECT_EQ(store->GetCoins(), 550);
}

TEST_F(StoreLoading, FetchesOneTableAFrameAndLogsTheStart) {
    MakeStore();
    // The flag turns on in the 17th frame exactly; a table more or less in the load moves this
    // number.
    Step(16);
    EXPECT_FALSE(UserDataControl::isExcelLoad);
    Step(1);
    EXPECT_TRUE(UserDataControl::isExcelLoad);
    EXPECT_TRUE(engine::Log::Contains("init android"));
}

TEST_F(StoreLoading, ReturningToStartKeepsTheFirstStoreAndItsTables) {
    content::RegisterStartScene();
    engine::SceneManager::LoadScene("Start");
    Step();
    // The cap makes a load that never ends fail at the assertion below instead of hanging.
    for (int i = 0; i < 40 && !UserDataControl::isExcelLoad; ++i) Step();
    ASSERT_TRUE(UserDataControl::isExcelLoad);
    UserDataControl* first = UserDataControl::mInstance;
    auto apple = first->allItemDic.at("200101");
    // Drops the first start's "init android", so the check below sees only a second start.
    engine::Log::Clear();

    engine::SceneManager::LoadScene("Start");
    Step(30);
    EXPECT_EQ(UserDataControl::mInstance, first);
    EXPECT_EQ(first->allItemDic.at("200101"), apple);
    EXPECT_FALSE(engine::Log::Contains("init android"));
    int stores = 0;
    for (auto& root : engine::Engine::Instance().roots())
        if (root->GetComponent<UserDataControl>()) ++stores;
    EXPECT_EQ(stores, 1);
}

TEST_F(StoreLoading, ListAndDictionaryShareTheirRecordsInFileOrder) {
    auto* store = LoadedStore();
    ASSERT_EQ(store->allItemLists.size(), 3u);
    EXPECT_EQ(store->allItemLists[1]->id(), "600101");
    EXPECT_EQ(store->allItemDic.at("600101"), store->allItemLists[1]);
    EXPECT_EQ(store->allItemDic.begin()->first, "200101");
    EXPECT_EQ(store->languageDic.at(20100)->english(), "Hungry");
}

TEST_F(StoreLoading, EmptyTableLoadsEmpty) {
    // Zero bytes are a valid message without rows, so this is an empty table and not a broken one.
    WriteTableBytes("TItem", "");
    auto* store = LoadedStore();
    EXPECT_TRUE(store->allItemLists.empty());
    EXPECT_TRUE(store->allItemDic.empty());
    EXPECT_EQ(store->foodLists.size(), 1u);
}

TEST_F(StoreLoading, BrokenTablesStillFinishLoadingAndNameTheTable) {
    // Missing file, bytes that do not parse, a repeated key.
    engine::Files::Delete((assets / "ExcelData" / "TWeapon.dat").string());
    // The length byte promises five bytes but one follows, so parsing fails.
    WriteTableBytes("TDrug", std::string("\x0a\x05\x0a", 3));
    ProtoData::TItemColl items;
    AddItem(items, "200101", "Food");
    AddItem(items, "200101", "Drug");
    WriteTable("TItem", items);

    auto* store = LoadedStore();
    EXPECT_TRUE(store->weaponLists.empty());
    EXPECT_TRUE(store->drugLists.empty());
    // The list keeps both rows with the repeated key, while the dictionary keeps the first,
    // "Food".
    EXPECT_EQ(store->allItemLists.size(), 2u);
    ASSERT_EQ(store->allItemDic.size(), 1u);
    EXPECT_EQ(store->allItemDic.at("200101")->type(), "Food");
    EXPECT_TRUE(engine::Log::Contains("TWeapon"));
    EXPECT_TRUE(engine::Log::Contains("TDrug"));
    EXPECT_TRUE(engine::Log::Contains("TItem repeats the key 200101"));
}

}  // namespace
