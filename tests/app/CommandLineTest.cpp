/*
 * Checks the command line at two levels: Parse is called directly for its values and error texts,
 * and the built program is run through the shell for its exit codes. Bad arguments come from a
 * table, each row giving the arguments and a piece of the message they must produce. The program's
 * runs share one folder under the system's temporary directory, which is removed at the end.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct BadArgs {
    const char* name;
    std::vector<std::string> args;
    const char* errorPart;
};

class CommandLineErrors : public testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, OneLineErrorNamingTheArgument) {
    auto line = CommandLine::Parse(GetParam().args);
    EXPECT_FALSE(line.ok());
    EXPECT_NE(line.error.find(GetParam().errorPart), std::string::npos) << line.error;
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
}

// Numbers must be valid as a whole: 12x is not read as 12, and 4294967296 is one more than 32
// unsigned bits can hold. The stray word follows a valid flag, so checking has to go on past the
// first argument. The screenshot rows fail on a combination of flags.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    testing::Values(
        BadArgs{"Unknown", {"--fly"}, "'--fly'"}, BadArgs{"FramesWord", {"--frames", "abc"}, "'abc'"},
        BadArgs{"FramesNegative", {"--frames", "-5"}, "'-5'"},
        BadArgs{"FramesTrailing", {"--frames=12x"}, "'12x'"},
        BadArgs{"FramesMissing", {"--frames"}, "--frames needs N"},
        BadArgs{"DataEmpty", {"--data="}, "--data needs a folder"},
        BadArgs{"SwitchWithValue", {"--help=1"}, "takes no value"},
        BadArgs{"LaterArgument", {"--headless", "stray"}, "'stray'"},
        BadArgs{"SeedTooLarge", {"--seed", "4294967296"}, "'4294967296'"},
        BadArgs{"LanguageUnknown", {"--language", "0"}, "'0'"},
        BadArgs{"LanguageWord", {"--language=en"}, "'en'"},
        BadArgs{"ScreenshotHeadless", {"--headless", "--screenshot", "a.png"}, "needs the window"},
        BadArgs{"ScreenshotNoFrames", {"--screenshot", "a.png", "--frames", "0"}, "at least one frame"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, TakesEveryFlagInBothForms) {
    auto line = CommandLine::Parse({"--frames", "30", "--data=/d", "--save-dir", "/s", "--headless"});
    ASSERT_TRUE(line.ok()) << line.error;
    EXPECT_EQ(line.frames, 30);
    EXPECT_EQ(line.dataDir, "/d");
    EXPECT_EQ(line.saveDir, "/s");
    EXPECT_FALSE(line.help);
    EXPECT_FALSE(line.debugTools) << "the developer panels are off unless asked for";
    // An absent --frames reads as -1, which no user can type, since negative counts are refused.
    EXPECT_EQ(CommandLine::Parse({}).frames, -1);
    EXPECT_TRUE(CommandLine::Parse({"--debug-tools"}).debugTools);
    EXPECT_EQ(CommandLine::Parse({}).language, "") << "the game's own default stays";
    EXPECT_EQ(CommandLine::Parse({"--language", "1"}).language, "1");
}

TEST(CommandLine, UsageListsEveryFlag) {
    auto usage = CommandLine::Usage();
    // The placeholders are part of the searched text, so the usage must also show which flags take
    // a value.
    for (const char* flag : {"--headless", "--frames N", "--data DIR", "--save-dir DIR", "--debug-tools",
                             "--language N", "--help", "--version"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

// The real binary, for what only the process shows: its exit codes.
int ExitCodeOf(const std::string& args, const std::string& env = "") {
    // The env text goes in front of the program as a command prefix, so it must end in a space.
    // Output is thrown away because only the status matters here.
    std::string command = env + std::string(SURVIVAL_BINARY) + " " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    // Anything but a normal exit becomes -1, which matches none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SurvivalBinary, ExitCodes) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    auto home = std::filesystem::temp_directory_path() / ("survival-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / "empty");
    const std::string saves = " --save-dir " + (home / "saves").string();
    const std::string noTables = " --data " + (home / "empty").string();
    // A window nobody sees (its drivers keep memory to the end, which is theirs, not ours); a run
    // that does not stop fails with timeout's 124.
    const std::string window =
        "timeout 60 env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 ";
    struct Case {
        std::string args;
        std::string env;
        int code;
    };
    // Code 0 is a finished run, 2 a refused command line and 1 a game that could not load its
    // data.
    const std::vector<Case> cases = {
        {"--help", "", 0},
        {"--version", "", 0},
        {"--frames abc", "", 2},
        {"--frames -5", "", 2},
        {"--bogus", "", 2},
        {"--headless --frames 40" + saves, "", 0},
        {"--headless --frames 40" + saves + noTables, "", 1},
        {"--frames 40" + saves, window, 0},
        // Without --frames the window would stay open: only the failed load can end this run.
        {saves + noTables, window, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ExitCodeOf(c.args, c.env), c.code) << c.env << c.args;
    // The loop uses EXPECT, which records a failure and carries on, so the folder is removed even
    // when a case fails.
    std::filesystem::remove_all(home);
}

}  // namespace
