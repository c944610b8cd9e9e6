/*
 * Turns the text of a test script into a list of commands and a list of errors, one line at a
 * time. Parse splits a line with Tokenize, wraps the words in a Line, and ParseInto picks the row
 * of kVerbs whose function checks the arguments and fills the ScriptCommand. Line carries the
 * shared checks and the first error they meet. One Context lasts for the whole script, so that a
 * touch can be checked against the lines before it. Nothing is carried out here.
 */
#include "app/ScriptParser.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/SceneManager.h"

namespace {

using Kind = ScriptCommand::Kind;

// The named buttons the game reads; every other name of `key` is a key.
const char* const kButtons[] = {"Jump", "Reload"};
// The axes the game reads.
const char* const kAxes[] = {"Horizontal", "Vertical"};

// Built on the first call and kept, so the returned reference stays valid.
const std::map<std::string, engine::KeyCode>& KeyNames() {
    static const std::map<std::string, engine::KeyCode> names = [] {
        using engine::KeyCode;
        std::map<std::string, KeyCode> n;
        // This loop and the next two count upwards from the first key of a run, so they need
        // KeyCode to number letters, digits and function keys without gaps: \"C\" is A + 2,
        // \"Alpha7\" is Alpha0 + 7.
        for (int i = 0; i < 26; ++i)
            n[std::string(1, static_cast<char>('A' + i))] =
                static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
        for (int i = 0; i < 10; ++i)
            n["Alpha" + std::to_string(i)] = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
        // Names start at 1 while i starts at 0: i = 11 gives \"F12\", which is F1 + 11.
        for (int i = 0; i < 12; ++i)
            n["F" + std::to_string(i + 1)] = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i);
        // These are listed one by one, without relying on the order of their codes. The message in
        // Key spells out the accepted names by hand and has to be kept in step.
        const std::pair<const char*, KeyCode> others[] = {
            {"Space", KeyCode::Space},
            {"Escape", KeyCode::Escape},
            {"Return", KeyCode::Return},
            {"Tab", KeyCode::Tab},
            {"Backspace", KeyCode::Backspace},
            {"UpArrow", KeyCode::UpArrow},
            {"DownArrow", KeyCode::DownArrow},
            {"LeftArrow", KeyCode::LeftArrow},
            {"RightArrow", KeyCode::RightArrow},
            {"LeftShift", KeyCode::LeftShift},
            {"RightShift", KeyCode::RightShift},
            {"LeftControl", KeyCode::LeftControl},
            {"RightControl", KeyCode::RightControl},
            {"LeftAlt", KeyCode::LeftAlt},
            {"RightAlt", KeyCode::RightAlt},
        };
        for (const auto& [name, key] : others) n[name] = key;
        return n;
    }();
    return names;
}

// One line being read; `error` is set by the first thing wrong with it.
class Line {
public:
    // There must be at least one word: verb() reads the first, and argc() takes 1 from an unsigned
    // size, which would wrap round at 0. ScriptParser::Parse skips empty lines for this reason.
    Line(std::vector<ScriptToken> words, int number) : mWords(std::move(words)), mNumber(number) {}

    const std::string& verb() const { return mWords[0].text; }
    size_t argc() const { return mWords.size() - 1; }
    // Counts from the word after the verb and checks no bounds, so the argument count has to be
    // tested first.
    const ScriptToken& arg(size_t i) const { return mWords[i + 1]; }
    std::vector<ScriptToken> args() const { return {mWords.begin() + 1, mWords.end()}; }

    // Returns false so that a parse function can end with \"return line.Fail(...)\". Later
    // messages are dropped, which lets a function go on checking after a failure and still report
    // the first one.
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    bool Arity(size_t n, const char* usage) {
        if (argc() == n) return true;
        return Fail(
            fmt::format("{} takes {} (usage: {})", verb(), n == 0 ? "no arguments" : Count(n), usage));
    }

