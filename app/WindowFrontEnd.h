#pragma once
#include "app/WindowOptions.h"

// Runs the game in a desktop window until the player closes it, or for the frames asked.
// Returns the process exit code: 2 when no window opens.
class WindowFrontEnd {
public:
    static int Run(const WindowOptions& options);
};
