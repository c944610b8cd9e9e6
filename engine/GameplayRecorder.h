#pragma once
#include "engine/Event.h"

namespace engine {

// The platform's gameplay-recording service. A desktop has none: IsSupported() is false and the
// calls do nothing. The fake (for tests) records for real in spirit: it is supported, and it raises
// its started and stopped events on the frame after the call, as a phone's service reports back.
class GameplayRecorder {
public:
    static bool IsSupported();
    static void StartRecording();
    static void StopRecording();
    // Shows the last finished recording, if there is one.
    static void ShowLastRecording();
    static bool isRecording();

    static Event<>& RecordingStarted();
    static Event<>& RecordingStopped();

    // Switches the fake in; cleared with every subscription on engine reset.
    static void UseFake(bool fake);
    // How often the fake has shown a last recording.
    static int replaysShown();
};

}  // namespace engine
