#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "app/ScriptCommand.h"
#include "engine/LocalDate.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/TouchJoystick.h"

namespace engine {
class GameObject;
}

// Plays a test script against the real game (`survival --headless --script FILE`): the whole
// script is read first, then the game boots into its first scene and every command runs in
// turn, with frames of 0.02 s, a seeded random source and a fixed device date, so one script
// always gives the same run. Objects are looked up only in the running scene and scenes only
// among the game's own; nothing a script names reaches the file system but its output files.
//
// Exit codes: 0 when every command held, 1 when one failed (an expect, a tap, an until, a
// game file), 2 when the script cannot be read or has a bad line (then no frame runs).
class ScriptRunner {
public:
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadScript = 2;
    static constexpr uint32_t kDefaultSeed = 1;
    static constexpr engine::LocalDate kDate{2025, 6, 1};
    // How long newgame and continue wait for the tables, as the start menu waits for them.
    static constexpr float kTableWaitSeconds = 10.0f;

    // Writes a picture of the frame just drawn to `file`; false with `error` set when it cannot.
    // Only a window can: without one, a script that asks for a screenshot is a bad script.
    using ScreenshotHook = std::function<bool(const std::string& file, std::string& error)>;

    struct Options {
        std::string scriptPath;
        uint32_t seed = kDefaultSeed;
        ScreenshotHook screenshot;
    };

    // Failures go to `out` as "file:line: what failed".
    ScriptRunner(Options options, std::ostream& out);

    // Reads, boots, plays and tears the game down; the exit code.
    int Run();

private:
    struct Finger {
        engine::Vector2 position{0.0f};
        engine::Vector2 previous{0.0f};
        engine::TouchPhase phase = engine::TouchPhase::Began;
        bool changed = false;
    };

    bool Execute(const ScriptCommand& c);
    bool Fail(const ScriptCommand& c, const std::string& message);

    void Frame();
    void Frames(long n);
    void SetFinger(int id, engine::Vector2 position, engine::TouchPhase phase);
    void FlushFingers();

    bool Until(const ScriptCommand& c);
    bool Tap(const ScriptCommand& c);
    bool Touch(const ScriptCommand& c);
    bool Stick(const ScriptCommand& c);
    bool Look(const ScriptCommand& c);
    bool Scene(const ScriptCommand& c, const std::string& name);
    bool Snapshot(const ScriptCommand& c);
    bool Screenshot(const ScriptCommand& c);
    bool Expect(const ScriptCommand& c);
    bool NewGame(const ScriptCommand& c);
    bool Continue(const ScriptCommand& c);
    bool Hurt(const ScriptCommand& c);
    bool Save(const ScriptCommand& c);
    bool SpawnCar(const ScriptCommand& c);
    bool Place(const ScriptCommand& c);
    bool Face(const ScriptCommand& c);
    bool WaitForTables(const ScriptCommand& c);
    // Why a press at `point` would miss `target`; empty when it lands on it.
    std::string Covering(engine::GameObject* target, engine::Vector2 point) const;

    Options mOptions;
    std::ostream& mOut;
    std::map<int, Finger> mFingers;
    engine::Ref<engine::TouchJoystick> mStick;
    long mFrames = 0;
};