    // Both limits are allowed values. An empty result has already set the error, so the caller
    // just passes the failure on; Number works the same way.
    std::optional<long> Integer(size_t i, long min, long max, const char* what) {
        auto n = arg(i).AsInteger();
        if (!n || *n < min || *n > max) {
            Fail(fmt::format("{} must be a whole number from {} to {}; \"{}\" is not", what, min, max,
                             arg(i).text));
            return std::nullopt;
        }
        return n;
    }

    std::optional<double> Number(size_t i, double min, double max, const char* what) {
        auto n = arg(i).AsNumber();
        if (!n || *n < min || *n > max) {
            Fail(
                fmt::format("{} must be a number from {} to {}; \"{}\" is not", what, min, max, arg(i).text));
            return std::nullopt;
        }
        return n;
    }

    // Two numbers from -limit to limit.
    std::optional<engine::Vector2> Point(size_t i, double limit, const char* xName, const char* yName) {
        auto x = Number(i, -limit, limit, xName);
        auto y = Number(i + 1, -limit, limit, yName);
        if (!x || !y) return std::nullopt;
        return engine::Vector2(static_cast<float>(*x), static_cast<float>(*y));
    }

    // Game seconds as the frames they take; a part of a frame counts as a whole one.
    std::optional<long> Seconds(size_t i, const char* what) {
        // The longest time is the one that takes kMaxFrames frames, so the same limit holds for
        // frames and for seconds.
        const double max = ScriptParser::kMaxFrames * static_cast<double>(ScriptParser::kStep);
        auto s = Number(i, 0.0, max, what);
        if (!s) return std::nullopt;
        // The small amount taken off absorbs rounding in the division. With a step of 0.02, for
        // example, 0.5 s may come out as 25.0000005; it stays 25 frames where ceil alone would
        // give 26. A real part of a frame still counts: 0.51 s is 25.5 and becomes 26.
        return static_cast<long>(std::ceil(*s / ScriptParser::kStep - 1e-6));
    }

    ScriptCommand command(Kind kind) const {
        ScriptCommand c;
        c.kind = kind;
        c.line = mNumber;
        return c;
    }

    // Read by ScriptParser::Parse once a parse function has returned false.
    std::string error;

private:
    static std::string Count(size_t n) { return n == 1 ? "one argument" : fmt::format("{} arguments", n); }

    std::vector<ScriptToken> mWords;
    int mNumber;
};

// What the lines before have left, and what this run can do.
struct Context {
    // So a touch that is not down cannot move or lift.
    bool touchDown = false;
    // Set once before the first line; it lets Screenshot refuse the command while parsing.
    bool canScreenshot = false;
};

using Parse = bool (*)(Line&, Context&, ScriptCommand&);

bool Frames(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(1, "frames N")) return false;
    auto n = line.Integer(0, 0, ScriptParser::kMaxFrames, "the frame count");
    // The 0 is a mere filler: when the number is missing this returns false and the command is
    // dropped. The functions below use value_or in the same way.
    out.count = n.value_or(0);
    return n.has_value();
}

bool Seconds(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(1, "seconds S")) return false;
    auto frames = line.Seconds(0, "the seconds");
    out.count = frames.value_or(0);
    return frames.has_value();
}

bool Until(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(2, "until PATH SECONDS")) return false;
    auto frames = line.Seconds(1, "the seconds");
    // Any text is taken as the path; whether such an object exists is not checked while parsing.
    out.name = line.arg(0).text;
    out.count = frames.value_or(0);
    return frames.has_value();
}

bool Tap(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(1, "tap PATH")) return false;
    out.name = line.arg(0).text;
    return true;
}

