/*
 * Checks the recording buttons and the replay badge against a fake recorder instead of the
 * platform's service. Build picks the fake, builds the canvas, runs one frame and takes the two
 * singletons. The tests then press buttons by raising onClick and step frames before reading what
 * the service reported. The recorder's state is static, so it outlives the canvas.
 */
#include "content/UiBuild.h"
#include "content/scenes/playerinfo/DebugTools.h"
#include "engine/GameplayRecorder.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "ui/ClipwellManger.h"
#include "ui/UIRecordDirector.h"

namespace {

class RecordingTest : public testsupport::EngineTest {
protected:
    void Build(bool supported) {
        // Chosen before the scene exists, so that what the components ask of the service as they
        // start is already answered by the fake.
        engine::GameplayRecorder::UseFake(supported);
        engine().BeginBuild();
        content::ui::MakeCanvas("Canvas-main", 0);
        content::playerinfo::BuildRecording();
        engine().EndBuild();
        Step();
        record = UIRecordDirector::mInstance;
        clips = ClipwellManger::mInstance;
    }

    UIRecordDirector* record = nullptr;
    ClipwellManger* clips = nullptr;
};

TEST_F(RecordingTest, ButtonsHideWhereRecordingIsNotSupported) {
    Build(false);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(clips, nullptr);
    EXPECT_FALSE(record->recordBtn->gameObject()->activeSelf());
    EXPECT_FALSE(clips->recordBtn->gameObject()->activeSelf());
}

TEST_F(RecordingTest, RecordTogglesTheIndicatorAndTheReplayBadgeFollowsTheService) {
    Build(true);
    ASSERT_TRUE(record->recordBtn->gameObject()->activeSelf());
    ASSERT_TRUE(clips->recordBtn->gameObject()->activeSelf());
    EXPECT_FALSE(record->recordingImg->activeSelf());

    record->recordBtn->onClick.Raise();
    Step(2);
    EXPECT_TRUE(engine::GameplayRecorder::isRecording());
    EXPECT_TRUE(record->recordingImg->activeSelf());
    record->recordBtn->onClick.Raise();
    Step(2);
    EXPECT_FALSE(engine::GameplayRecorder::isRecording());
    EXPECT_FALSE(record->recordingImg->activeSelf());
    // The service reported the stop after the stop was asked for.
    EXPECT_TRUE(ClipwellManger::isfinish);

    // No step follows the click: the replay is shown and the badge hidden within the click itself.
    clips->recordBtn->onClick.Raise();
    EXPECT_EQ(engine::GameplayRecorder::replaysShown(), 1);
    EXPECT_FALSE(clips->newImg->activeSelf());

    // The badge comes back with the next screen while the recording is still unwatched.
    engine::Object::DestroyImmediate(engine::GameObject::Find("Canvas-main"));
    // The fixture's record and clips still point into the destroyed canvas, so the last check goes
    // through mInstance instead.
    engine().BeginBuild();
    content::ui::MakeCanvas("Canvas-main", 0);
    content::playerinfo::BuildRecording();
    engine().EndBuild();
    Step();
    EXPECT_TRUE(ClipwellManger::mInstance->newImg->activeSelf());
}

}  // namespace
