/*
 * Appends each line to a process-wide list, after printing it to stderr with a level tag while
 * echo is on.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::vector<Log::Line>& Sink() {
    static std::vector<Log::Line> lines;
    return lines;
}
bool gEcho = true;
constexpr size_t kMaxLines = 10000;  // a long session must not grow the sink without bound
}  // namespace

void Log::Write(Level level, std::string text) {
    if (gEcho) {
        const char* tag = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
        std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
    }
    auto& lines = Sink();
    // At 10000 lines the oldest 5000 go at once, so the cost of shifting the rest is paid once per
    // 5000 writes.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back({level, std::move(text)});
}

const std::vector<Log::Line>& Log::Lines() {
    return Sink();
}

bool Log::Contains(const std::string& fragment) {
    for (const auto& l : Sink())
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    Sink().clear();
}
void Log::SetEcho(bool echo) {
    gEcho = echo;
}

}  // namespace engine
