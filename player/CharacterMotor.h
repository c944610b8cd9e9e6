#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/render/Camera.h"
#include "player/CharacterMotorJumping.h"
#include "player/CharacterMotorMovement.h"
#include "player/CharacterMotorMovingPlatform.h"
#include "player/CharacterMotorSliding.h"

// Moves the first-person player: acceleration towards the wanted velocity, gravity and jumps,
// sliding down ground too steep, riding moving ground and swimming; and the game's own rules on
// top of it: fall damage, the water line, footsteps, the run control and the jump button.
class CharacterMotor : public engine::Behaviour {
public:
    CharacterMotor();

    // 0 terrain in water, 1 dry terrain, 2 any other ground, 3 swimming.
    std::vector<std::shared_ptr<engine::AudioClip>> footstep_Sound;
    engine::Ref<engine::AudioSource> mAudioSource;
    float stepTime = 0.0f;
    float stepFreq = 0.4f;
    bool isRuning = false;
    bool canControl = true;
    bool useFixedUpdate = true;
    bool onLadder = false;
    float lastFallTime = -10.0f;
    float lastFallPosition = 0.0f;
    bool CalFallDamage = true;
    // Falls this long or shorter never hurt.
    float fallDamageCheckTime = 0.5f;
    bool preIsGrounded = true;
    // World space, length 0..1.
    engine::Vector3 inputMoveDirection{0.0f};
    // Scales the walking speed; lowered at low stamina.
    float moveFactor = 1.0f;
    bool inputJump = false;
    bool IsRun_formUI = false;
    CharacterMotorMovement movement;
    CharacterMotorJumping jumping;
    CharacterMotorMovingPlatform movingPlatform;
    CharacterMotorSliding sliding;
    bool grounded = true;
    engine::Vector3 groundNormal{0.0f};
    engine::Vector3 lastGroundNormal{0.0f};
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::CharacterController> controller;
    bool inWater = false;
    bool inCrawlDown = false;
    // The camera is below the water line.
    bool UnderWater = false;
    engine::Ref<engine::Camera> cam;

    // Heights of the play map's water: the camera goes under below the first, and a swimmer
    // looking up cannot rise while the camera is above the second.
    float waterLine = 12.0f;
    float swimCeiling = 12.3f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    bool IsGrounded() const { return grounded; }
    bool IsJumping() const { return jumping.jumping; }
    bool IsSliding() const;
    bool IsTouchingCeiling() const;
    bool TooSteep() const;
    engine::Vector3 GetDirection() const { return inputMoveDirection * moveFactor; }
    void SetControllable(bool controllable) { canControl = controllable; }
    float MaxSpeedInDirection(const engine::Vector3& desiredMovementDirection) const;
    float CalculateJumpVerticalSpeed(float targetJumpHeight) const;

    // Buttons of the HUD.
    void WillJump();
    void UIListen_WalkToRun();
    void UIlistern_StopRun();
    void StopRun();
    // By-name messages of the ladder.
    void OnLadder();
    void OffLadder();
    void UnderWaterEffect();

private:
    void UpdateFunction();
    void UpdateFallDamage();
    void FallHurt(float seconds, float factor);
    void DrawFracture();
    void WalkToRun();
    void WaterLineCheck();
    void SwimmingSound();
    void ChooseFootstep(const engine::ControllerColliderHit& hit);
    void SetClip(size_t index);
    void RestoreUnderWater();
    void UpdatePlatformVelocity();
    engine::Vector3 ApplyInputVelocityChange(engine::Vector3 velocity);
    engine::Vector3 ApplyGravityAndJumping(engine::Vector3 velocity);
    engine::Vector3 ApplyGravityAndSwimming(engine::Vector3 velocity) const;
    engine::Vector3 GetDesiredHorizontalVelocity() const;
    engine::Vector3 AdjustGroundVelocityToNormal(const engine::Vector3& hVelocity,
                                                 const engine::Vector3& normal) const;
    float GetMaxAcceleration(bool isGrounded) const;
    bool MoveWithPlatform() const;
    void FollowPlatform();
    void RememberPlatformPoint();
    bool TransfersOnJump() const;
    engine::Routine SubtractNewPlatformVelocity();

    // The look from before a dive, for a scene without weather to restore it from.
    float mDryFog = 0.0f;
    engine::CameraClearFlags mDryClearFlags = engine::CameraClearFlags::Skybox;
};
