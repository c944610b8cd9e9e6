/*
 * Turns the command line into window options: one walk over the arguments, then the rules that tie
 * a screenshot to the frame count and to headless running. Problems are kept as an error text, and
 * a later one replaces an earlier one.
 */
#include "app/WindowOptions.h"

#include <charconv>
#include <string_view>

WindowOptions WindowOptions::Parse(int argc, const char* const* argv) {
    WindowOptions o;
    // Moves i onto the value, so the loop does not read it as a flag. When nothing follows the
    // flag it sets the error and returns null, and the caller leaves its field alone.
    auto value = [&](int& i, std::string_view flag) -> const char* {
        if (i + 1 < argc) return argv[++i];
        o.error = std::string(flag) + " needs a value";
        return nullptr;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            if (const char* v = value(i, arg)) {
                std::string_view s = v;
                auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), o.frames);
                // The number must use up the whole text: "12" is taken, while "12x", "-5" and a
                // number too large for long are refused.
                if (ec != std::errc() || end != s.data() + s.size() || o.frames < 0)
                    o.error = "--frames needs a whole number of frames";
            }
        } else if (arg == "--screenshot") {
            if (const char* v = value(i, arg)) o.screenshot = v;
        } else if (arg == "--scene") {
            if (const char* v = value(i, arg)) o.scene = v;
        }
    }
    // Done after the loop, so the order of the flags does not matter. A screenshot is taken on the
    // last frame, so a run without a limit is given one.
    if (!o.screenshot.empty() && o.frames < 0) o.frames = 60;
    if (!o.screenshot.empty() && o.frames == 0) o.error = "--screenshot needs at least one frame";
    if (!o.screenshot.empty() && o.headless) o.error = "--screenshot needs the window; leave out --headless";
    return o;
}

const char* WindowOptions::Usage() {
    return "usage: survival [flags]\n"
           "  --headless          run without a window (as the tests do)\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   render the frames (60 unless --frames), then write the last one to\n"
           "                      FILE as a PNG\n"
           "  --scene NAME        start in the named scene, with a fresh save folder unless --save-dir\n"
           "                      is given (for tests and screenshots)\n"
           "  --data DIR          read the game's data from DIR (default: the build's assets)\n"
           "  --save-dir DIR      keep saves and settings in DIR (default: $XDG_DATA_HOME/survival)\n"
           "  --script FILE       play a test script headless and exit with its result\n"
           "  --seed N            seed the random source (0 to 4294967295)\n"
           "  --help              show this list\n";
}
