#include "app/ScriptParser.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "engine/SceneManager.h"

namespace {

using Kind = ScriptCommand::Kind;

// The named buttons the game reads; every other name of `key` is a key.
const char* const kButtons[] = {"Jump", "Reload"};
// The axes the game reads.
const char* const kAxes[] = {"Horizontal", "Vertical"};

const std::map<std::string, engine::KeyCode>& KeyNames() {
    static const std::map<std::string, engine::KeyCode> names = [] {
        using engine::KeyCode;
        std::map<std::string, KeyCode> n;
        for (int i = 0; i < 26; ++i)
            n[std::string(1, static_cast<char>('A' + i))] =
                static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
        for (int i = 0; i < 10; ++i)
            n["Alpha" + std::to_string(i)] = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
        for (int i = 0; i < 12; ++i)
            n["F" + std::to_string(i + 1)] = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i);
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
    Line(std::vector<ScriptToken> words, int number) : mWords(std::move(words)), mNumber(number) {}

    const std::string& verb() const { return mWords[0].text; }
    size_t argc() const { return mWords.size() - 1; }
    const ScriptToken& arg(size_t i) const { return mWords[i + 1]; }
    std::vector<ScriptToken> args() const { return {mWords.begin() + 1, mWords.end()}; }

    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    bool Arity(size_t n, const char* usage) {
        if (argc() == n) return true;
        return Fail(
            fmt::format("{} takes {} (usage: {})", verb(), n == 0 ? "no arguments" : Count(n), usage));
    }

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

    // Game seconds as the frames they take; a part of a frame counts as a whole one.
    std::optional<long> Seconds(size_t i, const char* what) {
        const double max = ScriptParser::kMaxFrames * static_cast<double>(ScriptParser::kStep);
        auto s = Number(i, 0.0, max, what);
        if (!s) return std::nullopt;
        return static_cast<long>(std::ceil(*s / ScriptParser::kStep - 1e-6));
    }

    ScriptCommand command(Kind kind) const {
        ScriptCommand c;
        c.kind = kind;
        c.line = mNumber;
        return c;
    }

    std::string error;

private:
    static std::string Count(size_t n) { return n == 1 ? "one argument" : fmt::format("{} arguments", n); }

    std::vector<ScriptToken> mWords;
    int mNumber;
};

// What the lines before have left held down, so a touch that is not down cannot move or lift.
struct ParseState {
    bool touchDown = false;
};

bool ParseInto(Line& line, ParseState& state, bool canScreenshot, ScriptCommand& out) {
    const std::string& verb = line.verb();
    if (verb == "frames") {
        if (!line.Arity(1, "frames N")) return false;
        auto n = line.Integer(0, 0, ScriptParser::kMaxFrames, "the frame count");
        out = line.command(Kind::Frames);
        out.count = n.value_or(0);
        return n.has_value();
    }
    if (verb == "seconds") {
        if (!line.Arity(1, "seconds S")) return false;
        auto frames = line.Seconds(0, "the seconds");
        out = line.command(Kind::Seconds);
        out.count = frames.value_or(0);
        return frames.has_value();
    }
    if (verb == "until") {
        if (!line.Arity(2, "until PATH SECONDS")) return false;
        auto frames = line.Seconds(1, "the seconds");
        out = line.command(Kind::Until);
        out.name = line.arg(0).text;
        out.count = frames.value_or(0);
        return frames.has_value();
    }
    if (verb == "tap") {
        if (!line.Arity(1, "tap PATH")) return false;
        out = line.command(Kind::Tap);
        out.name = line.arg(0).text;
        return true;
    }
    if (verb == "touch") {
        if (!line.Arity(3, "touch X Y down|move|up")) return false;
        auto x = line.Number(0, -1e6, 1e6, "X");
        auto y = line.Number(1, -1e6, 1e6, "Y");
        out = line.command(Kind::Touch);
        const std::string& phase = line.arg(2).text;
        if (phase == "down") {
            if (state.touchDown) return line.Fail("the touch is already down; move or lift it first");
            out.phase = engine::TouchPhase::Began;
            state.touchDown = true;
        } else if (phase == "move" || phase == "up") {
            if (!state.touchDown) return line.Fail("no touch is down to " + phase);
            out.phase = phase == "move" ? engine::TouchPhase::Moved : engine::TouchPhase::Ended;
            state.touchDown = phase == "move";
        } else {
            return line.Fail("a touch is down, move or up; \"" + phase + "\" is not");
        }
        if (!x || !y) return false;
        out.value = {static_cast<float>(*x), static_cast<float>(*y)};
        return true;
    }
    if (verb == "key") {
        if (!line.Arity(2, "key NAME down|up")) return false;
        out = line.command(Kind::Key);
        const std::string& name = line.arg(0).text;
        const auto& keys = KeyNames();
        if (auto it = keys.find(name); it != keys.end()) {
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
    if (verb == "axis") {
        if (!line.Arity(2, "axis NAME VALUE")) return false;
        out = line.command(Kind::Axis);
        out.name = line.arg(0).text;
        if (std::find(std::begin(kAxes), std::end(kAxes), out.name) == std::end(kAxes))
            return line.Fail(
                fmt::format("no axis is named \"{}\" (axes: {})", out.name, fmt::join(kAxes, ", ")));
        auto v = line.Number(1, -1.0, 1.0, "the axis value");
        out.value.x = static_cast<float>(v.value_or(0.0));
        return v.has_value();
    }
    if (verb == "stick") {
        if (!line.Arity(2, "stick X Y")) return false;
        auto x = line.Number(0, -1.0, 1.0, "X");
        auto y = line.Number(1, -1.0, 1.0, "Y");
        out = line.command(Kind::Stick);
        if (!x || !y) return false;
        out.value = {static_cast<float>(*x), static_cast<float>(*y)};
        return true;
    }
    if (verb == "look") {
        if (!line.Arity(2, "look DX DY")) return false;
        auto dx = line.Number(0, -1e4, 1e4, "DX");
        auto dy = line.Number(1, -1e4, 1e4, "DY");
        out = line.command(Kind::Look);
        if (!dx || !dy) return false;
        out.value = {static_cast<float>(*dx), static_cast<float>(*dy)};
        return true;
    }
    if (verb == "scene") {
        if (!line.Arity(1, "scene NAME")) return false;
        out = line.command(Kind::Scene);
        out.name = line.arg(0).text;
        if (!engine::SceneManager::HasScene(out.name))
            return line.Fail("the game has no scene named \"" + out.name + "\"");
        return true;
    }
    if (verb == "snapshot" || verb == "screenshot") {
        const bool shot = verb == "screenshot";
        if (!line.Arity(1, shot ? "screenshot FILE" : "snapshot FILE")) return false;
        out = line.command(shot ? Kind::Screenshot : Kind::Snapshot);
        out.name = line.arg(0).text;
        if (out.name.empty()) return line.Fail(verb + " needs a file name");
        if (shot && !canScreenshot) return line.Fail("screenshot needs the window, and this run is headless");
        return true;
    }
    if (verb == "expect") {
        std::string error;
        out = line.command(Kind::Expect);
        out.expect = ScriptExpect::Parse(line.args(), error);
        return out.expect ? true : line.Fail(error);
    }
    if (verb == "newgame") {
        out = line.command(Kind::NewGame);
        return line.Arity(0, "newgame");
    }
    if (verb == "continue") {
        if (!line.Arity(1, "continue N")) return false;
        auto n = line.Integer(0, 0, 2147483647L, "the game-file index");
        out = line.command(Kind::Continue);
        out.count = n.value_or(0);
        return n.has_value();
    }
    return line.Fail("unknown command \"" + verb + "\"");
}

}  // namespace

std::vector<ScriptToken> ScriptParser::Tokenize(const std::string& line, std::string& error) {
    std::vector<ScriptToken> words;
    size_t i = 0;
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        if (space(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        ScriptToken word;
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
    ParseState state;
    std::istringstream in(text);
    std::string raw;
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
        if (ParseInto(line, state, canScreenshot, command))
            result.commands.push_back(std::move(command));
        else
            result.errors.push_back(fmt::format("{}:{}: {}", file, number, line.error));
    }
    return result;
}
