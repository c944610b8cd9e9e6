/*
 * Tests the static GameDataKit functions that the game calls in place of the store. SetUp loads a
 * store, and the tests then change data on one side and read it on the other, through the kit, the
 * store's fields or the key-value settings. They cover shared table rows, counters and their
 * limits, the numbering of game files, and the parsing of locker text. Tests that need other
 * tables or a first run reset the engine and load a second store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "data/GameDataKit.h"
#include "engine/Prefs.h"
#include "tests/datastore/DataStoreTest.h"

namespace {

class Facade : public DataStoreTest {
protected:
    void SetUp() override {
        DataStoreTest::SetUp();
        store = LoadedStore();
    }
    // The id is fixed, so a second call replaces the text of the same locker.
    void StoreLocker(const std::string& text) {
        auto locker = std::make_shared<ProtoData::SpecialData>();
        locker->set_specialid("500301_0007");
        locker->set_data(text);
        GameDataKit::UpdateAllSpecialItem({{"500301_0007", locker}});
    }
    UserDataControl* store = nullptr;
};

TEST_F(Facade, TableWrappersHandOutTheStoresOwnCollections) {
    // Comparing addresses proves that no copy is made: a change to the store's collection shows
    // through the kit at once.
    EXPECT_EQ(&GameDataKit::GetAllItemDictionary(), &store->allItemDic);
    EXPECT_EQ(&GameDataKit::GetFoodList(), &store->foodLists);
    EXPECT_EQ(GameDataKit::GetFoodDictionary().at("200101"), store->foodLists[0]);
}

TEST_F(Facade, TheNpcScreenSetsTheStatusOnTheSharedRow) {
    // SetUp has already loaded this table empty, so the engine is reset and the store loaded again
    // once the new file is in place. The old store pointer must not be used after this.
    engine::Engine::Instance().Reset();
    ProtoData::NPCHandbookTargetColl targets;
    targets.add_unit()->set_id("500501");
    WriteTable("NPCHandbookTarget", targets);
    store = LoadedStore();
    const auto& row = GameDataKit::GetNPCHandbookTargetList().at(0);
    EXPECT_FALSE(row->status());
    EXPECT_TRUE(GameDataKit::SetNPCHandbookTargetStatus("500501", true));
    EXPECT_TRUE(row->status());
    // The list and the dictionary point to the same row, so one call changes what both show.
    EXPECT_TRUE(GameDataKit::GetNPCHandbookTargetDictionary().at("500501")->status());
    EXPECT_FALSE(GameDataKit::SetNPCHandbookTargetStatus("999999", true));
}

TEST_F(Facade, CountersStartAtTheirDefaultsAndCount) {
    EXPECT_EQ(GameDataKit::GetAllGamefileIndex(), 0);
    GameDataKit::SetAllGamefileIndex();
    EXPECT_EQ(GameDataKit::GetAllGamefileIndex(), 1);

    EXPECT_EQ(GameDataKit::GetAddGamefileCouut_Purchase(), 0);
    GameDataKit::SetAddGamefileCouut_Purchase();
    GameDataKit::SetAddGamefileCouut_Purchase();
    EXPECT_EQ(GameDataKit::GetAddGamefileCouut_Purchase(), 2);

    EXPECT_TRUE(GameDataKit::GetCombinationLockStaus_IsLock());
    GameDataKit::SetCombinationLockStaus_Unlock();
    EXPECT_FALSE(GameDataKit::GetCombinationLockStaus_IsLock());
    // The lock state is read from this key each time, and 1 means locked, so writing the key
    // directly closes the lock again.
    engine::Prefs::SetInt("CombinationLock", 1);
    EXPECT_TRUE(GameDataKit::GetCombinationLockStaus_IsLock());
}

// A lost key-value store (a damaged file starts it empty) must not hand out the index of a stored
// game file: the new game would continue it and its saves would write over it.
TEST_F(Facade, ANewIndexPassesEveryStoredGameFileWhenTheCounterIsLost) {
    SaveDic<int, ProtoData::GameFile> directory;
    // The gap at 2 shows that the highest index counts and not the number of files: with no
    // counter stored, the index reads 3 and not 2.
    for (int index : {1, 3}) {
        directory[index] = std::make_shared<ProtoData::GameFile>();
        directory[index]->set_index_(index);
    }
    ASSERT_TRUE(GameDataKit::UpdateAllGameFileDictionary(directory));
    EXPECT_EQ(GameDataKit::GetAllGamefileIndex(), 3);
    GameDataKit::SetAllGamefileIndex();
    // One step on from 3, the value written is 4, so the lost counter is whole again and index 3
    // is not given out twice.
    EXPECT_EQ(engine::Prefs::GetInt("AllGamefileIndex"), 4) << "the counter catches up at the first save";
    engine::Prefs::SetInt("AllGamefileIndex", 7);
    // With 7 in the settings and 3 in the directory, the larger one wins.
    EXPECT_EQ(GameDataKit::GetAllGamefileIndex(), 7) << "indices of deleted game files stay passed";
}

// Stored values are outside input: a sum on them stops at the int range instead of wrapping.
TEST_F(Facade, SumsOnStoredValuesStopAtTheIntRange) {
    // Each case plants a value next to the limit, runs one operation and reads the result back
    // through the kit. The lambdas for coins capture the store; the others work on static
    // functions alone.
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::function<void()> count;
        std::function<int()> read;
        int expected;
    };
    // Worked limits: INT_MAX - 5 + 400 stays at INT_MAX, and INT_MIN + 5 - 400 at INT_MIN.
    // Spending INT_MIN from 10 would add 2147483648, a value int cannot hold even before the sum,
    // and gives INT_MAX. ZombieKill_0 is the key used while the current game file index is 0.
    const Case cases[] = {
        {"game file index", [] { engine::Prefs::SetInt("AllGamefileIndex", INT_MAX); },
         [] { GameDataKit::SetAllGamefileIndex(); }, [] { return GameDataKit::GetAllGamefileIndex(); },
         INT_MAX},
        {"bought slots", [] { engine::Prefs::SetInt("AddGamefileCount_purchase", INT_MAX); },
         [] { GameDataKit::SetAddGamefileCouut_Purchase(); },
         [] { return GameDataKit::GetAddGamefileCouut_Purchase(); }, INT_MAX},
        {"zombie kills", [] { engine::Prefs::SetInt("ZombieKill_0", INT_MAX); },
         [] { GameDataKit::SetZombieKill_Number_AddOne(); },
         [] { return GameDataKit::GetZombieKill_Number(); }, INT_MAX},
        {"coins added", [&] { store->SetCoins(INT_MAX - 5); }, [] { GameDataKit::AddCoin(400); },
         [] { return GameDataKit::GetCoin(); }, INT_MAX},
        {"coins lost", [&] { store->SetCoins(INT_MIN + 5); }, [] { GameDataKit::AddCoin(-400); },
         [] { return GameDataKit::GetCoin(); }, INT_MIN},
        {"coins spent below nothing", [&] { store->SetCoins(10); }, [] { GameDataKit::ReduceCoin(INT_MIN); },
         [] { return GameDataKit::GetCoin(); }, INT_MAX},
    };
    for (const auto& c : cases) {
        c.plant();
        c.count();
        EXPECT_EQ(c.read(), c.expected) << c.name;
    }
}

TEST_F(Facade, TheLegacyCoinsOfAFirstRunStopAtTheIntRange) {
    // The fixture has already started one store, so a first run has to be staged: reset, remove
    // the saved game system, plant the old coins. The first-run gift on top of INT_MAX - 100 would
    // pass the limit.
    engine::Engine::Instance().Reset();
    engine::Files::Delete(SavePath("/gameSystem.dat"));
    engine::Prefs::SetInt("coin", INT_MAX - 100);
    EXPECT_EQ(LoadedStore()->GetCoins(), INT_MAX);
}

TEST_F(Facade, ZombieKillsCountPerGameFile) {
    // The current index is part of the key. Two kills go to ZombieKill_1 and one to ZombieKill_2,
    // and the kit reads only the current file's count.
    store->mGameSystem.set_currentindex(1);
    GameDataKit::SetZombieKill_Number_AddOne();
    GameDataKit::SetZombieKill_Number_AddOne();
    store->mGameSystem.set_currentindex(2);
    GameDataKit::SetZombieKill_Number_AddOne();
    EXPECT_EQ(GameDataKit::GetZombieKill_Number(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("ZombieKill_1"), 2);
}

TEST_F(Facade, NewGameUntilItsDirectoryEntryIsWritten) {
    // The counter is 0 here, so the current index becomes 1, which has no entry in the directory.
    // Storing an entry under 1 is all it takes to end the new game.
    store->mGameSystem.set_currentindex(GameDataKit::GetAllGamefileIndex() + 1);
    EXPECT_TRUE(GameDataKit::CheckIfNewGame());
    auto entry = std::make_shared<ProtoData::GameFile>();
    entry->set_index_(1);
    GameDataKit::UpdateAllGameFileDictionary({{1, entry}});
    EXPECT_FALSE(GameDataKit::CheckIfNewGame());
}

TEST_F(Facade, LockerTextBecomesStacksInItsOrder) {
    // Semicolons end the stacks and commas part the nine fields: index, id, name, type, number,
    // durability, one field not checked here, freshness and weight. Index 3 comes before index 0,
    // so the result follows the text and is not sorted.
    StoreLocker("3,200101,Apple,Food,2,100,0,80,0.5;0,500605,Axe,Tool,1,40,0,999,1.25;");
    auto items = GameDataKit::GetLockerBySpecialID("500301_0007");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->index_(), 3);
    EXPECT_EQ(items[0]->id(), "200101");
    EXPECT_EQ(items[0]->name(), "Apple");
    EXPECT_EQ(items[0]->type(), "Food");
    EXPECT_EQ(items[0]->number(), 2);
    EXPECT_EQ(items[0]->durable(), 100);
    EXPECT_EQ(items[0]->fresh(), 80);
    EXPECT_FLOAT_EQ(items[0]->weight(), 0.5f);
    EXPECT_EQ(items[1]->name(), "Axe");
    EXPECT_FLOAT_EQ(items[1]->weight(), 1.25f);
}

TEST_F(Facade, LockerOdditiesGiveNoStacksRatherThanACrash) {
    struct Case {
        const char* text;
        size_t stacks;
    };
    // An empty text gives nothing, and a stack with five fields instead of nine is dropped. An
    // index that is not a number drops its own stack only; the Axe after it is kept, hence 1.
    for (Case c : {Case{"", 0}, Case{"1,200101,Apple,Food,2;", 0},
                   Case{"x,200101,Apple,Food,2,100,0,80,0.5;0,500605,Axe,Tool,1,40,0,999,1;", 1}}) {
        SCOPED_TRACE(c.text);
        StoreLocker(c.text);
        EXPECT_EQ(GameDataKit::GetLockerBySpecialID("500301_0007").size(), c.stacks);
    }
    // An id that was never stored gives an empty list, not an error.
    EXPECT_TRUE(GameDataKit::GetLockerBySpecialID("500301_9999").empty());
}

TEST_F(Facade, DeepCopyIsIndependent) {
    ProtoData::BagItem stack;
    stack.set_id("200101");
    stack.set_number(5);
    auto copy = GameDataKit::DeepCopy(stack);
    // Changing the copy must leave the original at 5; a shared message would show 1.
    copy->set_number(1);
    EXPECT_EQ(stack.number(), 5);
    EXPECT_EQ(copy->id(), "200101");
}

}  // namespace
