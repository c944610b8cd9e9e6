#pragma once
#include <string>

// The flags of the window front end (the folders are taken by engine::Application). Unknown
// flags are left to the other readers of the command line.
struct WindowOptions {
    bool headless = false;
    bool help = false;
    long frames = -1;  // < 0: until the window closes
    std::string screenshot;
    std::string scene;
    std::string error;  // a flag without its value

    static WindowOptions Parse(int argc, const char* const* argv);
    // One line per flag of the game.
    static const char* Usage();
};
