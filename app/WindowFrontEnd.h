#pragma once
#include "app/WindowOptions.h"

// Runs the game in a desktop window until the player closes it, or for the frames asked.
// Returns the process exit code: 2 when no window opens, 1 when the game's tables cannot be
// loaded (see BootCheck).
class WindowFrontEnd {
public:
    static int Run(const WindowOptions& options);
};
