/*
 * Tests what the data layer does when files are unreadable, damaged, left over or cut off in the
 * middle of a write. Each test plants the faulty state on disk, starts a store or calls the file
 * functions, then inspects the disk itself and not only the values in memory. A restart is played
 * by resetting the engine and loading a new store over the same folder, so what one run leaves
 * behind is what the next one finds.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "tests/datastore/DataStoreTest.h"

namespace {

namespace fs = std::filesystem;

class FileFaults : public DataStoreTest {
protected:
    // Reads the file and not the running store, so it shows what a restart would find. A missing
    // or unparsable file also gives 0.
    int StoredCoins() const {
        auto bytes = engine::Files::ReadAll(SavePath("/gameSystem.dat"));
        return Records::Parse<ProtoData::GameSystem>(bytes.value_or(""))
            .value_or(ProtoData::GameSystem{})
            .coin();
    }
    // A file larger than any the game reads whole: it exists, and it cannot be read.
    void PlantUnreadable(const std::string& name) {
        fs::create_directories(engine::Application::persistentDataPath());
        // Touch runs first because resize_file needs an existing file. One byte over the limit is
        // enough for a whole read to be refused.
        fs::resize_file(Touch(SavePath(name)), engine::Files::kMaxReadSize + 1);
    }
    static std::string Touch(const std::string& path) {
        // The temporary stream closes at the end of this statement, so the byte is written before
        // the path is returned.
        std::ofstream(path).put('x');
        return path;
    }
};

TEST_F(FileFaults, AnUnreadableSaveFileIsKeptAndNotWrittenOverThatRun) {
    PlantUnreadable("/bagItem_0.dat");
    LoadedStore();
    EXPECT_TRUE(GameDataKit::GetBagItemList().empty());
    EXPECT_TRUE(engine::Log::Contains("more than"));
    // An empty list was loaded only because the file could not be read; saving it would destroy
    // the real content. The unchanged size below shows that nothing was written.
    EXPECT_FALSE(GameDataKit::UpdateAllBagItemList({}));
    EXPECT_EQ(fs::file_size(SavePath("/bagItem_0.dat")), engine::Files::kMaxReadSize + 1);
    EXPECT_TRUE(GameDataKit::UpdateAllEquipmentItemList({}));  // other files are written as usual
}

TEST_F(FileFaults, AnUnreadableGameSystemKeepsItsCoinsOnDisk) {
    PlantUnreadable("/gameSystem.dat");
    auto* store = LoadedStore();
    EXPECT_EQ(store->GetCoins(), 0);
    // Even a change of 0 leads to a save, which has to be refused here.
    EXPECT_FALSE(store->ReduceConin(0));
    EXPECT_EQ(fs::file_size(SavePath("/gameSystem.dat")), engine::Files::kMaxReadSize + 1);
}

TEST_F(FileFaults, APlantedLinkAtTheTemporaryNameIsNeverWrittenThrough) {
    fs::create_directories(tempDir() / "saves");
    std::string target = (tempDir() / "saves" / "bag.dat").string();
    std::string victim = Touch((tempDir() / "victim").string());
    const std::string temp = target + ".tmp-" + std::to_string(::getpid());
    // The writer runs in this process, so its temporary name with the process id can be foretold.
    // The name and its variants -1 to -50 are all taken by links, 51 in total, and the write must
    // get past them without touching the victim.
    fs::create_symlink(victim, temp);
    for (int i = 1; i <= 50; ++i) fs::create_symlink(victim, temp + "-" + std::to_string(i));
    ASSERT_TRUE(engine::Files::WriteAllAtomic(target, "new"));
    EXPECT_EQ(engine::Files::ReadAll(victim), "x");
    EXPECT_EQ(engine::Files::ReadAll(target), "new");
    // The links are left alone too, neither followed nor replaced.
    EXPECT_TRUE(fs::is_symlink(temp));
}

TEST_F(FileFaults, TemporariesOfAnInterruptedWriteAreRemovedAtStartUp) {
    fs::create_directories(engine::Application::persistentDataPath());
    std::string stale = Touch(SavePath("/gameFile.dat.tmp-999-3"));
    std::string other = Touch(SavePath("/notes.txt"));
    // Creating the store does the cleaning, with no step needed. Only the name with the temporary
    // suffix goes; the unrelated file stays.
    MakeStore();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(other));
}

// A run killed in the middle of the first-run work pays the gift once, whatever point it reached.
TEST_F(FileFaults, AFirstRunCutShortPaysTheGiftOnce) {
    // Cut while the damaged game system is being replaced.
    fs::create_directories(engine::Application::persistentDataPath());
    ASSERT_TRUE(engine::Files::WriteAllAtomic(SavePath("/gameSystem.dat"), std::string("\x08", 1)));
    // The hook makes the write of the game system fail just before the rename, so the new content
    // never takes the place of the old.
    engine::Files::SetFaultBeforeRename(
        [](const std::string& path) { return path.ends_with("gameSystem.dat"); });
    LoadedStore();
    engine::Engine::Instance().Reset();
    LoadedStore();
    EXPECT_EQ(StoredCoins(), 0);
    EXPECT_TRUE(fs::exists(SavePath("/gameSystem.dat.damaged")));

    // Cut after the gift was stored and before the key-value store was cleared on disk.
    engine::Engine::Instance().Reset();
    fs::remove(SavePath("/gameSystem.dat"));
    engine::Prefs::SetInt("coin", 150);
    // The coins must reach the disk before the file is copied, since that copy plays the settings
    // not yet cleared.
    engine::Prefs::Save();
    auto prefsBefore = *engine::Files::ReadAll(engine::Prefs::FilePath());
    LoadedStore();
    // The 150 old coins plus the gift of 400.
    EXPECT_EQ(StoredCoins(), 550);
    engine::Engine::Instance().Reset();
    // Putting the old settings back recreates the cut: the gift is stored, yet the coins are still
    // listed. The next start must keep 550, not pay again, and finish by removing the key.
    ASSERT_TRUE(engine::Files::WriteAllAtomic(engine::Prefs::FilePath(), prefsBefore));
    LoadedStore();
    EXPECT_EQ(StoredCoins(), 550);
    EXPECT_FALSE(engine::Prefs::HasKey("coin"));
}

TEST_F(FileFaults, AKeyValueTextWithANulIsRefusedNotCut) {
    engine::Prefs::SetString("name", "kept");
    // The length 5 is given because a plain literal would end at the NUL and store "ab".
    engine::Prefs::SetString("name", std::string("ab\0cd", 5));
    EXPECT_EQ(engine::Prefs::GetString("name"), "kept");
    EXPECT_TRUE(engine::Log::Contains("NUL"));
}

}  // namespace
