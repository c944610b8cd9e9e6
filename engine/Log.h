#pragma once
#include <fmt/format.h>

#include <string>
#include <vector>

namespace engine {

// Log lines go to stderr and to an in-memory sink that tests read.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void Write(Level level, std::string text);
    static const std::vector<Line>& Lines();
    static bool Contains(const std::string& fragment);
    static void Clear();
    static void SetEcho(bool echo);  // copy lines to stderr (on by default)
};

}  // namespace engine