bool Touch(Line& line, Context& context, ScriptCommand& out) {
    if (!line.Arity(3, "touch X Y down|move|up")) return false;
    // A bad coordinate does not return at once. The phase is still followed below, so after a
    // faulty \"down\" line the matching \"up\" is not reported as a second error.
    auto point = line.Point(0, 1e6, "X", "Y");
    const std::string& phase = line.arg(2).text;
    if (phase == "down") {
        if (context.touchDown) return line.Fail("the touch is already down; move or lift it first");
        out.phase = engine::TouchPhase::Began;
        context.touchDown = true;
    } else if (phase == "move" || phase == "up") {
        if (!context.touchDown) return line.Fail("no touch is down to " + phase);
        out.phase = phase == "move" ? engine::TouchPhase::Moved : engine::TouchPhase::Ended;
        // A move keeps the touch down and an up ends it, after which a new \"down\" is allowed.
        context.touchDown = phase == "move";
    } else {
        return line.Fail("a touch is down, move or up; \"" + phase + "\" is not");
    }
    out.value = point.value_or(engine::Vector2(0.0f));
    return point.has_value();
}

bool Key(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(2, "key NAME down|up")) return false;
    const std::string& name = line.arg(0).text;
    const auto& keys = KeyNames();
    if (auto it = keys.find(name); it != keys.end()) {
        // A key fills key and leaves name empty. A button does the reverse and leaves key at None,
        // which is how the two can be told apart later.
        out.key = it->second;
    } else if (std::find(std::begin(kButtons), std::end(kButtons), name) != std::end(kButtons)) {
        out.name = name;
    } else {
        return line.Fail(
            fmt::format("no key or button is named \"{}\" (buttons: {}; keys: A to Z, Alpha0 "
                        "to Alpha9, F1 to F12, Space, Escape, Return, Tab, Backspace, the "
                        "arrows as UpArrow, the modifiers as LeftShift)",
                        name, fmt::join(kButtons, ", ")));
    }
    const std::string& edge = line.arg(1).text;
    if (edge != "down" && edge != "up") return line.Fail("a key is down or up; \"" + edge + "\" is not");
    out.down = edge == "down";
    return true;
}

bool Axis(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(2, "axis NAME VALUE")) return false;
    out.name = line.arg(0).text;
    if (std::find(std::begin(kAxes), std::end(kAxes), out.name) == std::end(kAxes))
        return line.Fail(fmt::format("no axis is named \"{}\" (axes: {})", out.name, fmt::join(kAxes, ", ")));
    auto v = line.Number(1, -1.0, 1.0, "the axis value");
    out.value.x = static_cast<float>(v.value_or(0.0));
    return v.has_value();
}

bool Stick(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(2, "stick X Y")) return false;
    // The limit applies to X and Y separately, so \"stick 1 1\" is accepted although its length is
    // about 1.41.
    auto value = line.Point(0, 1.0, "X", "Y");
    out.value = value.value_or(engine::Vector2(0.0f));
    return value.has_value();
}

bool Look(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(2, "look DX DY")) return false;
    auto delta = line.Point(0, 1e4, "DX", "DY");
    out.value = delta.value_or(engine::Vector2(0.0f));
    return delta.has_value();
}

bool Scene(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(1, "scene NAME")) return false;
    out.name = line.arg(0).text;
    // Looked up while parsing, so the scene has to be known to the manager before the script is
    // read.
    if (!engine::SceneManager::HasScene(out.name))
        return line.Fail("the game has no scene named \"" + out.name + "\"");
    return true;
}

bool Snapshot(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(1, "snapshot FILE")) return false;
    out.name = line.arg(0).text;
    // An empty name can get past the argument count, because a pair of quotes with nothing between
    // them is one word.
    return !out.name.empty() || line.Fail("snapshot needs a file name");
}

bool Screenshot(Line& line, Context& context, ScriptCommand& out) {
    if (!line.Arity(1, "screenshot FILE")) return false;
    out.name = line.arg(0).text;
    if (out.name.empty()) return line.Fail("screenshot needs a file name");
    return context.canScreenshot || line.Fail("screenshot needs the window, and this run is headless");
}

bool Expect(Line& line, Context&, ScriptCommand& out) {
    std::string error;
    // No Arity call here: the number of words depends on the operator, and ScriptExpect::Parse
    // checks it.
    out.expect = ScriptExpect::Parse(line.args(), error);
    return out.expect.has_value() || line.Fail(error);
}

