/*
 * Plants small source trees in a temporary folder, runs the check-layers script on them and
 * compares its exit status: 0 for permitted includes, 1 for one that points to a higher folder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class LayerCheck : public testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("layers-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override { fs::remove_all(root); }

    void Plant(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    int Check() {
        std::string command =
            std::string(SURVIVAL_SOURCE_DIR) + "/scripts/check-layers " + root.string() + " 2>/dev/null";
        int status = std::system(command.c_str());
        // The value from system is a wait status, not an exit code; -1 marks a shell that did not
        // exit normally and matches neither expected result.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(LayerCheck, PassesIncludesOfTheEngineAndOwnFolders) {
    Plant("data/Store.cpp", "#include \"engine/Files.h\"\n#include \"bat/Records.h\"\n");
    Plant("ui/Screen.cpp", "#include \"data/Store.h\"\n");
    EXPECT_EQ(Check(), 0);
}

TEST_F(LayerCheck, FailsOnAPlantedIncludeOfAHigherFolder) {
    for (const char* planted : {"data/Store.cpp", "bat/Records.h"}) {
        Plant(planted, "#include \"engine/Files.h\"\n  #  include \"ui/UIInfoDirector.h\"\n");
        EXPECT_EQ(Check(), 1) << planted;
        // Removed so the second round can fail only through its own file.
        fs::remove(root / planted);
    }
}

}  // namespace
