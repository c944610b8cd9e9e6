/*
 * Exercises the key-value store behind Prefs together with its file on disk. Setters change
 * memory, the end of a frame or an engine reset writes the file, and the first use after a reset
 * loads it again. The tests therefore use Reset() as a restart of the program. Failed writes and
 * unreadable files are covered too, the first through a fault hook in Files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "tests/support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public testsupport::EngineTest {
protected:
    // Counts the set-aside copies next to the prefs file by name prefix, so differing suffixes all
    // count. The folder must exist, or directory_iterator throws.
    int DamagedCopies() const {
        int n = 0;
        fs::path dir = fs::path(Prefs::FilePath()).parent_path();
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("prefs.xml.damaged")) ++n;
        return n;
    }
};

TEST_F(PrefsTest, EntriesSurviveARestart) {
    Prefs::SetInt("coin", 120);
    Prefs::SetFloat("SoundFactor", 0.35f);
    // The value mixes markup characters with multi-byte text, so it returns intact only if the XML
    // escaping works both ways.
    Prefs::SetString("Letters_0", "1_0_0_<&\"'>_\xe4\xb8\xad");
    Prefs::SetInt("tipCount", 3);
    Prefs::DeleteKey("tipCount");
    engine().Reset();  // shutdown writes, the next use loads

    EXPECT_EQ(Prefs::GetInt("coin"), 120);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundFactor"), 0.35f);
    EXPECT_EQ(Prefs::GetString("Letters_0"), "1_0_0_<&\"'>_\xe4\xb8\xad");
    EXPECT_FALSE(Prefs::HasKey("tipCount"));
    EXPECT_EQ(Prefs::GetInt("tipCount", 7), 7);
    // Another kind than stored reads as the default.
    EXPECT_EQ(Prefs::GetInt("SoundFactor", -1), -1);
    EXPECT_EQ(Prefs::GetString("coin", "none"), "none");

    Prefs::DeleteAll();
    engine().Reset();
    EXPECT_FALSE(Prefs::HasKey("coin"));
}

TEST_F(PrefsTest, WrittenAtTheEndOfAFrameThatChangedIt) {
    EXPECT_FALSE(Files::Exists(Prefs::FilePath()));
    Prefs::SetInt("CurFileNumber", 2);
    EXPECT_FALSE(Files::Exists(Prefs::FilePath()));
    Step();
    auto saved = Files::ReadAll(Prefs::FilePath());
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("CurFileNumber"), std::string::npos);
}

TEST_F(PrefsTest, FailedWriteIsRetriedOnALaterFrame) {
    Prefs::SetInt("coin", 1);
    Step();
    // Returning true makes each write fail before the rename, so for three frames the value 2
    // lives in memory alone and must stay marked as unsaved.
    Files::SetFaultBeforeRename([](const std::string&) { return true; });
    Prefs::SetInt("coin", 2);
    Step(3);
    Files::SetFaultBeforeRename(nullptr);
    Step();
    engine().Reset();
    EXPECT_EQ(Prefs::GetInt("coin"), 2);
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each text must be rejected as a whole: the second has a good entry but no closing tag, and
    // "5x" is not read as 5. The junk length of 12 takes in eleven bytes and the terminating zero.
    const Case cases[] = {
        {"cut in the middle", "<?xml version=\"1.0\"?>\n<prefs>\n  <int key=\"coin\" value=\"5\" />\n  <str"},
        {"cut after an entry", "<prefs><int key=\"coin\" value=\"5\" />"},
        {"junk", std::string("\x01\x02garbage\xff\xfe", 12)},
        {"empty", ""},
        {"bad number", "<prefs><int key=\"coin\" value=\"5x\" /></prefs>"},
        {"unknown root", "<settings><int key=\"coin\" value=\"5\" /></settings>"},
    };
    int expectedCopies = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is not loaded at this point, so the HasKey call below is what reads these
        // bytes.
        ASSERT_TRUE(Files::WriteAllAtomic(Prefs::FilePath(), c.bytes));
        Log::Clear();
        EXPECT_FALSE(Prefs::HasKey("coin"));
        EXPECT_TRUE(Log::Contains("damaged"));
        // One more copy per case, so earlier copies are not overwritten.
        EXPECT_EQ(DamagedCopies(), ++expectedCopies);
        Prefs::SetInt("coin", 9);
        engine().Reset();
        EXPECT_EQ(Prefs::GetInt("coin"), 9);
        // Unloads the store again; otherwise the next case's bytes would never be read.
        engine().Reset();
    }
}

}  // namespace
