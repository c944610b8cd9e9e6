/*
 * Implements a file read whose copies all share one state block, so the copy a routine holds sees
 * the result set through the copy that Files keeps. The state goes from pending to done once,
 * through Complete or Abort, and whichever comes first stands.
 */
#include "engine/FetchOperation.h"

#include "engine/Files.h"

namespace engine {

FetchOperation::FetchOperation() : mState(std::make_shared<State>()) {}

FetchOperation::FetchOperation(std::string path) : FetchOperation() {
    mState->path = std::move(path);
}

bool FetchOperation::IsDone() const {
    return mState->done;
}
const std::string& FetchOperation::path() const {
    return mState->path;
}
bool FetchOperation::failed() const {
    return mState->done && !mState->error.empty();
}
const std::string& FetchOperation::error() const {
    return mState->error;
}
const std::string& FetchOperation::bytes() const {
    return mState->bytes;
}

void FetchOperation::Complete() {
    if (mState->done) return;
    std::string path = mState->path;
    const std::string filePrefix = "file://";
    if (path.starts_with(filePrefix)) path = path.substr(filePrefix.size());
    if (auto data = Files::ReadAll(path))
        mState->bytes = std::move(*data);
    else
        mState->error = "cannot read " + mState->path;
    mState->done = true;
}

void FetchOperation::Abort(const std::string& error) {
    if (mState->done) return;
    mState->error = error;
    mState->done = true;
}

}  // namespace engine
