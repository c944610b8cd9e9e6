#pragma once
#include <string>

// What the window front end is asked to do; CommandLine fills it.
struct WindowOptions {
    bool headless = false;
    long frames = -1;  // < 0: until the window closes
    std::string screenshot;
    std::string scene;
};
