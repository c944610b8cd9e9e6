#include "ui/LoadingDirector.h"

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "ui/UIGameTags.h"

void LoadingDirector::LoadThrough(const std::string& scene) {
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
    async.SetAllowSceneActivation(false);
    while (async.progress() < 0.9f) {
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
    if (t_flag >= 1.0f) {
        t_click = 0.0f;
        t_flag = 0.0f;
        if (loadingT) loadingT->text.clear();
    }
    if (t_click > t_flag + 0.1f) {
        if (loadingT) loadingT->text += ". ";
        t_flag += 0.1f;
    }
}
