/*
 * Runs short text scripts through ScriptRunner and checks the exit code, the messages and the game
 * state they lead to. The fixture writes each script to a file in the test's temporary folder and
 * captures what the runner prints. A table covers the ways a script can be refused or fail. The
 * later tests mostly let the script's own expect lines do the checking, so a passed run is the
 * proof and the captured output explains a failure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {

class ScriptRunnerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }

    // The file name matters to the callers: messages begin with it and the line number, which is
    // why the table looks for texts such as t.script:2.
    int Run(const std::string& script, const std::string& name = "t.script") {
        const auto path = (tempDir() / name).string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the runner opens it.
        std::ofstream(path) << script;
        ScriptRunner::Options options;
        options.scriptPath = path;
        // Cleared so that a second run in the same test is judged by its own messages only.
        output.str("");
        return ScriptRunner(options, output).Run();
    }

    std::ostringstream output;
};

// The message is searched for inside the output, so a row may give just the telling part of it.
struct Case {
    const char* name;
    const char* script;
    int exitCode;
    const char* message;
};

// Test names carry the case's name, never its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The parameter comes in through WithParamInterface because the fixture already is a test class;
// TestWithParam would bring in a second testing::Test base.
class ScriptErrorTest : public ScriptRunnerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ScriptErrorTest, EndsTheRunWithItsCodeAndSaysWhere) {
    const Case& c = GetParam();
    EXPECT_EQ(Run(c.script), c.exitCode);
    EXPECT_NE(output.str().find(c.message), std::string::npos) << output.str();
    // A bad script runs no frame at all.
    if (c.exitCode == ScriptRunner::kBadScript) {
        // The whole script is checked before it starts: UnknownCommand has a valid "frames 1" on
        // its first line, and even that must not run.
        EXPECT_EQ(engine::Time::frameCount, 0);
    }
}

const Case kCases[] = {
    // Bad scripts.
    {"UnknownCommand", "frames 1\njump 3\n", 2, "t.script:2: unknown command \"jump\""},
    {"BadNumber", "frames ten\n", 2, "t.script:1: the frame count must be a whole number from 0 to 1000000"},
    {"MissingArgument", "tap\n", 2, "t.script:1: tap takes one argument (usage: tap PATH)"},
    {"EveryBadLineIsReported", "frames x\n\nwait 3\n", 2, "t.script:3: unknown command \"wait\""},
    {"UnknownScene", "scene Nowhere\n", 2, "the game has no scene named \"Nowhere\""},
    {"UnknownField", "expect player.mana == 3\n", 2, "player has no field \"mana\""},
    {"TextForANumber", "expect coins == many\n", 2, "coins is a number; \"many\" is not"},
    {"ListWithoutItem", "expect bag.id == x\n", 2, "bag is a list: name one item, as bag[0]"},
    {"NotAnEnumName", "expect hud.screenMode == inventory\n", 2, "hud.screenMode is one of bag, main,"},
    {"OrderOnText", "expect scene < Start\n", 2, "scene is not a number; it takes only == and !="},
    {"ScreenshotWithoutWindow", "screenshot a.png\n", 2, "screenshot needs the window"},
    {"LiftWithoutTouch", "touch 1 2 up\n", 2, "no touch is down to up"},
    {"OpenQuote", "tap \"Canvas-main\n", 2, "a quote is opened and never closed"},
    {"UnknownKey", "key Enter down\n", 2, "no key or button is named \"Enter\""},
    {"StickBeyondItsRim", "stick 2 0\n", 2, "X must be a number from -1 to 1"},
    {"HurtNothing", "hurt 0\n", 2, "the damage must be a whole number from 1 to 100000"},
    {"SaveWithAName", "save farm\n", 2, "save takes no arguments (usage: save)"},
    {"NegativeClockSpeed", "clock -1\n", 2, "the clock speed must be a number from 0 to 1000"},
    {"CarWithoutPlace", "spawncar Sedan\n", 2, "spawncar takes 4 arguments (usage: spawncar NAME X Z YAW)"},
    {"PlaceWithoutYaw", "place 1 2\n", 2, "place takes three or four arguments"},
    {"PlaceUnderTheGround", "place 1 2 0 -3\n", 2, "the height must be a number from 0 to 100"},
    // Failed runs.
    {"MissingWidget", "newgame\ntap Canvas-main/NoSuchBtn\n", 1,
     "t.script:2: tap: the scene has no object Canvas-main/NoSuchBtn"},
    {"HiddenWidget", "newgame\ntap Canvas-main/CarOnBtn\n", 1, "tap: Canvas-main/CarOnBtn is hidden"},
    // The knob lets presses through to the stick under it, so a tap there would never reach it.
    {"CoveredWidget", "newgame\ntap Canvas-main/PlayerControl/Joystick/Knob\n", 1,
     "the press at (160, 160) lands on Joystick instead"},
    {"FailedExpect", "frames 30\nexpect coins == 7\n", 1,
     "t.script:2: expect coins == 7 failed: coins is 400"},
    {"AbsentPart", "expect hud.screenMode == main\n", 1, "failed: this snapshot has no hud.screenMode"},
    {"UntilTimesOut", "until Canvas-die 0.1\n", 1, "until: Canvas-die is not shown after 0.1 s"},
    {"HurtWithoutPlayer", "hurt 5\n", 1, "hurt: the scene has no player"},
    {"NewGameWithAWordForAPack", "newgame all\n", 2, "the coin-shop entry must be a whole number"},
    {"NewGameWithAnUnknownPack", "newgame 99\n", 1, "newgame: the coin shop has no entry 99"},
    {"ContinueUnknownFile", "continue 4\n", 1, "continue: game file 4 is not a live game file (live: none)"},
    {"SaveOutsidePlay", "save\n", 1, "t.script:1: save: there is no play scene to save"},
    {"ClockOutsidePlay", "clock 20\n", 1, "clock: this scene has no clock"},
    {"UnknownCar", "newgame\nspawncar Tank 0 0 0\n", 1, "spawncar: there is no car \"Tank\""},
    {"PlaceOutsidePlay", "place 0 0 0\n", 1, "place: this scene has no player on foot"},
    {"FaceOutsidePlay", "face 0 0 0\n", 1, "face: this scene has no player looking around"},
    // And one that holds.
    {"Passes", "# boot\nframes 2  # two more\nexpect scene == \"Start\"\n", 0,
     "t.script: passed in 3 frames"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptErrorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptRunnerTest, AMissingScriptIsABadScript) {
    // Built by hand because Run would create the file that has to be absent here.
    ScriptRunner::Options options;
    options.scriptPath = (tempDir() / "none.script").string();
    EXPECT_EQ(ScriptRunner(options, output).Run(), ScriptRunner::kBadScript);
    EXPECT_NE(output.str().find("none.script: cannot read the script"), std::string::npos);
}

// The tap goes through the pointer path: the HUD's own button switches the screen.
TEST_F(ScriptRunnerTest, TapsPressTheWidgetAsAFingerWould) {
    // The first tap leads from other to main and the second from main to bag. Each expect stands
    // directly after its tap, so the effect must be visible without a frames line in between.
    EXPECT_EQ(Run("newgame\n"
                  "frames 1\n"
                  "expect hud.screenMode == other\n"
                  "tap Canvas-main/BagBtn\n"
                  "expect hud.screenMode == main\n"
                  "tap Canvas-main/BagBtn\n"
                  "expect hud.screenMode == bag\n"),
              ScriptRunner::kPassed)
        << output.str();
}

// Placed on the ground the player stands; placed above it, the landing is a fall like any other.
TEST_F(ScriptRunnerTest, PlaceStandsThePlayerOrDropsIt) {
    // The first place gives no height: after a second the player is within 0.3 of x = -250 and has
    // full health, so it did not fall. The second adds a height of 20, and four seconds later the
    // player is grounded again with health lost. The face line has no expect of its own; it only
    // has to succeed.
    EXPECT_EQ(Run("newgame\n"
                  "place -250 -300 90\n"
                  "seconds 1\n"
                  "expect player.position.x ~= -250 0.3\n"
                  "expect player.motion.grounded == true\n"
                  "expect player.vitals.health == 100\n"
                  "face -240 19 -300\n"
                  "place -262 -318 45 20\n"
                  "seconds 4\n"
                  "expect player.motion.grounded == true\n"
                  "expect player.vitals.health < 100\n"),
              ScriptRunner::kPassed)
        << output.str();
}

TEST_F(ScriptRunnerTest, TheSameScriptWritesTheSameSnapshot) {
    // The stick is held for eleven seconds so that the snapshot covers a game that has been
    // played, not just one that was opened.
    const std::string script =
        "newgame\n"
        "stick 0.5 0.5\n"
        "seconds 11\n"
        "snapshot " +
        (tempDir() / "run.json").string() + "\n";
    ASSERT_EQ(Run(script), ScriptRunner::kPassed) << output.str();
    auto first = engine::Files::ReadAll((tempDir() / "run.json").string());
    // Without this, two missing files would compare equal further down and the test would pass
    // with nothing written.
    ASSERT_TRUE(first);

    // Both the engine's state and the saved files have to go, or the second run would start from
    // what the first one left behind.
    engine::Engine::Instance().Reset();
    std::filesystem::remove_all(tempDir() / "persistent");
    ASSERT_EQ(Run(script), ScriptRunner::kPassed) << output.str();
    EXPECT_EQ(engine::Files::ReadAll((tempDir() / "run.json").string()), first);
    // Equality alone would also hold for two equally wrong files, so one value is pinned. The text
    // has no closing character, so 99.2 and 99.25 both match.
    EXPECT_NE(first->find("\"hunger\": 99.2"), std::string::npos) << *first;
}

}  // namespace
