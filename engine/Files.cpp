/*
 * Reads, writes and sets aside whole files through POSIX and std::filesystem calls, and completes
 * fetches from an engine hook at the input phase. A write goes to a new temporary beside its
 * target, is flushed and renamed over it; then the folder is synced at once or noted until the
 * outermost batch ends. Waiting fetches, the batch depth, the noted folders and the test fault
 * live in one static state used without a lock, so callers must stay on one thread.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct PendingFetch {
    FetchOperation op;
    int requestFrame;
};

struct State {
    std::vector<PendingFetch> fetches;
    std::function<bool(const std::string&)> faultBeforeRename;
    int batches = 0;
    std::vector<fs::path> foldersToSync;
};

// CreateTemporary builds its names with this mark and RemoveStaleTemporaries looks for it anywhere
// in a name, so a file meant to last must not contain it.
constexpr std::string_view kTempMark = ".tmp-";

State& S() {
    static State state;
    return state;
}

void CompleteDueFetches() {
    // A fetch made during frame N completes at the start of frame N + 1 at the earliest.
    auto pending = std::move(S().fetches);
    S().fetches.clear();
    for (auto& f : pending) {
        if (Time::frameCount > f.requestFrame)
            f.op.Complete();
        else
            S().fetches.push_back(std::move(f));
    }
}

// Hooks outlive an engine reset, so they are added once per process; a second set would run the
// same work twice each frame.
void EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Instance().AddHook(Engine::Phase::Input, CompleteDueFetches);
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] {
        for (auto& f : S().fetches) f.op.Abort("aborted");
        S().fetches.clear();
        S().faultBeforeRename = nullptr;
    });
}

bool WriteFully(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        // A write may take fewer bytes than asked: if 4 of 10 go out, p moves on by 4 and the next
        // round offers the other 6. A call interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A rename lasts through a power loss only once the folder holding the name is flushed too. A path
// without a parent gives an empty folder, meaning the current one. Failure here is not reported,
// as the file itself is already in place.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Created exclusively and never through a link, so nothing planted at the name is written through.
int CreateTemporary(const fs::path& target, std::string& name) {
    static unsigned counter = 0;
    // The plain name first: reusing one name keeps the folder from filling with dead entries.
    const std::string base = target.string() + std::string(kTempMark) + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For save.dat in process 42 the first try is save.dat.tmp-42, then save.dat.tmp-42-1. The
        // counter runs on across calls, so later retries try fresh numbers.
        name = attempt == 0 ? base : base + "-" + std::to_string(++counter);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; other errors go straight back, with errno left
        // for the caller's log line.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncAfterWrite(const fs::path& folder) {
    if (S().batches == 0) {
        SyncFolder(folder);
        return;
    }
    auto& pending = S().foldersToSync;
    // Each folder is noted once, however many files the batch writes into it.
    if (std::find(pending.begin(), pending.end(), folder) == pending.end()) pending.push_back(folder);
}

}  // namespace

std::optional<std::string> Files::ReadAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // The check uses the open descriptor, not the path, so it describes the very file that is read
    // below. A folder is refused here without a log line.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxReadSize) {
        Log::Error("Files: {} is {} bytes, more than the {} a file may have; not read", path, info.st_size,
                   kMaxReadSize);
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t got = 0;
    // Reads up to the size seen above, since one call may return less; bytes appended later are
    // left out. An empty file skips the loop and gives an empty string, which differs from the
    // empty optional of a failure.
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::Error("Files: cannot read {}: {}", path, std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;  // shrank while being read
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) Log::Warning("Files: cannot delete {}: {}", path, ec.message());
    return !Exists(path);
}

bool Files::WriteAllAtomic(const std::string& path, std::string_view data) {
    EnsureHooks();
    fs::path target(path);
    std::error_code ec;
    // An error here is not checked, because a folder that is still missing makes CreateTemporary
    // fail just below.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temp;
    int fd = CreateTemporary(target, temp);
    if (fd < 0) {
        Log::Error("Files: cannot write {}: {}", path, std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the final name on a file
    // whose contents never arrived.
    bool ok = WriteFully(fd, data) && ::fsync(fd) == 0;
    // close stands first so that it runs even when the write has already failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && S().faultBeforeRename && S().faultBeforeRename(path)) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        Log::Error("Files: writing {} failed; the old file is kept", path);
        fs::remove(temp, ec);
        return false;
    }
    SyncAfterWrite(target.parent_path());
    return true;
}

int Files::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    // A folder that cannot be opened sets ec at once, so the loop is skipped and the result is 0.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.find(kTempMark) == std::string::npos || !it->is_regular_file(ec)) continue;
        if (fs::remove(it->path(), ec)) {
            Log::Warning("Files: removed {}, left by an interrupted write", it->path().string());
            ++removed;
        }
    }
    return removed;
}

Files::SyncBatch::SyncBatch() {
    ++S().batches;
}

Files::SyncBatch::~SyncBatch() {
    // Only the outermost batch syncs: with two nested, the inner end takes the count from 2 to 1
    // and returns, the outer one reaches 0.
    if (--S().batches > 0) return;
    auto folders = std::move(S().foldersToSync);
    S().foldersToSync.clear();
    for (const auto& folder : folders) SyncFolder(folder);
}

FetchOperation Files::Fetch(const std::string& path) {
    EnsureHooks();
    FetchOperation op(path);
    // The stored copy shares its state with the returned one, which is how the caller sees the
    // read complete.
    S().fetches.push_back({op, Time::frameCount});
    return op;
}

void Files::SetFaultBeforeRename(std::function<bool(const std::string& path)> fault) {
    EnsureHooks();
    S().faultBeforeRename = std::move(fault);
}

namespace {

std::string FreeAsideName(const std::string& path) {
    std::error_code ec;
    std::string aside = path + ".damaged";
    // symlink_status does not follow links, so even a dangling link counts as a taken name. The
    // names tried are a.sav.damaged, a.sav.damaged1, a.sav.damaged2 and so on.
    for (int i = 1; fs::exists(fs::symlink_status(aside, ec)); ++i)
        aside = path + ".damaged" + std::to_string(i);
    return aside;
}

}  // namespace

std::optional<std::string> Files::MoveAside(const std::string& path, std::string* error) {
    std::error_code ec;
    std::string aside = FreeAsideName(path);
    fs::rename(path, aside, ec);
    if (!ec) return aside;
    if (error) *error = ec.message();
    return std::nullopt;
}

std::optional<std::string> Files::KeepAside(const std::string& path, std::string* error) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string aside = FreeAsideName(path);
        // link fails on an existing name instead of replacing it. Both names then share the same
        // data until path is replaced by a rename; writing into the file in place would change the
        // kept one too.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            SyncAfterWrite(fs::path(aside).parent_path());
            return aside;
        }
        if (errno != EEXIST) break;
    }
    if (error) *error = std::strerror(errno);
    return std::nullopt;
}

}  // namespace engine