// With a coin-shop entry the game starts with its pack, as when the start menu sold one.
bool NewGame(Line& line, Context&, ScriptCommand& out) {
    // Has to come before the early return: the default count is 0, which is a valid coin-shop
    // entry and would ask for a pack.
    out.count = -1;
    if (line.argc() == 0) return true;
    if (!line.Arity(1, "newgame [PACK]")) return false;
    // The upper limit is the largest signed 32-bit number.
    auto n = line.Integer(0, 0, 2147483647L, "the coin-shop entry");
    out.count = n.value_or(0);
    return n.has_value();
}

bool Continue(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(1, "continue N")) return false;
    auto n = line.Integer(0, 0, 2147483647L, "the game-file index");
    out.count = n.value_or(0);
    return n.has_value();
}

bool Hurt(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(1, "hurt N")) return false;
    // Starts at 1, so a hit without damage is refused.
    auto n = line.Integer(0, 1, 100000L, "the damage");
    out.count = n.value_or(0);
    return n.has_value();
}

bool Save(Line& line, Context&, ScriptCommand&) {
    return line.Arity(0, "save");
}

// The play scene's clock speed: 2 is the game's own, a day in 600 s.
bool Clock(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(1, "clock SPEED")) return false;
    auto v = line.Number(0, 0.0, 1000.0, "the clock speed");
    out.value.x = static_cast<float>(v.value_or(0.0));
    return v.has_value();
}

// A car of the car table on the ground at X, Z, facing YAW degrees.
bool SpawnCar(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(4, "spawncar NAME X Z YAW")) return false;
    out.name = line.arg(0).text;
    if (out.name.empty()) return line.Fail("spawncar needs a car's name");
    // The name is not looked up in the car table here. All three numbers are read before the
    // result is decided, and the first bad one gives the message.
    auto x = line.Number(1, -500.0, 500.0, "x");
    auto z = line.Number(2, -500.0, 500.0, "z");
    auto yaw = line.Number(3, -360.0, 360.0, "the yaw");
    // The vector has two members, so Z of the world travels in value.y.
    out.value = {static_cast<float>(x.value_or(0.0)), static_cast<float>(z.value_or(0.0))};
    // The yaw is kept in whole degrees, with halves rounded away from zero: 89.5 becomes 90 and
    // -89.5 becomes -90.
    out.count = std::lround(yaw.value_or(0.0));
    // Tests that the numbers are there, not what they are, so a 0 passes.
    return x && z && yaw;
}

// The player on whatever stands at X, Z (HEIGHT above it, to drop from), facing YAW degrees.
bool Place(Line& line, Context&, ScriptCommand& out) {
    // Two counts are allowed, which Arity cannot express.
    if (line.argc() != 3 && line.argc() != 4)
        return line.Fail("place takes three or four arguments (usage: place X Z YAW [HEIGHT])");
    auto x = line.Number(0, -500.0, 500.0, "x");
    auto z = line.Number(1, -500.0, 500.0, "z");
    auto yaw = line.Number(2, -360.0, 360.0, "the yaw");
    // Starts at 0.0 and not empty, so that a height left out counts as valid. A height that is
    // given but bad empties it and makes the last line return false.
    std::optional<double> height = 0.0;
    if (line.argc() == 4) height = line.Number(3, 0.0, 100.0, "the height");
    // HEIGHT is the last word of the line but the middle member of the point: \"place 10 20 90 5\"
    // gives the point (10, 5, 20) and a count of 90.
    out.point = engine::Vector3(static_cast<float>(x.value_or(0.0)), static_cast<float>(height.value_or(0.0)),
                                static_cast<float>(z.value_or(0.0)));
    out.count = std::lround(yaw.value_or(0.0));
    return x && z && yaw && height;
}

// The player turned and the view pitched to look at a world point.
bool Face(Line& line, Context&, ScriptCommand& out) {
    if (!line.Arity(3, "face X Y Z")) return false;
    auto x = line.Number(0, -500.0, 500.0, "x");
    auto y = line.Number(1, -500.0, 500.0, "y");
    auto z = line.Number(2, -500.0, 500.0, "z");
    // Here the words are already in the order of the point, unlike in Place.
    out.point = engine::Vector3(static_cast<float>(x.value_or(0.0)), static_cast<float>(y.value_or(0.0)),
                                static_cast<float>(z.value_or(0.0)));
    return x && y && z;
}

