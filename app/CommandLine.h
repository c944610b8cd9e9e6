#pragma once
#include <string>
#include <string_view>
#include <vector>

// What the game was asked to do on its command line. Parsing never exits: the caller prints
// `error` (one line) and leaves with kUsageError, or prints the help or version text.
class CommandLine {
public:
    static constexpr int kUsageError = 2;

    bool headless = true;  // the only mode until the window exists
    long frames = -1;      // below 0: run until stopped
    std::string dataDir;   // empty: the environment or the default decides
    std::string saveDir;
    bool help = false;
    bool version = false;
    std::string error;

    static CommandLine Parse(int argc, const char* const* argv);
    static CommandLine Parse(const std::vector<std::string>& args);  // without the program name
    bool ok() const { return error.empty(); }

    static std::string Usage();
    static std::string Version();
};
