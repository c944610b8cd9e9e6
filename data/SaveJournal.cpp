/*
 * Replaces several save files as one step: new contents wait in staged copies, a journal naming
 * them marks the moment the new save counts, and renames then put the copies in place. One
 * process-wide set carries the state from Begin through Write to Commit or Abort, which both leave
 * it empty and closed. Commit and Settle share one roll-forward that can be repeated, so moves cut
 * short in one run are finished by the next Settle.
 */
#include "data/SaveJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

using engine::Files;
using engine::Log;

namespace fs = std::filesystem;

namespace {

// Ends a complete journal; Settle completes a save only when it finds this line.
constexpr const char* kCommitLine = "commit";

// Once set, `failed` lasts until the set closes, so one file that could not be staged stops the
// whole commit even when later writes succeed.
struct OpenSet {
    bool open = false;
    bool failed = false;
    std::string folder;
    // File names inside the folder, in the order first staged.
    std::vector<std::string> targets;
};

OpenSet& Set() {
    static OpenSet set;
    return set;
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

// For example npc_0.dat is staged as npc_0.dat.staged. Staying in the same folder lets a plain
// rename replace the target.
std::string Staged(const std::string& target) {
    return target + SaveJournal::kStagedSuffix;
}

// Syncing a file does not by itself make its rename or deletion durable; syncing the folder does.
// A folder that cannot be opened is skipped silently.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A journal names plain files of its own folder only.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// Moves the staged file of every listed target over it; a target whose staged file is gone was
// moved before.
bool RollForward(const std::string& folder, const std::vector<std::string>& targets) {
    bool ok = true;
    for (const auto& name : targets) {
        const std::string target = Join(folder, name);
        const std::string staged = Staged(target);
        // Makes a repeat harmless: if a run stopped after moving the first of two files, the next
        // one skips the first and moves the second.
        if (!Files::Exists(staged)) continue;
        if (std::rename(staged.c_str(), target.c_str()) != 0) {
            Log::Error("SaveJournal: cannot move {} over {}", staged, target);
            // The remaining targets are still tried; the false result tells the caller to keep the
            // journal.
            ok = false;
        }
    }
    SyncFolder(folder);
    return ok;
}

void RemoveStaged(const std::string& folder) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = SaveJournal::kStagedSuffix;
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            Files::Delete(entry.path().string());
    }
}

void ReloadPrefsIfAmong(const std::string& folder, const std::vector<std::string>& targets) {
    for (const auto& name : targets) {
        // The paths are compared as text, so the folder must be spelled as it is in
        // Prefs::FilePath.
        if (Join(folder, name) != engine::Prefs::FilePath()) continue;
        auto bytes = Files::ReadAll(engine::Prefs::FilePath());
        if (!bytes || !engine::Prefs::Restore(*bytes))
            Log::Error("SaveJournal: the completed key-value file {} does not read",
                       engine::Prefs::FilePath());
    }
}

}  // namespace

void SaveJournal::Begin(const std::string& folder) {
    OpenSet& s = Set();
    if (s.open) {
        Log::Warning("SaveJournal: a save set is already open; the new one joins it");
        return;
    }
    // Leftovers are settled before the new set stages anything, because the clean-up would delete
    // the new staged files too.
    Settle(folder);
    s = OpenSet{};
    s.open = true;
    s.folder = folder;
}

bool SaveJournal::IsOpen() {
    return Set().open;
}

bool SaveJournal::Write(const std::string& path, std::string_view bytes) {
    OpenSet& s = Set();
    const std::string prefix = s.folder + "/";
    // The slash in the prefix matters: for the folder /save, /save/npc_0.dat is staged, while
    // /save2/npc_0.dat is written at once.
    if (!s.open || path.compare(0, prefix.size(), prefix) != 0) return Files::WriteAllAtomic(path, bytes);
    const std::string name = path.substr(prefix.size());
    if (!IsPlainName(name)) {
        Log::Error("SaveJournal: {} is not a file of the save folder; the save fails", path);
        s.failed = true;
        return false;
    }
    if (!Files::WriteAllAtomic(Staged(path), bytes)) {
        s.failed = true;
        return false;
    }
    bool known = false;
    for (const auto& t : s.targets) known = known || t == name;
    // Writing a file twice replaces its staged copy, so the last bytes win and the journal names
    // it once.
    if (!known) s.targets.push_back(name);
    return true;
}

bool SaveJournal::Commit() {
    OpenSet& s = Set();
    if (!s.open) return false;
    if (s.failed) {
        Log::Error("SaveJournal: a file of the save could not be staged; the previous save is kept");
        Abort();
        return false;
    }
    // With two staged files the journal reads bagItem_0.dat, npc_0.dat, commit, one to a line. An
    // empty set gives only the last line and moves nothing.
    std::ostringstream journal;
    for (const auto& name : s.targets) journal << name << "\n";
    journal << kCommitLine << "\n";
    const std::string journalPath = Join(s.folder, kJournalName);
    if (!Files::WriteAllAtomic(journalPath, journal.str())) {
        Log::Error("SaveJournal: the journal could not be written; the previous save is kept");
        Abort();
        return false;
    }
    // From here on the new save is the one that counts: a crash is completed at the next start.
    const bool moved = RollForward(s.folder, s.targets);
    if (moved) {
        // The journal goes only after every move; removed earlier, it could not guide the
        // completion of the rest.
        Files::Delete(journalPath);
        SyncFolder(s.folder);
    } else {
        Log::Error("SaveJournal: the save is kept in its journal and completed at the next start");
    }
    s = OpenSet{};
    return true;
}

void SaveJournal::Abort() {
    OpenSet& s = Set();
    if (!s.open) return;
    for (const auto& name : s.targets) Files::Delete(Staged(Join(s.folder, name)));
    s = OpenSet{};
}

void SaveJournal::Settle(const std::string& folder) {
    const std::string journalPath = Join(folder, kJournalName);
    if (Files::Exists(journalPath)) {
        auto text = Files::ReadAll(journalPath).value_or("");
        std::istringstream in(text);
        std::vector<std::string> targets;
        bool complete = false;
        for (std::string line; std::getline(in, line);) {
            if (line == kCommitLine) {
                complete = true;
                break;
            }
            if (IsPlainName(line))
                targets.push_back(line);
            else
                Log::Warning("SaveJournal: the journal names {}, which is not a save file; it is left alone",
                             line);
        }
        if (!complete) {
            // A journal is written whole or not at all, so this one was made by hand or damaged.
            Log::Error("SaveJournal: {} is incomplete; the save it names is rolled back", journalPath);
        } else if (RollForward(folder, targets)) {
            Log::Info("SaveJournal: completed the save of an interrupted run");
            ReloadPrefsIfAmong(folder, targets);
        } else {
            Log::Error("SaveJournal: could not complete the save of an interrupted run; it stays in {}",
                       journalPath);
            // Leaves before the clean-up below, which would delete the staged files that the
            // journal still needs.
            return;
        }
        Files::Delete(journalPath);
    }
    // Also runs without a journal: files staged by a save that never reached its commit are
    // dropped here.
    RemoveStaged(folder);
    SyncFolder(folder);
}
