/*
 * Checks the gameplay recorder and the local date, two services that depend on the machine the
 * game runs on. Both can be overridden, by UseFake and by Set, and an engine reset takes the
 * override away again. Recorder state changes at once, while its events reach subscribers on the
 * following step, so the tests look at both before and after Step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameplayRecorder.h"
#include "engine/LocalDate.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class PlatformTest : public testsupport::EngineTest {};

TEST_F(PlatformTest, DesktopHasNoRecorder) {
    EXPECT_FALSE(GameplayRecorder::IsSupported());
    int events = 0;
    GameplayRecorder::RecordingStarted().Add([&] { ++events; });
    GameplayRecorder::StartRecording();
    // Two frames leave room for a delayed event, so a count of zero means none was sent.
    Step(2);
    EXPECT_FALSE(GameplayRecorder::isRecording());
    EXPECT_EQ(events, 0);
}

TEST_F(PlatformTest, FakeRecorderReportsOnTheNextFrame) {
    GameplayRecorder::UseFake(true);
    ASSERT_TRUE(GameplayRecorder::IsSupported());
    std::vector<std::string> events;
    GameplayRecorder::RecordingStarted().Add([&] { events.push_back("started"); });
    GameplayRecorder::RecordingStopped().Add([&] { events.push_back("stopped"); });

    GameplayRecorder::ShowLastRecording();
    EXPECT_EQ(GameplayRecorder::replaysShown(), 0);  // nothing recorded yet
    GameplayRecorder::StartRecording();
    EXPECT_TRUE(GameplayRecorder::isRecording());
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    GameplayRecorder::StopRecording();
    GameplayRecorder::StopRecording();  // not recording any more: ignored
    // The count is still 1 because the stop event waits for the step; the exact two-entry list
    // after it shows that the second stop added nothing.
    EXPECT_EQ(events.size(), 1u);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "stopped"}));
    GameplayRecorder::ShowLastRecording();
    EXPECT_EQ(GameplayRecorder::replaysShown(), 1);

    engine().Reset();
    EXPECT_FALSE(GameplayRecorder::IsSupported());
    // Reset also removes subscribers, whose lambdas refer to the local events vector.
    EXPECT_TRUE(GameplayRecorder::RecordingStarted().Empty());
}

TEST_F(PlatformTest, LocalDateCanBeFixed) {
    LocalDate today = LocalDate::Today();
    // The real date cannot be predicted, so just the range of the month is checked before a fixed
    // date is set.
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    LocalDate::Set({2016, 3, 7});
    EXPECT_EQ(LocalDate::Today().year, 2016);
    EXPECT_EQ(LocalDate::Today().month, 3);
    EXPECT_EQ(LocalDate::Today().day, 7);
    engine().Reset();
    EXPECT_EQ(LocalDate::Today().year, today.year);
}

}  // namespace
