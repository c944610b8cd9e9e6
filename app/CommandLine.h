#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/WindowOptions.h"

// What the game was asked to do on its command line. Parsing never exits: the caller prints
// `error` (one line) and leaves with kUsageError, or prints the help or version text.
class CommandLine {
public:
    static constexpr int kUsageError = 2;

    bool headless = false;
    long frames = -1;        // below 0: run until the window closes (headless: until stopped)
    std::string screenshot;  // a PNG of the last frame; needs the window
    std::string scene;       // start in this scene (tests and screenshots)
    std::string script;      // play a test script headless and exit with its result
    long seed = -1;          // below 0: the random source keeps its default seed
    std::string dataDir;     // empty: the environment or the default decides
    std::string saveDir;
    bool debugTools = false;  // the developer panels of the play scene
    std::string language;     // "1" English, "2" Chinese; empty: the game's default
    bool help = false;
    bool version = false;
    std::string error;

    static CommandLine Parse(int argc, const char* const* argv);
    static CommandLine Parse(const std::vector<std::string>& args);  // without the program name
    bool ok() const { return error.empty(); }
    // What the window front end needs of it.
    WindowOptions Window() const;

    static std::string Usage();
    static std::string Version();
};
