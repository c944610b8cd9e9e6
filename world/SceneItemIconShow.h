#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

class SceneItemControl;

// The tap-to-pick-up icon over a world item. The item's trigger switches it on while the player is
// near; it then shows while the item is ahead of the camera on the HUD's main screen.
class SceneItemIconShow : public engine::Behaviour {
public:
    static constexpr const char* kPickUpIconPath = "InfoPicture/pickupIcon";
    // Share of the screen width: half the icon's width, and half the tap box's height.
    static constexpr float kHalfWidth = 0.03f;
    static constexpr float kHalfHeight = 0.06f;

    engine::Ref<SceneItemControl> mSceneItemControl;
    bool istrigger = false;
    std::shared_ptr<engine::Texture2D> pickUpIcon;
    engine::Ref<engine::Camera> camera;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    // The item's point on the screen, in pixels from the bottom left: the middle of the tap box.
    engine::Vector3 ScreenPoint() const;
};
