#pragma once
#include <memory>
#include <string>

namespace engine {

// A file read that completes on a later frame, as a phone reads its data folder through a URL
// request. A routine awaits it: `auto r = co_await Files::Fetch(path); if (r.failed()) ...`.
class FetchOperation {
public:
    FetchOperation();
    explicit FetchOperation(std::string path);

    bool IsDone() const;
    FetchOperation Result() const { return *this; }

    const std::string& path() const;
    bool failed() const;
    // Empty unless failed.
    const std::string& error() const;
    // The file's bytes once done without failure.
    const std::string& bytes() const;

    // Used by Files.
    void Complete();
    void Abort(const std::string& error);

private:
    struct State {
        std::string path;
        bool done = false;
        std::string error;
        std::string bytes;
    };
    std::shared_ptr<State> mState;
};

}  // namespace engine
