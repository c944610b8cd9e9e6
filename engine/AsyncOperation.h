#pragma once
#include <memory>

namespace engine {

// A scene load in the background. Progress stops at 0.9 while the activation is held; a routine
// can co_await it until the new scene is active.
class AsyncOperation {
public:
    AsyncOperation();

    float progress() const;
    bool isDone() const;
    bool allowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);

    bool IsDone() const { return isDone(); }
    AsyncOperation Result() const { return *this; }

    // Used by SceneManager.
    void SetProgress(float value);
    void MarkDone();

private:
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool allowActivation = true;
    };
    std::shared_ptr<State> mState;
};

}  // namespace engine
