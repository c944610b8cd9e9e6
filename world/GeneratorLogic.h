#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SceneItemControl;

// A placed generator: it runs from its start on its fuel (the item durability), powering the
// spotlights within 4, and stops for good when the fuel is used up.
class GeneratorLogic : public engine::Behaviour {
public:
    static constexpr float kRadius = 4.0f;
    static constexpr float kFirstTick = 30.0f;
    static constexpr float kTickSeconds = 1.0f;
    static constexpr int kFuel = 100;

    engine::Ref<SceneItemControl> sceneItemControl;
    bool isStart = false;
    std::string name = "Generator";

    void Awake() override;
    void Start() override;

    void LiveTime();
    void GeneratorOn();
    // Takes up the saved state text: "1" runs again, keeping the fuel it was restored with;
    // anything else leaves it stopped. Runs before the component has started.
    void ActiveFromSaveData(const std::string& data);

    // The fuel; 0 without a world item.
    int Fuel() const;

private:
    void SetFuel(int fuel);
    void Run();
    bool mRestored = false;
};
