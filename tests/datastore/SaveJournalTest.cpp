/*
 * Checks that a save made of several files takes effect as a whole or not at all, even if the
 * process dies in the middle. The first tests build by hand the folder states a kill can leave,
 * with staged files and a journal, and run SaveJournal::Settle on them. The last test forks a
 * child that saves in a loop, kills it, settles the folder and compares the save number found in
 * every file. The hooks stamp that number, k, into each part of a save, and Numbers reads it back
 * from disk, because the child's memory is gone with it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "bat/Records.h"
#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "data/SaveJournal.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "tests/datastore/DataStoreTest.h"

namespace {

namespace fs = std::filesystem;

class SaveJournalTest : public DataStoreTest {
protected:
    std::string Folder() const { return engine::Application::persistentDataPath(); }
    std::string Path(const std::string& name) const { return Folder() + "/" + name; }
    void Put(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(engine::Files::WriteAllAtomic(Path(name), bytes));
    }
    // The marker keeps a missing file apart from an empty one, which would read as an empty
    // string.
    std::string Read(const std::string& name) const {
        return engine::Files::ReadAll(Path(name)).value_or("<none>");
    }
    // Looks for the suffix anywhere in a name, so any staged leftover counts, whichever file it
    // belongs to. After settling, neither a journal nor a staged file may remain.
    bool AnyStagedOrJournal() const {
        for (const auto& e : fs::directory_iterator(Folder())) {
            const std::string n = e.path().filename().string();
            if (n == SaveJournal::kJournalName || n.find(SaveJournal::kStagedSuffix) != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(SaveJournalTest, StartUpCompletesAWrittenJournalAndUndoesAnUnwrittenOne) {
    fs::create_directories(Folder());
    // Killed after the journal, with one of two files already moved.
    Put("a.dat", "new a");
    Put("b.dat", "old b");
    Put("b.dat.staged", "new b");
    // A journal lists one file name per line and ends with "commit". Here a.dat has no staged copy
    // because its move was already done; settling must accept that and still move b.dat.
    Put(SaveJournal::kJournalName, "a.dat\nb.dat\ncommit\n");
    SaveJournal::Settle(Folder());
    EXPECT_EQ(Read("a.dat"), "new a");
    EXPECT_EQ(Read("b.dat"), "new b");
    EXPECT_FALSE(AnyStagedOrJournal());

    // Killed before the journal: the staged files go, the old ones stay.
    Put("a.dat.staged", "newer a");
    SaveJournal::Settle(Folder());
    EXPECT_EQ(Read("a.dat"), "new a");
    EXPECT_FALSE(AnyStagedOrJournal());

    // A journal naming something outside the folder is not followed.
    Put("c.dat.staged", "c");
    // The journal is complete, so the name alone is the reason to refuse it. The staged file and
    // the journal must be cleared away all the same.
    Put(SaveJournal::kJournalName, "../c.dat\ncommit\n");
    SaveJournal::Settle(Folder());
    EXPECT_FALSE(fs::exists(fs::path(Folder()).parent_path() / "c.dat"));
    EXPECT_FALSE(AnyStagedOrJournal());
}

// Key-value entries are held in memory as well as on disk, so moving the staged file into place is
// not enough. The staged copy says 7 while disk and memory say 2; without reading the file again,
// GetInt would still answer 2.
TEST_F(SaveJournalTest, ACompletedKeyValueFileIsReadAgain) {
    engine::Prefs::SetInt("CurDay_1", 2);
    engine::Prefs::Save();
    engine::Prefs::SetInt("CurDay_1", 7);
    Put(std::string(fs::path(engine::Prefs::FilePath()).filename()) + SaveJournal::kStagedSuffix,
        engine::Prefs::Serialize());
    // Memory goes back to 2 after the staged bytes were taken, so a 7 at the end can come from
    // nowhere but the settled file.
    engine::Prefs::SetInt("CurDay_1", 2);
    Put(SaveJournal::kJournalName, fs::path(engine::Prefs::FilePath()).filename().string() + "\ncommit\n");
    SaveJournal::Settle(Folder());
    EXPECT_EQ(engine::Prefs::GetInt("CurDay_1"), 7);
}

// A save whose every file and key-value entry carries the number of the save.
class SaveKillTest : public DataStoreTest {
protected:
    // Builds a director whose saves write nothing but k. The hooks are static and may hold those
    // of an earlier test, so they are cleared first. The lambdas capture the fixture and read k
    // when called, so changing k is all it takes to number the next save.
    void SetUp() override {
        DataStoreTest::SetUp();
        store = LoadedStore();
        store->UpdateCurFileNumber(1);
        auto& h = GameSaveDirector::hooks;
        h = {};
        h.SaveBagData = [this] {
            auto s = std::make_shared<ProtoData::BagItem>();
            s->set_number(k);
            GameDataKit::UpdateAllBagItemList({s});
        };
        h.SaveEquipmentData = [this] {
            auto e = std::make_shared<ProtoData::EquipmentItem>();
            e->set_durable(k);
            GameDataKit::UpdateAllEquipmentItemList({e});
        };
        // The day text ends up as the survival day of the game's directory entry, which is where
        // Numbers looks for it.
        h.DayText = [this] { return std::to_string(k); };
        h.SceneItemRecords = [this] {
            SaveDic<int, ProtoData::SceneItemDataSave> dic;
            dic[0] = std::make_shared<ProtoData::SceneItemDataSave>();
            dic[0]->set_dur(k);
            return dic;
        };
        h.PlayerRecord = [this] {
            ProtoData::TPlayer p;
            // Health is a float, which holds whole numbers exactly up to 16,777,216, far above the
            // 200,000 at which the last round starts counting.
            p.set_health(static_cast<float>(k));
            return std::optional<ProtoData::TPlayer>(p);
        };
        h.SaveWeather = [this] { engine::Prefs::SetInt("CurDay_1", k); };
        h.SaveLetterFile = [this] {
            SaveDic<std::string, ProtoData::LetterStatus> dic;
            dic["x"] = std::make_shared<ProtoData::LetterStatus>();
            // This record carries the number as text in its id, so Numbers turns it back with
            // stoi.
            dic["x"]->set_id(std::to_string(k));
            GameDataKit::UpdateAllLetterStatus(dic);
        };
        GameSaveDirector::SaveDataPost_install.Add([this] {
            auto r = std::make_shared<ProtoData::SpecialData>();
            r->set_specialid("500602_0001");
            r->set_dur(k);
            // The key is the same in every save, so the new record replaces the previous one and
            // the first unit in the file carries the current k.
            GameSaveDirector::save_SpecialDic[r->specialid()] = r;
        });
        GameSaveDirector::SaveDataPost_npc.Add([this] {
            auto r = std::make_shared<ProtoData::NPC>();
            r->set_npcid("1001");
            r->set_health(k);
            GameSaveDirector::save_NPCDic["1001"] = r;
        });
        director = engine::GameObject::Create("GameSaveDirector")->AddComponent<GameSaveDirector>();
        Step();
    }

    // A missing file gives an empty collection and an unparsable one gives no value. Numbers turns
    // both into 0, which stands out against the other files once a save exists.
    template <typename Coll>
    std::optional<Coll> File(const std::string& name) const {
        auto bytes = engine::Files::ReadAll(SavePath(name));
        if (!bytes) return Coll{};
        return Records::Parse<Coll>(*bytes);
    }

    // The save number each of the nine files holds (0 where none was written yet).
    std::vector<int> Numbers() const {
        std::vector<int> n;
        auto first = [](const auto& coll, auto get) {
            return coll && coll->unit_size() > 0 ? get(coll->unit(0)) : 0;
        };
        n.push_back(
            first(File<ProtoData::BagItemColl>("/bagItem_1.dat"), [](auto& u) { return u.number(); }));
        n.push_back(first(File<ProtoData::EquipmentItemColl>("/equipmentItem_1.dat"),
                          [](auto& u) { return u.durable(); }));
        n.push_back(
            first(File<ProtoData::GameFileColl>("/gameFile.dat"), [](auto& u) { return u.survivalday(); }));
        n.push_back(first(File<ProtoData::SceneItemDataSaveColl>("/sceneItemDataSave_1.dat"),
                          [](auto& u) { return u.dur(); }));
        n.push_back(
            first(File<ProtoData::SpecialDataColl>("/specialData_1.dat"), [](auto& u) { return u.dur(); }));
        n.push_back(first(File<ProtoData::NPCColl>("/npc_1.dat"), [](auto& u) { return u.health(); }));
        n.push_back(first(File<ProtoData::TPlayerColl>("/tPlayer_1.dat"),
                          [](auto& u) { return static_cast<int>(u.health()); }));
        n.push_back(first(File<ProtoData::LetterStatusColl>("/letterStatus_1.dat"),
                          [](auto& u) { return std::stoi(u.id()); }));
        // Matches the text of the key-value file itself, because what reached the disk is being
        // tested, not what Prefs holds in memory.
        const std::string prefs = engine::Files::ReadAll(engine::Prefs::FilePath()).value_or("");
        std::smatch m;
        static const std::regex day("key=\"CurDay_1\" value=\"([0-9]+)\"");
        n.push_back(std::regex_search(prefs, m, day) ? std::stoi(m[1]) : 0);
        return n;
    }

    UserDataControl* store = nullptr;
    GameSaveDirector* director = nullptr;
    // Number of the save being made; every hook reads it.
    int k = 0;
};

// A child saves without pause and is killed at a random moment; whatever start-up finds and
// settles afterwards is one save, the one before the kill or the one it cut short, never parts
// of two.
TEST_F(SaveKillTest, AKillAtAnyPointLeavesOneWholeSave) {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    // One complete save first: it gives every file the number 1 to fall back on, and its duration
    // sets the scale for the kill delays.
    k = 1;
    ASSERT_TRUE(director->SaveDataAfterSeconds());
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0);
    std::mt19937 rng(12345);
    // The range spans about three saves, so kills fall into different stages. If one save takes
    // 1000 microseconds, delays run from 0 to 3200. The seed fixes the generator, but where a kill
    // lands still depends on timing.
    std::uniform_int_distribution<long> delay(0, 3 * oneSave.count() + 200);

    int advanced = 0;
    for (int round = 0; round < 200; ++round) {
        const int before = Numbers().front();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the parent's checks.
            // Round 0 counts from 1000 and round 1 from 2000, which keeps a new save's number
            // different from the one found before the round.
            for (k = (round + 1) * 1000;; ++k) director->SaveDataAfterSeconds();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Settling has to wait until the child is really gone; a child still writing could change
        // the folder under it.
        waitpid(child, &status, 0);

        SaveJournal::Settle(engine::Application::persistentDataPath());
        const auto numbers = Numbers();
        // Comparing every file with the first is enough to expose a mix of two saves, whichever
        // files were moved before the kill.
        for (size_t f = 1; f < numbers.size(); ++f)
            ASSERT_EQ(numbers[f], numbers[0]) << "round " << round << ", file " << f;
        if (numbers[0] != before) ++advanced;
    }
    // The kills landed both before and after commits.
    EXPECT_GT(advanced, 10);
    // At least one round must have kept the old save, and the line above wants more than ten that
    // moved on; otherwise one side of the commit was hardly tried.
    EXPECT_LT(advanced, 200);
}

}  // namespace
