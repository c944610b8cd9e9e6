#pragma once
#include <string>
#include <vector>

namespace engine {

// Where the game reads and writes, and the few things a phone would do for it.
// Each folder is chosen by, in order: the command line (--data DIR, --save-dir DIR), the
// environment (SURVIVAL_DATA, SURVIVAL_SAVE_DIR), the default.
class Application {
public:
    // The read-only data folder; by default the build's assets folder.
    static std::string streamingAssetsPath();
    // The folder for saves and settings; by default $XDG_DATA_HOME/survival, else
    // ~/.local/share/survival.
    static std::string persistentDataPath();

    // Takes --data and --save-dir (also as --data=DIR); leaves every other argument alone.
    static void ParseCommandLine(int argc, const char* const* argv);
    static void SetStreamingAssetsPath(const std::string& path);
    static void SetPersistentDataPath(const std::string& path);

    // Logged; handed to xdg-open only while a window runs.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static void SetWindowed(bool windowed);
    static bool isWindowed();
};

}  // namespace engine
