#pragma once
#include <string>
#include <string_view>

// Ties the files of one save together. While a set is open, the store's writes go to staged files
// beside their targets; Commit lists the targets in a journal and then moves every staged file
// over its target. Settle, run at start-up before anything reads the save folder, completes a set
// whose journal was written and removes the staged files of one that never got that far, so a
// crash at any point leaves the previous save or the new one, never a mix of the two.
class SaveJournal {
public:
    SaveJournal() = delete;

    static constexpr const char* kJournalName = "saveJournal.txt";
    // Not a temporary file's name, so clearing stale temporaries leaves staged files alone.
    static constexpr const char* kStagedSuffix = ".staged";

    // Opens a set for files of `folder`, completing any set an earlier failure left behind.
    static void Begin(const std::string& folder);
    static bool IsOpen();
    // While a set is open and `path` lies in its folder, stages the bytes for it; otherwise writes
    // the file at once. False when the bytes did not reach the disk (and the set then fails).
    static bool Write(const std::string& path, std::string_view bytes);
    // Makes every staged file current and closes the set. False when a file could not be staged or
    // the journal not written: then no target has changed.
    static bool Commit();
    // Closes the set and removes its staged files; no target changes.
    static void Abort();
    // Completes or rolls back what a crash left in `folder`. A key-value file that was completed is
    // read again into the store.
    static void Settle(const std::string& folder);
};
