/*
 * Copies of a handle share one heap-held state, so progress or completion set through one copy
 * shows in all the others.
 */
#include "engine/AsyncOperation.h"

namespace engine {

AsyncOperation::AsyncOperation() : mState(std::make_shared<State>()) {}

float AsyncOperation::progress() const {
    return mState->progress;
}
bool AsyncOperation::isDone() const {
    return mState->done;
}
bool AsyncOperation::allowSceneActivation() const {
    return mState->allowActivation;
}
void AsyncOperation::SetAllowSceneActivation(bool allow) {
    mState->allowActivation = allow;
}
void AsyncOperation::SetProgress(float value) {
    mState->progress = value;
}

void AsyncOperation::MarkDone() {
    // A finished load reads 1 even if the last value set was 0.9.
    mState->progress = 1.0f;
    mState->done = true;
}

}  // namespace engine
