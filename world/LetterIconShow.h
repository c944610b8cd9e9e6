#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

// The tap icon over a letter: shown while the player is near, the letter is ahead of the camera
// and the HUD is on its main screen; a tap on it picks the letter up.
class LetterIconShow : public engine::Behaviour {
public:
    static constexpr const char* kIconPath = "InfoPicture/letterIcon";
    // Shares of the screen width: the icon's width and height, and half the tap box.
    static constexpr float kWidth = 0.06f;
    static constexpr float kHeight = 0.04f;
    static constexpr float kTapHalfWidth = 0.03f;
    static constexpr float kTapHalfHeight = 0.04f;

    bool istrigger = false;
    std::shared_ptr<engine::Texture2D> pickUpIcon;
    engine::Ref<engine::Camera> cam;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    // The letter's anchor on the screen, in pixels from the bottom left.
    engine::Vector3 Anchor() const;

private:
    void PickUp();
};
