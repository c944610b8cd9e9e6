/*
 * Runs whole saves through GameSaveDirector and checks their order, the directory entry they make,
 * the limit on dead games and what a failed write leaves behind. StartDirector replaces the
 * scene's parts with hooks that add a word to steps and hand out the fixture's day and health, so
 * a test changes those fields between saves to change what is saved. Any directory of games has to
 * be written before the director starts. The last test leaves saving aside and draws special item
 * ids until none are left.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "engine/Files.h"
#include "engine/LocalDate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "tests/datastore/DataStoreTest.h"

namespace {

// A play scene's director over the small tables, with the scene's parts stood in for by hooks
// that write down when the save asks them.
class SaveSequenceTest : public DataStoreTest {
protected:
    void SetUp() override {
        DataStoreTest::SetUp();
        store = LoadedStore();
        // A fixed date makes the start date of a new entry predictable: 7 March 2026 is stored as
        // "3.7.2026".
        engine::LocalDate::Set({2026, 3, 7});
    }

    // The current index is set before the director exists, so that it starts on the right game.
    // The frame run at the end lets it start up, and steps is cleared after that, so the list
    // holds just what the save itself asks for.
    GameSaveDirector* StartDirector(int index = 1) {
        store->UpdateCurFileNumber(index);
        GameSaveDirector::Hooks& h = GameSaveDirector::hooks;
        h = {};
        h.SaveBagData = [this] { steps.push_back("bag"); };
        h.SaveEquipmentData = [this] { steps.push_back("equipment"); };
        // The day is asked for while the directory entry is being built, so this hook marks the
        // "game file" step. The clock hook below records nothing, to keep that step from appearing
        // twice.
        h.DayText = [this] {
            steps.push_back("game file");
            return day;
        };
        h.ClockText = [] { return std::string("08:30"); };
        h.SceneItemRecords = [this] {
            steps.push_back("scene items");
            return SaveDic<int, ProtoData::SceneItemDataSave>{};
        };
        h.PlayerRecord = [this] {
            steps.push_back("player");
            ProtoData::TPlayer p;
            p.set_health(health);
            return std::optional<ProtoData::TPlayer>(p);
        };
        h.SaveWeather = [this] {
            steps.push_back("weather");
            // Gives the save a key-value entry whose value follows the day, which therefore has to
            // be a number in text form.
            engine::Prefs::SetInt("CurDay_1", std::stoi(day));
        };
        h.SaveAfflictions = [this] { steps.push_back("afflictions"); };
        h.SaveLetters = [this] { steps.push_back("letters"); };
        h.SaveLetterFile = [this] { steps.push_back("letter file"); };
        // These lists are static and Add puts a callback beside those already there. Clearing them
        // first keeps out callbacks that hold an older fixture.
        GameSaveDirector::SaveDataPost_install.Clear();
        GameSaveDirector::SaveDataPost_Car.Clear();
        GameSaveDirector::SaveDataPost_npc.Clear();
        GameSaveDirector::SaveDataPost_install.Add([this] { steps.push_back("installed"); });
        GameSaveDirector::SaveDataPost_Car.Add([this] { steps.push_back("cars"); });
        GameSaveDirector::SaveDataPost_npc.Add([this] { steps.push_back("npcs"); });
        auto* director = engine::GameObject::Create("GameSaveDirector")->AddComponent<GameSaveDirector>();
        Step();
        steps.clear();
        return director;
    }

    // A directory of `live` saved games and `dead` finished ones, numbered from 10.
    void WriteDirectory(int live, int dead) {
        SaveDic<int, ProtoData::GameFile> dic;
        for (int i = 0; i < live + dead; ++i) {
            auto f = std::make_shared<ProtoData::GameFile>();
            // Numbering from 10 leaves index 1 free for a game that has no entry yet.
            f->set_index_(10 + i);
            f->set_actived(true);
            // Live games come first. With 3 live and 17 dead, entries 10 to 12 are live and 13 to
            // 29 are dead.
            f->set_dead(i >= live);
            dic[10 + i] = f;
        }
        GameDataKit::UpdateAllGameFileDictionary(dic);
    }

    // A missing file gives an empty optional, so comparing two results also notices a file that
    // appeared or vanished.
    std::optional<std::string> Bytes(const std::string& name) const {
        return engine::Files::ReadAll(SavePath(name));
    }

    UserDataControl* store = nullptr;
    std::vector<std::string> steps;
    // Day and health are read by the hooks at the time of the save, so setting them after
    // StartDirector still counts.
    std::string day = "3";
    float health = 80.0f;
};

TEST_F(SaveSequenceTest, RunsItsStepsInTheirOrderAndTheKeyValueStepsAfterThem) {
    StartDirector()->SaveDataAfterSeconds();
    const std::vector<std::string> expected{"bag",       "equipment",   "game file", "scene items",
                                            "installed", "cars",        "npcs",      "player",
                                            "weather",   "afflictions", "letters",   "letter file"};
    // Comparing the whole list catches a step that is missing or asked for twice as well as one
    // out of place.
    EXPECT_EQ(steps, expected);
}

TEST_F(SaveSequenceTest, TheFirstSaveMakesTheEntryAndALaterOneKeepsItsNameAndDate) {
    auto* director = StartDirector(1);
    ASSERT_TRUE(GameDataKit::CheckIfNewGame());
    ASSERT_TRUE(director->SaveDataAfterSeconds());
    auto entry = GameDataKit::GetGameFileDic().at(1);
    EXPECT_EQ(entry->filename(), "survival_1");
    EXPECT_EQ(entry->starttime(), "3.7.2026");
    EXPECT_EQ(entry->survivalday(), 3);
    EXPECT_EQ(entry->systemtime(), "08:30");
    EXPECT_TRUE(entry->actived());
    EXPECT_FALSE(entry->dead());
    EXPECT_EQ(GameDataKit::GetAllGamefileIndex(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("CurFileNumber"), 1);
    EXPECT_FALSE(GameDataKit::CheckIfNewGame());

    // The date moves on by two days so that a start date written anew would show as "3.9.2026".
    // Day and death, in contrast, are meant to change with the second save.
    engine::LocalDate::Set({2026, 3, 9});
    day = "5";
    GameSaveDirector::is_dead = true;
    ASSERT_TRUE(director->SaveDataAfterSeconds());
    entry = GameDataKit::GetGameFileDic().at(1);
    EXPECT_EQ(entry->filename(), "survival_1");
    EXPECT_EQ(entry->starttime(), "3.7.2026");
    EXPECT_EQ(entry->survivalday(), 5);
    EXPECT_TRUE(entry->dead());
    // The save uses up the death flag. Were it to stay set, the next save would be taken for a
    // death save too.
    EXPECT_FALSE(GameSaveDirector::is_dead);
    // Still 1, because the second save updated the entry and did not count another game.
    EXPECT_EQ(GameDataKit::GetAllGamefileIndex(), 1);
}

// The directory holds live + dead entries before the scene starts; death says whether the save is
// a death save, and written is the result expected from it.
struct LimitCase {
    const char* name;
    int live, dead;
    bool continued;  // the game file has an entry when the scene starts
    bool death;
    bool written;
};

class SaveLimitTest : public SaveSequenceTest, public ::testing::WithParamInterface<LimitCase> {};

// Only the death save of a game begun over the limit of dead games is left out: the start menu
// warned of that one. No save removes another game's entry.
TEST_P(SaveLimitTest, EverySaveIsWrittenButTheWarnedDeathSave) {
    const auto c = GetParam();
    WriteDirectory(c.live, c.dead);
    // Entry 10 is the first one WriteDirectory makes and is live if there is any live game, so a
    // continued case needs live to be at least 1. Index 1 has no entry and therefore means a new
    // game.
    const int index = c.continued ? 10 : 1;
    auto* director = StartDirector(index);
    GameSaveDirector::is_dead = c.death;
    health = 42.0f;
    EXPECT_EQ(director->SaveDataAfterSeconds(), c.written);
    auto player = GameDataKit::GetPlayer();
    EXPECT_EQ(player != nullptr, c.written);
    const auto files = GameDataKit::GetGameFileDic();
    // A written save of a new game adds one entry: 3 + 17 becomes 21. The refused death save
    // leaves 20, and the continued game stays at 1 + 20 = 21, as it already has its entry.
    EXPECT_EQ(files.size(), static_cast<size_t>(c.live + c.dead) + (c.written && !c.continued ? 1 : 0));
    if (!c.written) {
        EXPECT_TRUE(engine::Log::Contains("death save is not written"));
    }
}

// The cases surround the limit. With 17 dead games even a death save is written; with 20, a new
// game's ordinary save is written and its death save is not; a game that already had its entry may
// save its death in spite of 20 dead ones.
INSTANTIATE_TEST_SUITE_P(Directories, SaveLimitTest,
                         ::testing::Values(LimitCase{"ThreeLiveSeventeenDead", 3, 17, false, false, true},
                                           LimitCase{"ThreeLiveSeventeenDeadDeath", 3, 17, false, true, true},
                                           LimitCase{"TwentyDeadAlive", 0, 20, false, false, true},
                                           LimitCase{"TwentyDeadDeath", 0, 20, false, true, false},
                                           LimitCase{"TwentyDeadContinuedDeath", 1, 20, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSequenceTest, ASaveThatCannotBeWrittenLeavesThePreviousOneWhole) {
    auto* director = StartDirector(1);
    ASSERT_TRUE(director->SaveDataAfterSeconds());
    const auto directoryBefore = Bytes("/gameFile.dat");
    const auto playerBefore = Bytes("/tPlayer_1.dat");
    // Puts the entries of the good save on disk now, so that the bytes kept for comparison are not
    // out of date.
    engine::Prefs::Save();
    const auto prefsBefore = engine::Files::ReadAll(engine::Prefs::FilePath());

    health = 10.0f;
    day = "9";
    // Just the player file fails. It comes after the game file in the save's order, so the
    // directory checked below shows that the earlier steps were not left half applied.
    engine::Files::SetFaultBeforeRename(
        [](const std::string& path) { return path.find("tPlayer_") != std::string::npos; });
    EXPECT_FALSE(director->SaveDataAfterSeconds());
    engine::Files::SetFaultBeforeRename(nullptr);
    EXPECT_EQ(Bytes("/gameFile.dat"), directoryBefore);
    EXPECT_EQ(Bytes("/tPlayer_1.dat"), playerBefore);
    // The key-value entries of the failed save do not reach the disk later either.
    Step();
    EXPECT_EQ(engine::Files::ReadAll(engine::Prefs::FilePath()), prefsBefore);
    // The directory in memory has to fall back too: day 9 was never saved, so the entry still says
    // 3.
    EXPECT_EQ(GameSaveDirector::save_gameFileDic.at(1)->survivalday(), 3);
}

TEST_F(SaveSequenceTest, SpecialIdsAreFourDigitsAndNeverRepeatALiveOne) {
    StartDirector();
    engine::Random::InitState(7);
    std::set<std::string> drawn;
    // Ids run from 0000 to 9998, so 9999 draws use up each of them once. The length of 11 is six
    // digits of item id, the underscore and four digits.
    for (int i = 0; i < 9999; ++i) {
        const std::string id = GameSaveDirector::DrawSpecialID("500602");
        ASSERT_EQ(id.size(), 11u);
        ASSERT_EQ(id.substr(0, 7), "500602_");
        ASSERT_TRUE(drawn.insert(id).second) << id;
    }
    EXPECT_EQ(drawn.count("500602_9999"), 0u);
    // With none left the draw gives an empty string and logs it. Releasing 0042 makes it the one
    // free id, so the next draw has to return it whatever the random state.
    EXPECT_EQ(GameSaveDirector::DrawSpecialID("500602"), "");
    EXPECT_TRUE(engine::Log::Contains("all 9999 special ids of item 500602 are in use"));
    GameSaveDirector::ReleaseSpecialID("500602_0042");
    EXPECT_EQ(GameSaveDirector::DrawSpecialID("500602"), "500602_0042");
}

}  // namespace
