/*
 * Builds a snapshot of the running game and compares it with save files written by the test. Store
 * puts raw bytes into the save folder, SnapshotBuilder::Build gathers them together with the live
 * scene, and FolderFiles shows whether the folder changed. The save index in gameSystem.dat ties
 * the files together: index 3 goes with the names ending in _3. A second test looks at the JSON
 * form with neither files nor scene objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "bat/Records.h"
#include "bat/Save.pb.h"
#include "data/UserDataControl.h"
#include "debug/SnapshotBuilder.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

class SnapshotBuilderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The path is asked for after the base SetUp, and the folder is created here because Store
        // writes into it before any game code has run.
        folder = engine::Application::persistentDataPath();
        std::filesystem::create_directories(folder);
    }

    // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
    // failure recorded.
    void Store(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(engine::Files::WriteAllAtomic(folder + "/" + name, bytes));
    }

    // A set compares the names without regard to the order in which the directory lists them.
    std::set<std::string> FolderFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string folder;
};

// Makes a stack of one item; shortCut decides whether and where it shows in the shortcut bar.
ProtoData::BagItem Stack(const char* id, int index, int shortCut) {
    ProtoData::BagItem item;
    item.set_id(id);
    item.set_index_(index);
    item.set_shortcut(shortCut);
    item.set_number(1);
    return item;
}

// The store's own reads would create the missing equipment file and move the damaged NPC file
// aside; a snapshot leaves both as they are.
TEST_F(SnapshotBuilderTest, ReadsTheStoredStacksAndLeavesTheSaveFolderAsItIs) {
    ProtoData::GameSystem system;
    system.set_currentindex(3);
    system.set_coin(250);
    Store("gameSystem.dat", Records::Write(system));
    ProtoData::BagItemColl bag;
    *bag.add_unit() = Stack("200101", 0, 6);
    *bag.add_unit() = Stack("300201", 1, 2);
    *bag.add_unit() = Stack("100101", 2, 0);
    Store("bagItem_3.dat", Records::Write(bag));
    Store("npc_3.dat", "\xff\xff\xff");

    engine().BeginBuild();
    engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
    auto* player = engine::GameObject::Create("FPS Character");
    player->tag = "Player";
    player->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    engine().EndBuild();
    // Taken right before Build, so a difference afterwards can come only from the snapshot.
    const auto before = FolderFiles();

    auto snap = SnapshotBuilder::Build();

    EXPECT_EQ(FolderFiles(), before);
    EXPECT_EQ(snap.coins(), 250);
    EXPECT_EQ(snap.game_file_index(), 3);
    ASSERT_EQ(snap.bag_size(), 3);
    // The bar is ordered by shortcut number, not by bag order: 0 is "100101" and 2 is "300201".
    // The stack with 6 is in the bag but not on the bar.
    ASSERT_EQ(snap.shortcut_bar_size(), 2);
    EXPECT_EQ(snap.shortcut_bar(0).id(), "100101");
    EXPECT_EQ(snap.shortcut_bar(1).id(), "300201");
    EXPECT_EQ(snap.equipment_size(), 0);
    // The files come sorted by name, with the unreadable NPC file listed at its three bytes and no
    // equipment file added.
    ASSERT_EQ(snap.save_files_size(), 3);
    EXPECT_EQ(snap.save_files(0).name(), "bagItem_3.dat");
    EXPECT_EQ(snap.save_files(2).name(), "npc_3.dat");
    EXPECT_EQ(snap.save_files(2).size(), 3);
    EXPECT_FLOAT_EQ(snap.player().position().z(), 3.0f);
    // The scene has no HUD, so that part is left unset instead of filled with defaults.
    EXPECT_FALSE(snap.has_hud());
}

TEST_F(SnapshotBuilderTest, WritesEveryPlainFieldInItsJson) {
    auto json = SnapshotBuilder::ToJson(SnapshotBuilder::Build());
    // Plain fields are written even at zero or false, while a part that is not set, such as the
    // player, is left out altogether.
    EXPECT_NE(json.find("\"coins\": 0"), std::string::npos) << json;
    EXPECT_NE(json.find("\"tablesLoaded\": false"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"player\""), std::string::npos) << json;
}

}  // namespace
