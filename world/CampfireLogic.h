#pragma once
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

class SceneItemControl;

// A placed campfire: lit with a flint in the hand, it burns its fuel (the item durability) on a
// repeating tick, warms the player near it, opens the cooking screen, goes out and can be lit
// again; once it has burnt more than 300 in all it is gone when it goes out.
class CampfireLogic : public engine::Behaviour {
public:
    static constexpr const char* kLightIconPath = "InfoPicture/campfireOnIcon";
    static constexpr const char* kCookIconPath = "InfoPicture/fireFoodIcon";
    static constexpr const char* kFlintName = "Flint";
    static constexpr float kRadius = 5.0f;
    static constexpr float kLightingSeconds = 2.0f;
    static constexpr float kTickSeconds = 8.4f;
    static constexpr int kBurn = 2;
    static constexpr int kBurnInRain = 3;
    static constexpr int kFuel = 100;
    static constexpr int kBurntToRemove = 300;
    static constexpr float kLightIconHeight = 1.0f;
    static constexpr float kCookIconHeight = 1.7f;
    static constexpr int kTipNoFlint = 20112;
    static constexpr int kTipLit = 20113;
    static constexpr int kTipWarmth = 20114;

    engine::Ref<SceneItemControl> sceneItemControl;
    bool isFlame = false;
    engine::Ref<engine::GameObject> effect;
    std::string name = "Campfire";
    bool istrigger = false;
    std::shared_ptr<engine::Texture2D> campfireOnIcon;
    std::shared_ptr<engine::Texture2D> fireFood;
    int durTotal = 0;
    bool isTouched = false;
    bool canFireFood = false;
    engine::Ref<engine::Camera> cam;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void CampfireOn();
    void LiveTime();
    // Takes up the saved state text: "1" burns again at once (without the tip), anything else
    // leaves the fire unlit. Runs before the component has started.
    void ActiveFromSaveData(const std::string& data);

    // The fuel; 0 without a world item.
    int Fuel() const;
    // Whether a collider of an object tagged "Player" lies within `radius` of `position`.
    static bool PlayerWithin(const engine::Vector3& position, float radius);
    // The warmth flag of the weather control, when there is one.
    static void SetWarm(bool warm);
    // Tip 20114 when the player has the cold affliction.
    static void WarmthTip();

private:
    void Ignite();
    void SetFuel(int fuel);
    void TapToLight();
    // The HUD shows the cooking screen that this fire opened.
    bool CookingHere() const;
    bool mCookingHere = false;
};
