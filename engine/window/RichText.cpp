/*
 * Splits marked-up text into runs of one style each. Parse walks the text once with a stack of
 * styles: an opening tag pushes a changed copy of the top style, its end tag pops it, and the text
 * gathered so far is flushed before either happens. Plain runs the same parser and joins the runs,
 * so both agree on what counts as a tag.
 */
#include "engine/window/RichText.h"

#include <charconv>
#include <map>
#include <optional>

namespace engine {

namespace {

struct Style {
    Color color;
    float size;
    bool bold;
    std::string tag;  // the tag that opened it
};

// Names must match exactly, in lower case. Otherwise the value needs '#' and 6 or 8 hex digits:
// "#ff8000" gives 1, 0.502, 0, and alpha keeps its starting 1.
std::optional<Color> ParseColour(const std::string& value) {
    static const std::map<std::string, Color> named = {
        {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}},       {"lime", {0, 1, 0, 1}},
    };
    if (auto it = named.find(value); it != named.end()) return it->second;
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    Color c{1.0f};
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        unsigned byte = 0;
        auto [end, ec] = std::from_chars(value.data() + 1 + i, value.data() + 3 + i, byte, 16);
        // from_chars stops quietly at the first bad digit, so "1g" would pass as 1 without the
        // check on `end`.
        if (ec != std::errc() || end != value.data() + 3 + i) return std::nullopt;
        c[static_cast<int>(i / 2)] = byte / 255.0f;
    }
    return c;
}

// Applies an opening tag to `style`; false when it is not one we know.
bool Open(const std::string& name, const std::string& value, Style& style) {
    if (name == "b" && value.empty()) {
        style.bold = true;
    } else if (name == "i" && value.empty()) {
        // Italics are not drawn; the tag is still taken out.
    } else if (name == "color") {
        auto c = ParseColour(value);
        if (!c) return false;
        style.color = *c;
    } else if (name == "size") {
        int size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value has to be a positive number: "20" passes; "20px", "0" and a number too
        // big for int do not.
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0) return false;
        style.size = static_cast<float>(size);
    } else {
        return false;
    }
    style.tag = name;
    return true;
}

}  // namespace

std::vector<RichText::Run> RichText::Parse(const std::string& text, const Color& color, float size) {
    std::vector<Run> runs;
    // The caller's style is the bottom entry and is never popped, so back() always has something
    // to return.
    std::vector<Style> stack{{color, size, false, ""}};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({current, s.color, s.size, s.bold});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            current += text[i++];
            continue;
        }
        std::string tag = text.substr(i + 1, close - i - 1);
        bool ending = !tag.empty() && tag[0] == '/';
        bool handled = false;
        if (ending) {
            // Only the innermost open tag can be closed. In "<b><i>x</b>" the "</b>" meets "i" on
            // top and stays as text. A tag left open lasts to the end.
            if (stack.size() > 1 && stack.back().tag == tag.substr(1)) {
                flush();
                stack.pop_back();
                handled = true;
            }
        } else {
            size_t eq = tag.find('=');
            std::string name = tag.substr(0, eq);
            std::string value = eq == std::string::npos ? "" : tag.substr(eq + 1);
            // Starting from the current style makes nested tags add up: a colour inside <b> stays
            // bold.
            Style next = stack.back();
            if (Open(name, value, next)) {
                flush();
                stack.push_back(next);
                handled = true;
            }
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text, not everything up to '>', so a real tag further on is
            // still found: "<<b>" gives a literal '<' and then bold.
            current += text[i++];
        }
    }
    flush();
    return runs;
}

std::string RichText::Plain(const std::string& text) {
    std::string out;
    // The colour and size are placeholders; only each run's text is used.
    for (const Run& r : Parse(text, Color(1.0f), 14.0f)) out += r.text;
    return out;
}

}  // namespace engine
