/*
 * Gives the data tests a private folder of table files and a way to start a store that reads them.
 * SetUp writes the default tables; a test may then replace some before it makes a store, because
 * the tables are read while the store loads. Loading takes several engine steps, which LoadedStore
 * runs until the static isExcelLoad flag is set. A test that wants a second load in the same run
 * resets the engine first.
 */
#pragma once
#include <filesystem>
#include <string>

#include "bat/Records.h"
#include "bat/StaticExcel.pb.h"
#include "bat/StaticTables.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

// A read-only data folder of small tables written at test time, and a store over it.
class DataStoreTest : public testsupport::EngineTest {
protected:
    // The base SetUp comes first because tempDir belongs to it. The path is set before any store
    // exists, so no store can look elsewhere for its tables.
    void SetUp() override {
        EngineTest::SetUp();
        assets = tempDir() / "assets";
        std::filesystem::create_directories(assets / "ExcelData");
        engine::Application::SetStreamingAssetsPath(assets.string());
        WriteDefaultTables();
    }

    template <typename Coll>
    void WriteTable(const std::string& name, const Coll& coll) {
        WriteTableBytes(name, Records::Write(coll));
    }
    // Taking raw bytes lets a test write an empty table too. A failed ASSERT returns from this
    // helper only; the calling test goes on, marked as failed.
    void WriteTableBytes(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(engine::Files::WriteAllAtomic((assets / "ExcelData" / (name + ".dat")).string(), bytes));
    }

    // Every table file present; the few rows the tests read.
    void WriteDefaultTables() {
        // The empty files must be written first, or they would wipe the rows added below. Zero
        // bytes are a valid protobuf message, here a table with no rows.
        for (auto name : kStaticTables) WriteTableBytes(std::string(name), "");

        ProtoData::TItemColl items;
        AddItem(items, "200101", "Food");
        AddItem(items, "600101", "Car");
        AddItem(items, "200199", "Food");  // missing from the food table
        WriteTable("TItem", items);

        ProtoData::TFoodColl foods;
        auto* apple = foods.add_unit();
        apple->set_id("200101");
        apple->set_name("Apple");
        apple->set_namechinese("苹果");
        apple->set_intro("A red apple.");
        apple->set_introchinese("一个红苹果。");
        WriteTable("TFood", foods);

        ProtoData::TCarColl cars;
        cars.add_unit()->set_id("600101");
        WriteTable("TCar", cars);

        ProtoData::NPCHandbookOriginColl npcs;
        auto* npc = npcs.add_unit();
        npc->set_npcid("npc01");
        npc->set_name("Old Tom");
        npc->set_namechinese("老汤姆");
        npc->set_intro("A farmer.");
        npc->set_introchinese("一个农夫。");
        WriteTable("NPCHandbookOrigin", npcs);

        ProtoData::TLetterColl letters;
        auto* letter = letters.add_unit();
        letter->set_id("10000");
        letter->set_intro("Dear Anna");
        letter->set_introchinese("亲爱的安娜");
        WriteTable("TLetter", letters);

        ProtoData::LanguageUnitColl texts;
        auto* text = texts.add_unit();
        text->set_id(20100);
        text->set_english("Hungry");
        text->set_chinese("饥饿");
        WriteTable("LanguageUnit", texts);
    }

    static void AddItem(ProtoData::TItemColl& items, const std::string& id, const std::string& type) {
        auto* item = items.add_unit();
        item->set_id(id);
        item->set_type(type);
    }

    UserDataControl* MakeStore() {
        return engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
    }
    // A store whose tables are loaded.
    UserDataControl* LoadedStore() {
        UserDataControl* store = MakeStore();
        // The limit of 40 steps turns a load that never finishes into a failure instead of a hang.
        for (int i = 0; i < 40 && !UserDataControl::isExcelLoad; ++i) Step();
        // ASSERT cannot be used in a function that returns a value, so after a failure the store
        // is still handed back.
        EXPECT_TRUE(UserDataControl::isExcelLoad);
        return store;
    }

    // The parts are simply joined, so name has to bring its own leading slash, as in
    // "/gameSystem.dat".
    std::string SavePath(const std::string& name) const {
        return engine::Application::persistentDataPath() + name;
    }

    // Set in SetUp, so a derived fixture must call that before it writes tables of its own.
    std::filesystem::path assets;
};
