#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Light.h"

// The lights of a creature's eye object, switched together.
class EyeLights {
public:
    static std::vector<engine::Ref<engine::Light>> Collect(const engine::GameObject& eyes) {
        std::vector<engine::Ref<engine::Light>> lights;
        for (auto* light : eyes.GetComponentsInChildren<engine::Light>(true)) lights.push_back(light);
        return lights;
    }
    // Nothing when `isOn` already says `on`.
    static void Switch(std::vector<engine::Ref<engine::Light>>& lights, bool& isOn, bool on) {
        if (isOn == on) return;
        for (auto& light : lights)
            if (light) light->SetEnabled(on);
        isOn = on;
    }
};
