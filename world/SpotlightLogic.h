#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SceneItemControl;

// A placed spotlight: its lamp (the child "Light") burns while a running generator within 4
// powers it.
class SpotlightLogic : public engine::Behaviour {
public:
    static constexpr float kRadius = 4.0f;

    engine::Ref<SceneItemControl> sceneItemControl;
    bool isLight = false;
    engine::Ref<engine::GameObject> spotLight;
    std::string name = "Spotlight";

    void Awake() override;
    void Start() override;

    void LightOn();
    void LightOff();

    // Switches every spotlight within `radius` of `position` on or off.
    static void SwitchAround(const engine::Vector3& position, float radius, bool on);

private:
    void SetLamp(bool on);
};
