#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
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
};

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

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string TempNameFor(const fs::path& target) {
    static unsigned counter = 0;
    return target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

std::optional<std::string> Files::ReadAll(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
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
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temp = TempNameFor(target);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Files: cannot write {}: {}", path, std::strerror(errno));
        return false;
    }
    bool ok = WriteFully(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && S().faultBeforeRename && S().faultBeforeRename(path)) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        Log::Error("Files: writing {} failed; the old file is kept", path);
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

FetchOperation Files::Fetch(const std::string& path) {
    EnsureHooks();
    FetchOperation op(path);
    S().fetches.push_back({op, Time::frameCount});
    return op;
}

void Files::SetFaultBeforeRename(std::function<bool(const std::string& path)> fault) {
    EnsureHooks();
    S().faultBeforeRename = std::move(fault);
}

std::optional<std::string> Files::MoveAside(const std::string& path, std::string* error) {
    std::error_code ec;
    std::string aside = path + ".damaged";
    for (int i = 1; fs::exists(aside, ec); ++i) aside = path + ".damaged" + std::to_string(i);
    fs::rename(path, aside, ec);
    if (!ec) return aside;
    if (error) *error = ec.message();
    return std::nullopt;
}

}  // namespace engine
