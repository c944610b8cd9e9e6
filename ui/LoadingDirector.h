#pragma once
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

// The loading scene: loads the scene named in `next` in the background behind a tip and running
// dots, never in fewer than 100 frames plus 1.5 s.
class LoadingDirector : public engine::Behaviour {
public:
    static inline LoadingDirector* mInstance = nullptr;
    // Written by whoever leaves a scene through the loading scene.
    static inline std::string next = "PlayerInfo";

    // Leaves the running scene for `scene` through the loading scene.
    static void LoadThrough(const std::string& scene);
    // The running dots: one ". " a frame at most, every 0.1 s of `clock`, emptied after ten.
    static void RunDots(float& clock, float& flag, engine::Text* dots);

    engine::Ref<engine::Text> tipsT;
    engine::Ref<engine::Text> loadingT;
    engine::AsyncOperation async;
    int nDisplayProcess = 0;
    float t_click = 0.0f;
    float t_flag = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine StartLoading();
};
