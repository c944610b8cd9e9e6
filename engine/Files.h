#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FetchOperation.h"

namespace engine {

// Whole-file access on the local file system.
class Files {
public:
    // Files read whole are never larger than this; a larger one is refused with a log line.
    static constexpr size_t kMaxReadSize = 64u << 20;
    // Empty when the file is missing, cannot be read or is larger than kMaxReadSize.
    static std::optional<std::string> ReadAll(const std::string& path);
    static bool Exists(const std::string& path);
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::string& path);
    // Writes a temporary file in the same folder, flushes it to disk and renames it over `path`,
    // so a crash leaves the old file or the new one, never half of one. Creates missing folders.
    // The temporary file is always a new one (never an existing name or a link planted there).
    [[nodiscard]] static bool WriteAllAtomic(const std::string& path, std::string_view data);
    // Removes the temporary files an interrupted write left in `folder`; returns how many.
    static int RemoveStaleTemporaries(const std::string& folder);

    // While one is alive, writes sync their folder once, when the last batch ends, instead of
    // after every file: a save set of several files costs one folder sync.
    class SyncBatch {
    public:
        SyncBatch();
        ~SyncBatch();
        SyncBatch(const SyncBatch&) = delete;
        SyncBatch& operator=(const SyncBatch&) = delete;
    };
    // Renames a damaged file to path + ".damaged" (or ".damagedN", never over an earlier one) and
    // returns the new name; empty when it could not be moved, with the reason in `error`.
    static std::optional<std::string> MoveAside(const std::string& path, std::string* error = nullptr);
    // Gives the file a second name (path + ".damaged", ".damagedN", never over an earlier one) and
    // leaves it where it is, so it can be replaced atomically afterwards. Empty when it failed.
    static std::optional<std::string> KeepAside(const std::string& path, std::string* error = nullptr);
    // Completes on a later frame; a missing file completes with its error set.
    static FetchOperation Fetch(const std::string& path);

    // For tests: called after the temporary file is written and before the rename; returning true
    // makes the write fail there, as a crash would. Cleared on engine reset.
    static void SetFaultBeforeRename(std::function<bool(const std::string& path)> fault);
};

}  // namespace engine
