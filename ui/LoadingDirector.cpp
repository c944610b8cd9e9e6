/*
 * Moves between scenes by way of the loading scene. LoadThrough stores the target and opens that
 * scene, whose Start sets a tip and begins a coroutine that loads the target, while Update runs
 * the dots independently of the progress.
 */
#include "ui/LoadingDirector.h"

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "ui/UIGameTags.h"

void LoadingDirector::LoadThrough(const std::string& scene) {
    // Set before the switch because StartLoading reads it in the new scene; being static, it
    // outlives the old one.
    next = scene;
    engine::SceneManager::LoadScene("Loading");
}

void LoadingDirector::Awake() {
    mInstance = this;
}

void LoadingDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void LoadingDirector::Start() {
    if (tipsT) tipsT->text = UIGameTags::GetTips();
    StartCoroutine(StartLoading());
}

// The shown progress climbs one percent a frame, so even an instant load is seen.
engine::Routine LoadingDirector::StartLoading() {
    async = engine::SceneManager::LoadSceneAsync(next);
    // Holds the loaded scene back until the count and the final pause are over.
    async.SetAllowSceneActivation(false);
    while (async.progress() < 0.9f) {
        // A progress of 0.45 gives a target of 45, which the inner loop reaches one frame at a
        // time before looking at the progress again.
        int target = static_cast<int>(async.progress() * 100.0f);
        while (nDisplayProcess < target) {
            ++nDisplayProcess;
            co_await engine::NextFrame{};
        }
        co_await engine::NextFrame{};
    }
    while (nDisplayProcess < 100) {
        ++nDisplayProcess;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{1.5f};
    async.SetAllowSceneActivation(true);
}

void LoadingDirector::Update() {
    t_click += engine::Time::deltaTime;
    RunDots(t_click, t_flag, loadingT.get());
}

// With 0.1 added ten times in single precision the flag passes 1 after the tenth dot.
void LoadingDirector::RunDots(float& clock, float& flag, engine::Text* dots) {
    // Runs on the call after the tenth dot, so the full row stays for a frame.
    if (flag >= 1.0f) {
        clock = 0.0f;
        flag = 0.0f;
        if (dots) dots->text.clear();
    }
    // The clock is not reset between dots, so they fall due just after 0.1, 0.2, 0.3 s and so on.
    // After a frame of 0.35 s the next calls add one dot each until the flag catches up.
    if (clock > flag + 0.1f) {
        if (dots) dots->text += ". ";
        flag += 0.1f;
    }
}
