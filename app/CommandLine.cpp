/*
 * Turns argument words into a CommandLine through one table, kFlags, whose rows hold a handler
 * that stores the value or returns an error text. Parse splits off the value, calls the handler
 * and stops at the first error; if there is none, CheckTogether compares the flags with one
 * another and may fill in a frame count. Usage walks the same table for the help text.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>

namespace {

// One entry per flag, so the help text and the parser cannot drift apart. `value` names the
// flag's argument; empty for a switch.
struct Flag {
    const char* name;
    const char* value;
    const char* help;
    // Returns the error text, empty when the value was taken.
    std::string (*apply)(CommandLine& line, std::string_view value);
};

std::string TakeFrames(CommandLine& line, std::string_view value) {
    long frames = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // \"12x\". A negative count is refused because below 0 is the field's own mark for no limit.
    if (ec != std::errc{} || end != value.data() + value.size() || frames < 0)
        return fmt::format("--frames needs a whole number of 0 or more, not '{}'", value);
    line.frames = frames;
    return {};
}

std::string TakeSeed(CommandLine& line, std::string_view value) {
    long seed = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // 4294967295 is the largest unsigned 32-bit number. A negative seed would read as \"not
    // given\".
    if (ec != std::errc{} || end != value.data() + value.size() || seed < 0 || seed > 0xFFFFFFFFL)
        return fmt::format("--seed takes a whole number from 0 to 4294967295, not '{}'", value);
    line.seed = seed;
    return {};
}

std::string TakeText(std::string& into, std::string_view flag, std::string_view value) {
    // An empty text in the field means the flag was not given, so \"--scene=\" has to be an error.
    if (value.empty()) return fmt::format("{} needs a value", flag);
    into = std::string(value);
    return {};
}

std::string TakeFolder(std::string& into, std::string_view flag, std::string_view value) {
    if (value.empty()) return fmt::format("{} needs a folder", flag);
    into = std::string(value);
    return {};
}

std::string TakeLanguage(CommandLine& line, std::string_view value) {
    // Compared as text, so \"01\" is refused although it is the number 1.
    if (value != "1" && value != "2")
        return fmt::format("--language is 1 (English) or 2 (Chinese), not '{}'", value);
    line.language = std::string(value);
    return {};
}

const Flag kFlags[] = {
    {"--headless", "", "run without a window (as the tests do)",
     [](CommandLine& l, std::string_view) {
         l.headless = true;
         return std::string();
     }},
    {"--frames", "N", "stop after N frames", TakeFrames},
    {"--screenshot", "FILE", "render the frames (60 unless --frames), then write the last one as a PNG",
     [](CommandLine& l, std::string_view v) { return TakeText(l.screenshot, "--screenshot", v); }},
    {"--scene", "NAME", "start in the named scene, with a fresh save folder unless --save-dir is given",
     [](CommandLine& l, std::string_view v) { return TakeText(l.scene, "--scene", v); }},
    {"--script", "FILE", "play a test script headless and exit with its result",
     [](CommandLine& l, std::string_view v) { return TakeText(l.script, "--script", v); }},
    {"--seed", "N", "seed the random source (0 to 4294967295)", TakeSeed},
    {"--data", "DIR", "read the game's tables and assets from DIR (also SURVIVAL_DATA)",
     [](CommandLine& l, std::string_view v) { return TakeFolder(l.dataDir, "--data", v); }},
    {"--save-dir", "DIR", "keep saves and settings in DIR (also SURVIVAL_SAVE_DIR)",
     [](CommandLine& l, std::string_view v) { return TakeFolder(l.saveDir, "--save-dir", v); }},
    {"--debug-tools", "", "show the developer panels in play (item and spawn canvas, coins, frame rate)",
     [](CommandLine& l, std::string_view) {
         l.debugTools = true;
         return std::string();
     }},
    {"--language", "N", "show the game's texts in English (1) or Chinese (2, the default)", TakeLanguage},
    {"--help", "", "show this text and exit",
     [](CommandLine& l, std::string_view) {
         l.help = true;
         return std::string();
     }},
    {"--version", "", "show the version and exit",
     [](CommandLine& l, std::string_view) {
         l.version = true;
         return std::string();
     }},
};

// Flags that are each fine alone but not together; a screenshot wants frames to draw.
std::string CheckTogether(CommandLine& line) {
    if (line.screenshot.empty()) return {};
    if (line.headless) return "--screenshot needs the window; leave out --headless";
    // Below 0 means --frames was not given. The run has to end for there to be a last frame, hence
    // 60; an explicit 0 is left alone here and refused by the next line.
    if (line.frames < 0) line.frames = 60;
    if (line.frames == 0) return "--screenshot needs at least one frame";
    return {};
}

const Flag* FindFlag(std::string_view name) {
    // The whole name has to match: \"--frame\" does not find \"--frames\".
    for (const auto& f : kFlags)
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    // Fields set before an error stay set: \"--help --bogus\" returns with both help and error
    // filled. A flag given twice keeps its last value.
    for (size_t i = 0; i < args.size() && line.ok(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::string_view value;
        bool inlineValue = false;
        // Splits at the first '=', so \"--scene=a=b\" gives the value \"a=b\".
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const Flag* flag = FindFlag(name);
        if (!flag) {
            line.error = fmt::format("unknown argument '{}' (see --help)", arg);
        } else if (*flag->value == '\0') {
            // inlineValue, not an empty value, decides here, so \"--headless=\" is refused too.
            if (inlineValue)
                line.error = fmt::format("{} takes no value", name);
            else
                line.error = flag->apply(line, {});
        } else if (!inlineValue && i + 1 >= args.size()) {
            line.error = fmt::format("{} needs {}", name, flag->value);
        } else {
            // The next word is taken whatever it looks like: \"--scene --headless\" asks for a
            // scene named \"--headless\". Advancing i keeps the loop from reading that word as a
            // flag.
            line.error = flag->apply(line, inlineValue ? value : std::string_view(args[++i]));
        }
    }
    // Skipped after an error, so that the first message is not overwritten.
    if (line.ok()) line.error = CheckTogether(line);
    return line;
}

WindowOptions CommandLine::Window() const {
    WindowOptions window;
    window.headless = headless;
    window.frames = frames;
    window.screenshot = screenshot;
    window.scene = scene;
    return window;
}

std::string CommandLine::Usage() {
    std::string text = "usage: survival [options]\n\noptions:\n";
    for (const auto& f : kFlags) {
        // The column below is 18 wide; the longest entry, \"--screenshot FILE\", has 17
        // characters. A longer one would push its help text out of line, as the width pads but
        // does not cut.
        std::string left = *f.value ? fmt::format("{} {}", f.name, f.value) : f.name;
        text += fmt::format("  {:<18} {}\n", left, f.help);
    }
    return text;
}

std::string CommandLine::Version() {
    return fmt::format("survival {}", SURVIVAL_VERSION);
}
