#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Shows the HUD's install button while `onInstall` is set. Placing goes through the use button,
// so nothing sets the flag and the button stays hidden.
class InstallButton : public engine::Behaviour {
public:
    static inline InstallButton* mInstance = nullptr;

    bool onInstall = false;
    engine::Ref<engine::GameObject> install;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
