#pragma once
#include <optional>
#include <string>

#include "app/ScriptExpect.h"
#include "engine/Input.h"
#include "engine/Math.h"

// One parsed line of a test script. Which members a command uses is listed beside each kind.
struct ScriptCommand {
    enum class Kind {
        Frames,      // count
        Seconds,     // count (the frames they take)
        Until,       // name (object path), count (frames before it fails)
        Tap,         // name (object path)
        Touch,       // value (screen point), phase
        Key,         // key, or name (a named button); down
        Axis,        // name, value.x
        Stick,       // value (each -1..1)
        Look,        // value (screen pixels)
        Scene,       // name
        Snapshot,    // name (output file)
        Screenshot,  // name (output file)
        Expect,      // expect
        NewGame,     // count (coin-shop entry of the starting pack, -1 for none)
        Continue,    // count (game-file index)
        Save,
        Hurt,      // count (damage)
        Clock,     // value.x (clock speed)
        SpawnCar,  // name (the car's table name), value (x, z), count (yaw in degrees)
        Place,     // point (x, height above the ground, z), count (yaw in degrees)
        Face,      // point (the world point to look at)
    };

    Kind kind = Kind::Frames;
    int line = 0;
    long count = 0;
    std::string name;
    engine::Vector2 value{0.0f};
    engine::Vector3 point{0.0f};
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::KeyCode key = engine::KeyCode::None;
    bool down = false;
    std::optional<ScriptExpect> expect;
};