struct Verb {
    const char* name;
    Kind kind;
    Parse parse;
};

// A new command is a row here, a kind in ScriptCommand and a case in the runner.
constexpr Verb kVerbs[] = {
    {"frames", Kind::Frames, Frames},
    {"seconds", Kind::Seconds, Seconds},
    {"until", Kind::Until, Until},
    {"tap", Kind::Tap, Tap},
    {"touch", Kind::Touch, Touch},
    {"key", Kind::Key, Key},
    {"axis", Kind::Axis, Axis},
    {"stick", Kind::Stick, Stick},
    {"look", Kind::Look, Look},
    {"scene", Kind::Scene, Scene},
    {"snapshot", Kind::Snapshot, Snapshot},
    {"screenshot", Kind::Screenshot, Screenshot},
    {"expect", Kind::Expect, Expect},
    {"newgame", Kind::NewGame, NewGame},
    {"continue", Kind::Continue, Continue},
    {"hurt", Kind::Hurt, Hurt},
    {"save", Kind::Save, Save},
    {"clock", Kind::Clock, Clock},
    {"spawncar", Kind::SpawnCar, SpawnCar},
    {"place", Kind::Place, Place},
    {"face", Kind::Face, Face},
};

bool ParseInto(Line& line, Context& context, ScriptCommand& out) {
    for (const auto& verb : kVerbs)
        if (line.verb() == verb.name) {
            // Has to run before the parse function, as it replaces the whole command; afterwards
            // it would wipe out the arguments just read.
            out = line.command(verb.kind);
            return verb.parse(line, context, out);
        }
    return line.Fail("unknown command \"" + line.verb() + "\"");
}

}  // namespace

// Splits a line into words: tap \"Main Menu/Play\" # start gives tap and Main Menu/Play, the
// second marked as quoted. A blank line or a comment gives no words and leaves error untouched, so
// the caller has to look at error to tell it from a failure.
std::vector<ScriptToken> ScriptParser::Tokenize(const std::string& line, std::string& error) {
    std::vector<ScriptToken> words;
    size_t i = 0;
    // getline leaves the carriage return of a Windows line ending in place; without it in this
    // list it would stick to the last word.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        if (space(line[i])) {
            ++i;
            continue;
        }
        // Reached at the start of a word only, so the # in \"a#b\" stays part of the word, as does
        // one inside quotes.
        if (line[i] == '#') break;
        ScriptToken word;
        // A quote opens a quoted word only at the start of a word; further in it is an ordinary
        // character. The word ends at the closing quote, so text right behind it begins a new one.
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word.text += c;
            }
            if (!closed) {
                error = "a quote is opened and never closed";
                return {};
            }
        } else {
            while (i < line.size() && !space(line[i])) word.text += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

ScriptParser::Result ScriptParser::Parse(const std::string& text, const std::string& file,
                                         bool canScreenshot) {
    Result result;
    // Declared outside the loop because a touch put down on one line is moved or lifted on a later
    // one.
    Context context;
    context.canScreenshot = canScreenshot;
    std::istringstream in(text);
    std::string raw;
    // The number also goes up for blank and faulty lines, since continue still runs the increment,
    // so messages carry the line number of the file.
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string error;
        auto words = Tokenize(raw, error);
        if (!error.empty()) {
            result.errors.push_back(fmt::format("{}:{}: {}", file, number, error));
            continue;
        }
        if (words.empty()) continue;
        Line line(std::move(words), number);
        ScriptCommand command;
        // A faulty line does not stop the reading, so one run reports the errors of the whole
        // script. The result can then hold commands and errors together; the command list is
        // complete only when errors is empty.
        if (ParseInto(line, context, command))
            result.commands.push_back(std::move(command));
        else
            result.errors.push_back(fmt::format("{}:{}: {}", file, number, line.error));
    }
    return result;
}
