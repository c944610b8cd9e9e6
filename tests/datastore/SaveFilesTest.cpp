/*
 * Saves game data through GameDataKit and the store, then checks both what reads back and what
 * lies on disk. The fixture makes game 5 the current one, so the per-game files it writes end in
 * "_5.dat", and SaveWholeGameFile fills them with records the tests recognise. From that state the
 * tests replace, delete, damage or block files and look at the rest. Disk contents are read with
 * engine::Files and Records instead of the store, because several rules here are about memory and
 * disk differing, as with coins that are added but not yet stored.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "tests/datastore/DataStoreTest.h"
#include "ui/UIInfoDirector.h"

namespace {

class SaveFiles : public DataStoreTest {
protected:
    // The base set-up has to run first, since LoadedStore works on what it prepares. The index is
    // set in memory without a write; it decides which file names the later updates use and must
    // agree with the "_5" names in kGameFileFiles.
    void SetUp() override {
        DataStoreTest::SetUp();
        store = LoadedStore();
        store->mGameSystem.set_currentindex(5);
    }

    // The number is fixed at 1, so tests tell stacks apart by id and shortcut.
    static std::shared_ptr<ProtoData::BagItem> Stack(const std::string& id, int shortCut) {
        auto item = std::make_shared<ProtoData::BagItem>();
        item->set_id(id);
        item->set_shortcut(shortCut);
        item->set_number(1);
        return item;
    }
    // The setter is chosen at compile time because these record types name their id field
    // differently. A type not listed here would come back with no id set. Letters are also made
    // active, so that the round trip has a value to check besides the key.
    template <typename T>
    static std::shared_ptr<T> WithId(const std::string& id) {
        auto r = std::make_shared<T>();
        if constexpr (std::is_same_v<T, ProtoData::SpecialData>) r->set_specialid(id);
        if constexpr (std::is_same_v<T, ProtoData::NPC>) r->set_npcid(id);
        if constexpr (std::is_same_v<T, ProtoData::LetterStatus>) {
            r->set_id(id);
            r->set_active(true);
        }
        return r;
    }
    // The per-game records go to whichever game is current, while the directory entry at the end
    // is fixed at 5. Call it while the current index is 5, as SetUp leaves it, or files and entry
    // belong to different games.
    void SaveWholeGameFile() {
        GameDataKit::UpdateAllBagItemList({Stack("500605", 0), Stack("200101", 6)});
        auto equip = std::make_shared<ProtoData::EquipmentItem>();
        equip->set_index_(7);
        equip->set_name("Axe");
        GameDataKit::UpdateAllEquipmentItemList({equip});
        SaveDic<int, ProtoData::SceneItemDataSave> items;
        // The keys are deliberately in descending order. Reading back gives id 40 at position 0
        // and id 7 at position 1, so a container that sorted by key would swap them and fail the
        // test.
        for (int key : {40, 7}) {
            auto item = std::make_shared<ProtoData::SceneItemDataSave>();
            item->set_id(key);
            // Touching the sub-message creates it although no coordinate is set; that is what
            // has_pos() reports after the round trip.
            item->mutable_pos();
            items.emplace(key, item);
        }
        GameDataKit::UpdateAllSceneItem(items);
        GameDataKit::UpdateAllSpecialItem({{"500201_0042", WithId<ProtoData::SpecialData>("500201_0042")}});
        GameDataKit::UpdateAllNPC({{"npc01", WithId<ProtoData::NPC>("npc01")}});
        GameDataKit::UpdateAllLetterStatus({{"10000", WithId<ProtoData::LetterStatus>("10000")}});
        ProtoData::TPlayer player;
        player.set_health(55.5f);
        player.mutable_rot()->set_y(90);
        GameDataKit::UpdatePlayer(player);
        // The entry lives in the directory file that all games share, which is why that file is
        // missing from the per-game list below.
        auto entry = std::make_shared<ProtoData::GameFile>();
        entry->set_index_(5);
        entry->set_actived(true);
        GameDataKit::UpdateAllGameFileDictionary({{5, entry}});
    }

    // These are the files that belong to game 5 alone. gameFile.dat and gameSystem.dat serve every
    // game and must outlive a deletion, so they do not belong in this list.
    const std::vector<std::string> kGameFileFiles = {
        "/bagItem_5.dat",     "/equipmentItem_5.dat", "/sceneItemDataSave_5.dat",
        "/specialData_5.dat", "/npc_5.dat",           "/letterStatus_5.dat",
        "/tPlayer_5.dat"};
    // Takes the count from the file, not from the store, so a test can tell a coin change in
    // memory from one that was written. A missing or unparsable file falls back to a default
    // record instead of failing here.
    int StoredCoinsNow() const {
        auto bytes = engine::Files::ReadAll(SavePath("/gameSystem.dat"));
        return Records::Parse<ProtoData::GameSystem>(bytes.value_or(""))
            .value_or(ProtoData::GameSystem{})
            .coin();
    }

    // Comes from LoadedStore in SetUp; the fixture does not delete it.
    UserDataControl* store = nullptr;
};

TEST_F(SaveFiles, EveryFileOfAGameFileReadsBackWhatWasWritten) {
    SaveWholeGameFile();

    auto bag = GameDataKit::GetBagItemList();
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0]->shortcut(), 0);
    EXPECT_EQ(bag[1]->shortcut(), 6);
    EXPECT_EQ(bag[1]->id(), "200101");
    EXPECT_EQ(GameDataKit::GetEquipmentItemList().at(0)->name(), "Axe");

    auto items = GameDataKit::GetSceneItemDictionary();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at(0)->id(), 40);  // keyed by position, whatever keys were written
    EXPECT_EQ(items.at(1)->id(), 7);
    EXPECT_TRUE(items.at(0)->has_pos());

    // Special items, NPCs and letters were written as dictionaries and come back keyed by their
    // own ids, unlike the scene items above, which come back keyed by position.
    EXPECT_EQ(GameDataKit::GetAllSpecialDataDictionary().count("500201_0042"), 1u);
    EXPECT_EQ(GameDataKit::GetAllNPCDictionary().count("npc01"), 1u);
    EXPECT_TRUE(GameDataKit::GetAllLetterStatusDictionary().at("10000")->active());
    auto player = GameDataKit::GetPlayer();
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(player->health(), 55.5f);
    EXPECT_FLOAT_EQ(player->rot().y(), 90.0f);
    EXPECT_TRUE(GameDataKit::GetGameFileDic().at(5)->actived());
    EXPECT_FALSE(GameDataKit::CheckIfNewGame());
}

// Ten stacks, ids 200110 to 200119, are followed by two. A write that appended would read back
// twelve, and one that left the old tail in place would also give more than two.
TEST_F(SaveFiles, AWriteReplacesTheWholeFile) {
    SaveList<ProtoData::BagItem> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(Stack("2001" + std::to_string(10 + i), 6));
    GameDataKit::UpdateAllBagItemList(ten);
    GameDataKit::UpdateAllBagItemList({Stack("500605", 6), Stack("200101", 6)});
    EXPECT_EQ(GameDataKit::GetBagItemList().size(), 2u);
}

TEST_F(SaveFiles, MissingFilesReadEmptyAndAreCreatedEmpty) {
    EXPECT_FALSE(GameDataKit::GetPlayer());
    // Reading the player has just created this file. ReadAll gives an optional, and a missing file
    // would not compare equal to an empty string, so this proves the file exists with no bytes in
    // it.
    EXPECT_EQ(engine::Files::ReadAll(SavePath("/tPlayer_5.dat")), std::string());
    EXPECT_TRUE(GameDataKit::GetBagItemList().empty());
    EXPECT_TRUE(GameDataKit::GetGameFileDic().empty());
    EXPECT_TRUE(GameDataKit::CheckIfNewGame());
}

// The player is stored as a collection although one record is wanted. With healths 10 and 20 in
// the file, the first wins and the second is ignored.
TEST_F(SaveFiles, PlayerFileReadsItsFirstRecord) {
    ProtoData::TPlayerColl coll;
    coll.add_unit()->set_health(10);
    coll.add_unit()->set_health(20);
    ASSERT_TRUE(engine::Files::WriteAllAtomic(SavePath("/tPlayer_5.dat"), Records::Write(coll)));
    EXPECT_FLOAT_EQ(GameDataKit::GetPlayer()->health(), 10.0f);
}

TEST_F(SaveFiles, DeletingAGameFileRemovesItsFilesAndEntryOnly) {
    SaveWholeGameFile();
    // The kill count is not part of any per-game file, so it must still be 1 after the deletion.
    GameDataKit::SetZombieKill_Number_AddOne();
    auto other = std::make_shared<ProtoData::GameFile>();
    other->set_index_(2);
    // An update replaces the whole directory, so the stored entries are read first and game 2 is
    // added to them; writing game 2 alone would drop entry 5 before the deletion is tested.
    auto dir = GameDataKit::GetGameFileDic();
    dir.emplace(2, other);
    GameDataKit::UpdateAllGameFileDictionary(dir);
    // Switching the index sends the next bag update to bagItem_2.dat. The deletion then runs while
    // another game is current and has to go by its argument, not by the current index.
    store->mGameSystem.set_currentindex(2);
    GameDataKit::UpdateAllBagItemList({Stack("500605", 6)});

    GameDataKit::DeleteGameFileByIndex(5);

    for (const auto& name : kGameFileFiles) EXPECT_FALSE(engine::Files::Exists(SavePath(name))) << name;
    auto after = GameDataKit::GetGameFileDic();
    EXPECT_EQ(after.count(5), 0u);
    EXPECT_EQ(after.count(2), 1u);
    // The deletion moves the current index from 2 to the deleted game's 5; callers that go on with
    // another game have to set it again.
    EXPECT_EQ(store->mGameSystem.currentindex(), 5);
    EXPECT_EQ(GameDataKit::GetZombieKill_Number(), 1);
    EXPECT_TRUE(engine::Files::Exists(SavePath("/bagItem_2.dat")));
}

// The directory has no entry 3 and no entries at all. The file is there but empty afterwards,
// since a missing one would give an empty optional, not an empty string.
TEST_F(SaveFiles, DeletingFromAnEmptyDirectoryWritesNothing) {
    store->DeleteGameFileByIndex(3);
    EXPECT_EQ(engine::Files::ReadAll(SavePath("/gameFile.dat")), std::string());
}

TEST_F(SaveFiles, ADamagedFileIsMovedAsideAndReadAsEmpty) {
    SaveWholeGameFile();
    // The first byte opens a length-delimited field and the second announces 9 bytes, but the 7 of
    // "garbage" are all that follow, so the record is cut short and cannot parse. The explicit
    // length 9 counts the whole string, two bytes plus seven.
    const std::string damaged("\x0a\x09garbage", 9);
    ASSERT_TRUE(engine::Files::WriteAllAtomic(SavePath("/bagItem_5.dat"), damaged));

    // This read is what detects the damage and moves the file, so it has to come before the checks
    // on the ".damaged" copy and the log.
    EXPECT_TRUE(GameDataKit::GetBagItemList().empty());
    EXPECT_EQ(engine::Files::ReadAll(SavePath("/bagItem_5.dat.damaged")), damaged);
    EXPECT_TRUE(engine::Log::Contains("bagItem_5.dat does not parse"));
    // Damage stays confined to its own file: the equipment saved alongside is still read.
    EXPECT_EQ(GameDataKit::GetEquipmentItemList().size(), 1u);

    // A later save writes a fresh file and keeps the damaged one.
    GameDataKit::UpdateAllBagItemList({Stack("500605", 6)});
    EXPECT_EQ(GameDataKit::GetBagItemList().size(), 1u);
    EXPECT_TRUE(engine::Files::Exists(SavePath("/bagItem_5.dat.damaged")));
}

TEST_F(SaveFiles, IllFormedTextIsCleanedAndEveryRecordKept) {
    ProtoData::BagItemColl coll;
    coll.add_unit()->set_id("200101");
    auto* bad = coll.add_unit();
    bad->set_id("500605");
    bad->set_name("Torch QQ");
    bad->set_number(3);
    coll.add_unit()->set_id("300801");
    // The ill-formed bytes are patched in after serialising. Two bytes replace two, so the length
    // prefixes around the name stay right and the text itself is the one thing wrong.
    std::string bytes = coll.SerializeAsString();
    bytes.replace(bytes.find("QQ"), 2, "\xFF\xC0");
    // Makes sure the plain parse does refuse these bytes; otherwise the checks below would pass
    // without the cleaning path having run.
    ASSERT_FALSE(Records::Parse<ProtoData::BagItemColl>(bytes));
    ASSERT_TRUE(engine::Files::WriteAllAtomic(SavePath("/bagItem_5.dat"), bytes));

    auto bag = GameDataKit::GetBagItemList();
    ASSERT_EQ(bag.size(), 3u);
    // Each bad byte becomes its own replacement character, so two bytes give two. The number of
    // the same record and the record after it must survive.
    EXPECT_EQ(bag[1]->name(), "Torch \uFFFD\uFFFD");
    EXPECT_EQ(bag[1]->number(), 3);
    EXPECT_EQ(bag[2]->id(), "300801");
    EXPECT_TRUE(engine::Log::Contains("read cleaned"));
    // Cleaned text does not count as damage, so no copy is set aside.
    EXPECT_FALSE(std::filesystem::exists(SavePath("/bagItem_5.dat.damaged")));
}

TEST_F(SaveFiles, ADamagedGameSystemIsKeptAsideAndIsNoFirstRun) {
    // The fixture's store was loaded before the damage was done. After the reset, LoadedStore
    // loads again and meets the broken file.
    engine::Engine::Instance().Reset();
    // A single byte that opens a numeric field with no value after it, so the parse fails at the
    // end of input.
    ASSERT_TRUE(engine::Files::WriteAllAtomic(SavePath("/gameSystem.dat"), std::string("\x08", 1)));
    engine::Prefs::SetInt("tipCount", 1);

    auto* second = LoadedStore();
    EXPECT_EQ(second->GetCoins(), 0);
    EXPECT_TRUE(engine::Files::Exists(SavePath("/gameSystem.dat.damaged")));
    // Surviving with the value set above shows that the load did not treat the unreadable file as
    // a first run.
    EXPECT_EQ(engine::Prefs::GetInt("tipCount"), 1);
}

TEST_F(SaveFiles, CoinsAreSpentOnlyWhenThereAreEnoughAndAddedInMemory) {
    auto* label = engine::GameObject::Create("Coin")->AddComponent<engine::Text>();
    auto* counter = engine::GameObject::Create("Info")->AddComponent<UIInfoDirector>();
    counter->mTCoin = label;
    // One frame lets the counter put the starting 400 into its label.
    Step();
    EXPECT_EQ(label->text, "400");

    GameDataKit::AddCoin(50);
    EXPECT_EQ(label->text, "450");
    // Adding changes memory and label but writes nothing: 450 is shown while the file still says
    // 400. The next successful spend carries the added coins to disk as well, 450 - 30 = 420.
    EXPECT_EQ(StoredCoinsNow(), 400);

    EXPECT_FALSE(GameDataKit::ReduceCoin(451));
    EXPECT_FALSE(GameDataKit::JuageCoin(451));
    EXPECT_EQ(GameDataKit::GetCoin(), 450);
    EXPECT_EQ(StoredCoinsNow(), 400);

    EXPECT_TRUE(GameDataKit::ReduceCoin(30));
    EXPECT_EQ(StoredCoinsNow(), 420);
    EXPECT_EQ(label->text, "420");

    // Having exactly the price is enough, so 420 buys something for 420 and leaves 0.
    EXPECT_TRUE(GameDataKit::JuageCoin(420));
    EXPECT_TRUE(GameDataKit::ReduceCoin(420));
    EXPECT_EQ(GameDataKit::GetCoin(), 0);
    EXPECT_EQ(StoredCoinsNow(), 0);
}

// Every write path reports a write that did not reach the disk, and the old file stays whole.
TEST_F(SaveFiles, AFailedWriteReachesTheCallerAndKeepsTheOldFile) {
    SaveWholeGameFile();
    std::vector<std::string> before;
    // The old bytes have to be taken before the fault is installed and the writers run, as they
    // are the reference for the comparison at the end.
    for (const auto& f : kGameFileFiles) before.push_back(*engine::Files::ReadAll(SavePath(f)));
    // Answering true for every path makes each atomic write fail after its temporary data is
    // written but before it replaces the old file.
    engine::Files::SetFaultBeforeRename([](const std::string&) { return true; });

    // Every writer is wrapped as a call returning bool, with a name for the failure message. A new
    // write path should be added here. The deletion is in the list too, so the byte comparison
    // afterwards also shows that a failed deletion removes none of the game's files.
    const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
        {"bag", [&] { return GameDataKit::UpdateAllBagItemList({Stack("200101", 6)}); }},
        {"equipment", [&] { return GameDataKit::UpdateAllEquipmentItemList({}); }},
        {"scene items", [&] { return GameDataKit::UpdateAllSceneItem({}); }},
        {"special", [&] { return GameDataKit::UpdateAllSpecialItem({}); }},
        {"npc", [&] { return GameDataKit::UpdateAllNPC({}); }},
        {"letters", [&] { return GameDataKit::UpdateAllLetterStatus({}); }},
        {"player", [&] { return GameDataKit::UpdatePlayer({}); }},
        {"game files", [&] { return GameDataKit::UpdateAllGameFileDictionary({}); }},
        {"game system", [&] { return store->UpdateGameSystem(); }},
        {"current file", [&] { return store->UpdateCurFileNumber(5); }},
        {"delete entry", [&] { return store->DeleteGameFileByIndex(5); }},
    };
    for (const auto& [name, write] : writes) EXPECT_FALSE(write()) << name;
    for (size_t i = 0; i < kGameFileFiles.size(); ++i)
        EXPECT_EQ(engine::Files::ReadAll(SavePath(kGameFileFiles[i])), before[i]) << kGameFileFiles[i];
    EXPECT_TRUE(GameDataKit::GetGameFileDic().count(5));
}

TEST_F(SaveFiles, SpendingWhoseWriteFailsPutsTheCoinsBack) {
    auto* label = engine::GameObject::Create("Coin")->AddComponent<engine::Text>();
    engine::GameObject::Create("Info")->AddComponent<UIInfoDirector>()->mTCoin = label;
    Step();
    // The fault hits just the file that holds the coins. The spend of 100 must then be undone in
    // memory, so store, file and label all agree on 400 again.
    engine::Files::SetFaultBeforeRename(
        [](const std::string& path) { return path.ends_with("gameSystem.dat"); });
    EXPECT_FALSE(GameDataKit::ReduceCoin(100));
    EXPECT_EQ(GameDataKit::GetCoin(), 400);
    EXPECT_EQ(StoredCoinsNow(), 400);
    EXPECT_EQ(label->text, "400");
    EXPECT_TRUE(engine::Log::Contains("put back"));
}

// The number is kept in two places through two calls: the store's method writes gameSystem.dat at
// once, while the static one sets a key-value entry.
TEST_F(SaveFiles, CurrentGameFileIsWrittenAtOnce) {
    store->UpdateCurFileNumber(3);
    auto stored = Records::Parse<ProtoData::GameSystem>(*engine::Files::ReadAll(SavePath("/gameSystem.dat")));
    EXPECT_EQ(stored->currentindex(), 3);
    UserDataControl::SetCurFileNumber(3);
    EXPECT_EQ(engine::Prefs::GetInt("CurFileNumber"), 3);
}

}  // namespace
