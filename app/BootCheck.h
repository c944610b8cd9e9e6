#pragma once

// What stops the game while it boots, checked once a frame by the headless and the window loops
// alike: a game without its tables can show nothing a player could use.
class BootCheck {
public:
    static constexpr int kTablesFailedExit = 1;

    // The data store tried to load the tables and failed.
    static bool TablesFailed();
    // Logs the failure and returns the exit code; the caller tears the engine down.
    static int ReportTablesFailed();
};
