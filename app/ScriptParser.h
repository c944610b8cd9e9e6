#pragma once
#include <string>
#include <vector>

#include "app/ScriptCommand.h"
#include "app/ScriptToken.h"

// Reads a whole test script before anything runs, so a script with a mistake on any line runs
// no frame at all. One command a line; "#" starts a comment; words are separated by spaces and
// a word in double quotes may hold spaces (\" and \\ inside it stand for " and \).
class ScriptParser {
public:
    // Each frame of a script is this long.
    static constexpr float kStep = 0.02f;
    // No single command may run longer than this many frames.
    static constexpr long kMaxFrames = 1'000'000;

    struct Result {
        std::vector<ScriptCommand> commands;
        // "file:line: what is wrong", one per bad line.
        std::vector<std::string> errors;
    };

    // `file` names the script in the messages. Scene names are checked against the registered
    // scenes, so the scenes must be registered first.
    static Result Parse(const std::string& text, const std::string& file, bool canScreenshot);

    // The words of one line, comment left out; empty with `error` set for an open quote.
    static std::vector<ScriptToken> Tokenize(const std::string& line, std::string& error);
};
