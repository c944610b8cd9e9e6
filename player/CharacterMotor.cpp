/*
 * Moves the player through a CharacterController and adds fall, stamina and water rules.
 * UpdateFunction runs from Update or FixedUpdate, as useFixedUpdate says: it settles fall damage,
 * builds a velocity from input, gravity, jumping and swimming, follows a moving platform and calls
 * Move. Contacts of that move reach OnControllerColliderHit, which fills groundNormal and
 * hitPlatform; the code after the move reads them to detect landing or lift-off and to keep a
 * velocity for the next step. Running goes past this path with SimpleMove.
 */
#include "player/CharacterMotor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "data/UserDataControl.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/RenderSettings.h"
#include "player/AttributesManager.h"
#include "player/DeBuffControl.h"
#include "player/PlayerInfo.h"
#include "ui/UIGameDirector.h"
#include "world/SceneWeatherControl.h"

using engine::Vector3;
namespace Math = engine::Math;

namespace {

constexpr int kFractureChance = 40;
constexpr float kUnderWaterFog = 0.07f;

float Now() {
    return static_cast<float>(engine::Time::time);
}

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

float SqrMagnitude(const Vector3& v) {
    return Math::Dot(v, v);
}

Vector3 MultiplyPoint(const engine::Matrix4x4& m, const Vector3& p) {
    return Vector3(m * engine::Vector4(p, 1.0f));
}

// Turns from one vector towards another, blending their lengths; falls back to a straight blend
// where the turn is undefined (a zero vector, or opposite directions).
Vector3 SlerpVector(const Vector3& from, const Vector3& to, float t) {
    const float lengthFrom = Math::Magnitude(from), lengthTo = Math::Magnitude(to);
    if (lengthFrom < Math::Epsilon || lengthTo < Math::Epsilon) return Math::Lerp(from, to, t);
    const Vector3 a = from / lengthFrom, b = to / lengthTo;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    const float theta = std::acos(Math::Clamp(Math::Dot(a, b), -1.0f, 1.0f));
    const float sinTheta = std::sin(theta);
    if (sinTheta < 1e-5f) return Math::Lerp(from, to, t);
    // For a right angle at t = 0.5 both weights are sin 45 / sin 90 = 0.707, which gives a unit
    // vector halfway between.
    const Vector3 direction = (std::sin((1.0f - t) * theta) * a + std::sin(t * theta) * b) / sinTheta;
    return direction * Math::Lerp(lengthFrom, lengthTo, t);
}

// Null while there is no attributes manager, so callers test the result before they use it.
Varnholt::BasicRoleAttributes* Basic() {
    return AttributesManager::mInstance ? &AttributesManager::mInstance->GetBasicRoleAttributes() : nullptr;
}

bool Crouched() {
    // Crouching follows the parity of the counter: 3 means crouched, 4 means standing. Without a
    // PlayerInfo the player counts as standing.
    return PlayerInfo::mInstance && PlayerInfo::mInstance->useCount % 2 == 1;
}

}  // namespace

CharacterMotor::CharacterMotor() {
    Method("OnLadder", &CharacterMotor::OnLadder);
    Method("OffLadder", &CharacterMotor::OffLadder);
}

void CharacterMotor::Awake() {
    controller = GetComponent<engine::CharacterController>();
    mAudioSource = GetComponent<engine::AudioSource>();
    tr = transform();
}

void CharacterMotor::Start() {
    cam = engine::Camera::main();
    // Needs cam from the line above, because restoring the underwater look changes the camera too.
    RestoreUnderWater();
}

// --- Frame and physics step ----------------------------------------------------------------------

void CharacterMotor::Update() {
    if (PlayerInfo::mInstance && PlayerInfo::mInstance->isDead) return;
    // Comes before the motor step so that a dive sets inWater in time for this frame's swimming
    // velocity.
    WaterLineCheck();
    if (!useFixedUpdate) UpdateFunction();
    if (!grounded) {
        // A jump asked for in the air is dropped when the frame ends ungrounded, so it does not
        // wait for the landing.
        inputJump = false;
        SwimmingSound();
    }
    inCrawlDown = Crouched();
}

void CharacterMotor::FixedUpdate() {
    // Measured before the motor step, so a jump or lift-off in that step passes on the platform's
    // current velocity.
    if (movingPlatform.enabled) UpdatePlatformVelocity();
    if (useFixedUpdate) UpdateFunction();
    if (IsRun_formUI) WalkToRun();
}

void CharacterMotor::UpdatePlatformVelocity() {
    auto& mp = movingPlatform;
    if (!mp.activePlatform) {
        mp.platformVelocity = Vector3(0.0f);
        return;
    }
    // On a new platform lastMatrix was only just taken at the contact, so the velocity is left as
    // it is until a full step lies between two matrices.
    if (!mp.newPlatform) {
        const float dt = engine::Time::deltaTime;
        // The same local point goes through the new and the old matrix, so turning counts as well
        // as sliding. A point that moved 0.1 in 0.02 s gives 5 units per second.
        Vector3 now = MultiplyPoint(mp.activePlatform->localToWorldMatrix(), mp.activeLocalPoint);
        Vector3 before = MultiplyPoint(mp.lastMatrix, mp.activeLocalPoint);
        mp.platformVelocity = dt > 0.0f ? (now - before) / dt : Vector3(0.0f);
    }
    mp.lastMatrix = mp.activePlatform->localToWorldMatrix();
    mp.newPlatform = false;
}

void CharacterMotor::UpdateFunction() {
    const float dt = engine::Time::deltaTime;
    // The step divides by dt further down, so a paused frame must stop here.
    if (dt <= 0.0f) return;
    if (!controller || !controller->isActiveAndEnabled()) {
        // Carried by something else (a car): nothing the motor did not move counts as a fall.
        lastFallTime = Now();
        lastFallPosition = tr->position().y;
        movement.velocity = Vector3(0.0f);
        movingPlatform.activePlatform = nullptr;
        return;
    }
    // Still sees the grounded flag of the previous step, so a landing is charged at the start of
    // the step after it.
    UpdateFallDamage();

    Vector3 velocity = movement.velocity;
    // The order matters: the input step zeroes vertical speed in the air, the gravity step puts it
    // back from movement.velocity, and swimming then overrides it.
    velocity = ApplyInputVelocityChange(velocity);
    velocity = ApplyGravityAndJumping(velocity);
    if (inWater) velocity = ApplyGravityAndSwimming(velocity);

    // Done before lastPosition is taken, so being carried does not count as the player's own
    // velocity.
    if (MoveWithPlatform()) FollowPlatform();

    const Vector3 lastPosition = tr->position();
    Vector3 currentMovementOffset = velocity * dt;
    // Pressing down by at least the step height keeps a grounded body on stairs and slopes. With a
    // step offset of 0.3 and a horizontal move of 0.1, it is pressed down by 0.3.
    const float pushDownOffset =
        std::max(controller->stepOffset, Math::Magnitude(Flat(currentMovementOffset)));
    if (grounded) currentMovementOffset -= pushDownOffset * Math::Up;

    // Cleared so that only contacts reported during this Move count; the handler compares each
    // contact with the best normal so far.
    movingPlatform.hitPlatform = nullptr;
    groundNormal = Vector3(0.0f);
    movement.collisionFlags = controller->Move(currentMovementOffset);
    movement.lastHitPoint = movement.hitPoint;
    lastGroundNormal = groundNormal;

    auto& mp = movingPlatform;
    if (mp.enabled && mp.hitPlatform && mp.activePlatform != mp.hitPlatform) {
        mp.activePlatform = mp.hitPlatform;
        mp.lastMatrix = mp.activePlatform->localToWorldMatrix();
        mp.newPlatform = true;
    }

    // The real velocity never exceeds what was asked, and keeps the share of it the move achieved.
    const Vector3 oldHVelocity = Flat(velocity);
    movement.velocity = (tr->position() - lastPosition) / dt;
    const Vector3 newHVelocity = Flat(movement.velocity);
    if (oldHVelocity == Vector3(0.0f)) {
        movement.velocity = Vector3(0.0f, movement.velocity.y, 0.0f);
    } else {
        // Asked for 4 forward and moved 3, the share is 0.75. A body pushed backwards gets 0
        // rather than a reversed velocity.
        float projected = Math::Dot(newHVelocity, oldHVelocity) / SqrMagnitude(oldHVelocity);
        movement.velocity = oldHVelocity * Math::Clamp01(projected) + movement.velocity.y * Math::Up;
    }

    // The body sank faster than asked or rose less. Sinking comes from the push-down, so the asked
    // speed is restored; rising less means something blocked the way up, so the jump hold ends.
    if (movement.velocity.y < velocity.y - 0.001f) {
        if (movement.velocity.y < 0.0f)
            movement.velocity.y = velocity.y;
        else
            jumping.holdingJumpButton = false;
    }

    const bool touched = groundNormal.y > 0.01f;
    // No ground was found under the push-down: the body has walked off an edge. It takes the
    // platform's velocity along where the transfer mode says so, and the push-down is undone so it
    // does not drop abruptly.
    if (grounded && !touched) {
        grounded = false;
        if (TransfersOnJump()) {
            movement.frameVelocity = mp.platformVelocity;
            movement.velocity += mp.platformVelocity;
        }
        tr->SetPosition(tr->position() + pushDownOffset * Math::Up);
    } else if (!grounded && touched) {
        grounded = true;
        jumping.jumping = false;
        // From here on velocity is meant relative to the platform, so the platform's share has to
        // come off.
        StartCoroutine(SubtractNewPlatformVelocity());
    }

    // Runs after all movement of the step, since FollowPlatform measures the next displacement
    // from this point.
    if (MoveWithPlatform()) RememberPlatformPoint();
}

void CharacterMotor::FollowPlatform() {
    auto& mp = movingPlatform;
    // The same platform with an unchanged world stamp has not moved since the point was
    // remembered, so the extra Move is saved.
    if (mp.rememberedPlatform.get() == mp.activePlatform.get() &&
        mp.activePlatform->worldStamp() == mp.rememberedStamp)
        return;
    // The remembered local point shows where the platform has carried the feet; the difference to
    // its old world position is the distance to follow.
    Vector3 newGlobalPoint = mp.activePlatform->TransformPoint(mp.activeLocalPoint);
    Vector3 moveDistance = newGlobalPoint - mp.activeGlobalPoint;
    if (moveDistance != Vector3(0.0f)) controller->Move(moveDistance);
    if (!mp.activePlatform) return;  // the move's reports may have destroyed it

    engine::Quaternion newGlobalRotation = mp.activePlatform->rotation() * mp.activeLocalRotation;
    engine::Quaternion rotationDiff = newGlobalRotation * Math::Inverse(mp.activeGlobalRotation);
    // Only the turn about the vertical axis is passed on, so a tilting platform does not tip the
    // player over.
    float yRotation = Math::EulerAngles(rotationDiff).y;
    if (yRotation != 0.0f) tr->Rotate({0.0f, yRotation, 0.0f});
}

void CharacterMotor::RememberPlatformPoint() {
    auto& mp = movingPlatform;
    // Centre of the capsule's lower sphere: centre 0, height 2 and radius 0.5 give -1 + 0.5 =
    // -0.5.
    const float footHeight = controller->center().y - controller->height() * 0.5f + controller->radius();
    mp.activeGlobalPoint = tr->position() + Math::Up * footHeight;
    mp.activeLocalPoint = mp.activePlatform->InverseTransformPoint(mp.activeGlobalPoint);
    mp.activeGlobalRotation = tr->rotation();
    mp.activeLocalRotation = Math::Inverse(mp.activePlatform->rotation()) * mp.activeGlobalRotation;
    mp.rememberedPlatform = mp.activePlatform;
    mp.rememberedStamp = mp.activePlatform->worldStamp();
}

engine::Routine CharacterMotor::SubtractNewPlatformVelocity() {
    if (!TransfersOnJump()) co_return;
    // A new platform has no measured velocity yet. The first physics step clears newPlatform and
    // the second can measure a velocity, so the subtraction waits for both.
    if (movingPlatform.newPlatform) {
        engine::Ref<engine::Transform> platform = movingPlatform.activePlatform;
        co_await engine::WaitForFixedUpdate{};
        co_await engine::WaitForFixedUpdate{};
        if (grounded && platform == movingPlatform.activePlatform) co_await engine::NextFrame{};
    }
    movement.velocity -= movingPlatform.platformVelocity;
}

void CharacterMotor::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    // Accepts contacts that face upwards while moving down, and only if they are more level than
    // the best one of this move, so the flattest surface becomes the ground.
    if (!(hit.normal.y > 0.0f && hit.normal.y > groundNormal.y && hit.moveDirection.y < 0.0f)) return;
    // Touching the same spot again keeps the normal it had, so the ground does not jitter.
    if (SqrMagnitude(hit.point - movement.lastHitPoint) > 0.001f || lastGroundNormal == Vector3(0.0f))
        groundNormal = hit.normal;
    else
        groundNormal = lastGroundNormal;
    movingPlatform.hitPlatform = hit.transform();
    movement.hitPoint = hit.point;
    // Ground contact ends the momentum taken over from an earlier platform.
    movement.frameVelocity = Vector3(0.0f);
    ChooseFootstep(hit);
}

// --- Movement core ---------------------------------------------------------------------------------

Vector3 CharacterMotor::ApplyInputVelocityChange(Vector3 velocity) {
    if (!canControl) inputMoveDirection = Vector3(0.0f);

    Vector3 desiredVelocity;
    if (grounded && TooSteep()) {
        // The horizontal part of the normal points downhill. Input along it is scaled by
        // speedControl and the rest by sidewaysControl, so the player can steer a slide but not
        // stop its pull.
        Vector3 slide = Math::Normalize(Flat(groundNormal));
        Vector3 projectedMoveDir = slide * Math::Dot(inputMoveDirection, slide);
        desiredVelocity = slide + projectedMoveDir * sliding.speedControl +
                          (inputMoveDirection - projectedMoveDir) * sliding.sidewaysControl;
        desiredVelocity *= sliding.slidingSpeed;
    } else {
        desiredVelocity = GetDesiredHorizontalVelocity();
    }

    if (movingPlatform.enabled && movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer) {
        desiredVelocity += movement.frameVelocity;
        desiredVelocity.y = 0.0f;
    }

    // On the ground the wish is tilted along the slope. In the air the vertical part is zeroed, so
    // the acceleration limit below is spent on horizontal change alone.
    if (grounded)
        desiredVelocity = AdjustGroundVelocityToNormal(desiredVelocity, groundNormal);
    else
        velocity.y = 0.0f;

    // Limits the change per step: an acceleration of 30 over 0.02 s allows 0.6 units per second.
    const float maxVelocityChange = GetMaxAcceleration(grounded) * engine::Time::deltaTime;
    Vector3 velocityChangeVector = Math::ClampMagnitude(desiredVelocity - velocity, maxVelocityChange);
    if (grounded || canControl) velocity += velocityChangeVector;
    // Upward speed is cut on the ground so that walking up a slope cannot throw the body off it.
    if (grounded) velocity.y = std::min(velocity.y, 0.0f);
    return velocity;
}

Vector3 CharacterMotor::ApplyGravityAndJumping(Vector3 velocity) {
    const float now = Now();
    const float dt = engine::Time::deltaTime;
    if (!inputJump || !canControl) {
        jumping.holdingJumpButton = false;
        jumping.lastButtonDownTime = -100.0f;
    }
    // A negative time means no press is waiting, so a request that is still pending keeps its
    // first moment.
    if (inputJump && jumping.lastButtonDownTime < 0.0f && canControl) jumping.lastButtonDownTime = now;

    if (grounded) {
        velocity.y = std::min(0.0f, velocity.y) - movement.gravity * dt;
    } else {
        // Starts from the last real vertical speed, because the input step has zeroed the one
        // passed in.
        velocity.y = movement.velocity.y - movement.gravity * dt;
        // A held button cancels gravity along the jump for a while, so the jump climbs higher.
        if (jumping.jumping && jumping.holdingJumpButton &&
            now <
                jumping.lastStartTime + jumping.extraHeight / CalculateJumpVerticalSpeed(jumping.baseHeight))
            velocity += jumping.jumpDir * movement.gravity * dt;
        velocity.y = std::max(velocity.y, -movement.maxFallSpeed);
    }

    if (!grounded) return velocity;
    if (jumping.enabled && canControl && now - jumping.lastButtonDownTime < 0.2f) {
        // Cleared before the move, so UpdateFunction skips the push-down that would work against
        // the take-off.
        grounded = false;
        jumping.jumping = true;
        jumping.lastStartTime = now;
        jumping.lastButtonDownTime = -100.0f;
        jumping.holdingJumpButton = true;
        float lean = TooSteep() ? jumping.steepPerpAmount : jumping.perpAmount;
        // A lean of 0 jumps straight up and 1 jumps along the ground normal.
        jumping.jumpDir = SlerpVector(Math::Up, groundNormal, lean);
        // Downward speed is dropped first, so the take-off speed does not depend on what gravity
        // had just added.
        velocity.y = 0.0f;
        velocity += jumping.jumpDir * CalculateJumpVerticalSpeed(jumping.baseHeight);
        if (TransfersOnJump()) {
            movement.frameVelocity = movingPlatform.platformVelocity;
            velocity += movingPlatform.platformVelocity;
        }
    } else {
        jumping.holdingJumpButton = false;
    }
    return velocity;
}

Vector3 CharacterMotor::ApplyGravityAndSwimming(Vector3 velocity) const {
    if (!cam) return velocity;
    float pitch = cam->transform()->localEulerAngles().x;
    // Angles run from 0 to 360, so looking up by 30 degrees reads as 330 and becomes -30. That
    // rises at a third of gravity, while looking down 45 sinks at half of it.
    if (pitch > 300.0f) pitch -= 360.0f;
    // Near the surface looking up no longer lifts the swimmer; looking down still dives.
    if (pitch < 0.0f && cam->transform()->position().y > swimCeiling)
        velocity.y = 0.0f;
    else
        velocity.y = -(pitch / 90.0f) * movement.gravity;
    return velocity;
}

Vector3 CharacterMotor::GetDesiredHorizontalVelocity() const {
    // Worked out in local space because the forward, backward and sideways limits differ.
    Vector3 desiredLocalDirection = tr->InverseTransformDirection(inputMoveDirection * moveFactor);
    float maxSpeed = MaxSpeedInDirection(desiredLocalDirection);
    return tr->TransformDirection(desiredLocalDirection * maxSpeed);
}

Vector3 CharacterMotor::AdjustGroundVelocityToNormal(const Vector3& hVelocity, const Vector3& normal) const {
    Vector3 sideways = Math::Cross(Math::Up, hVelocity);
    // The two cross products turn the velocity into the slope's plane, and the length is put back,
    // so speed is the same uphill and on the flat.
    return Math::Normalize(Math::Cross(sideways, normal)) * Math::Magnitude(hVelocity);
}

float CharacterMotor::MaxSpeedInDirection(const Vector3& desiredMovementDirection) const {
    if (desiredMovementDirection == Vector3(0.0f)) return 0.0f;
    // The limits form an ellipse. With 6 forward and 4 sideways the multiplier is 1.5: straight
    // ahead gives 1.5 * 4 = 6 and pure sideways gives 4.
    const float zAxisEllipseMultiplier =
        (desiredMovementDirection.z > 0.0f ? movement.maxForwardSpeed : movement.maxBackwardsSpeed) /
        movement.maxSidewaysSpeed;
    Vector3 temp = Math::Normalize(
        Vector3(desiredMovementDirection.x, 0.0f, desiredMovementDirection.z / zAxisEllipseMultiplier));
    return Math::Magnitude(Vector3(temp.x, 0.0f, temp.z * zAxisEllipseMultiplier)) *
           movement.maxSidewaysSpeed;
}

float CharacterMotor::CalculateJumpVerticalSpeed(float targetJumpHeight) const {
    // Speed that gravity uses up exactly at the wanted height: height 1 with gravity 20 gives
    // about 6.3.
    return std::sqrt(2.0f * targetJumpHeight * movement.gravity);
}

float CharacterMotor::GetMaxAcceleration(bool isGrounded) const {
    return isGrounded ? movement.maxGroundAcceleration : movement.maxAirAcceleration;
}

bool CharacterMotor::TooSteep() const {
    // A 45 degree limit makes any normal with y of 0.707 or less too steep. The zero normal of a
    // body in the air passes as well, so callers that mean the ground check grounded too.
    return groundNormal.y <= std::cos(controller ? controller->slopeLimit * Math::Deg2Rad : 0.0f);
}

bool CharacterMotor::IsSliding() const {
    return grounded && sliding.enabled && TooSteep();
}

bool CharacterMotor::IsTouchingCeiling() const {
    return (movement.collisionFlags & engine::Above) != 0;
}

bool CharacterMotor::MoveWithPlatform() const {
    return movingPlatform.enabled && movingPlatform.activePlatform &&
           (grounded || movingPlatform.movementTransfer == MovementTransferOnJump::PermaLocked);
}

bool CharacterMotor::TransfersOnJump() const {
    const auto transfer = movingPlatform.movementTransfer;
    return movingPlatform.enabled && (transfer == MovementTransferOnJump::InitTransfer ||
                                      transfer == MovementTransferOnJump::PermaTransfer);
}

// --- Survival rules --------------------------------------------------------------------------------

void CharacterMotor::UpdateFallDamage() {
    // Acts only when grounded has changed: leaving the ground stores time and height, landing
    // compares against them.
    if (UnderWater || grounded == preIsGrounded) return;
    preIsGrounded = grounded;
    const float height = tr->position().y;
    if (!grounded) {
        lastFallTime = Now();
        lastFallPosition = height;
        return;
    }
    if (!CalFallDamage) return;
    // The time off the ground sets the damage; the drop only chooses the factor.
    const float seconds = Now() - lastFallTime;
    if (seconds > fallDamageCheckTime) {
        const float drop = lastFallPosition - height;
        if (drop > 5.0f && drop < 10.0f) {
            FallHurt(seconds, 15.0f);
            if (engine::Random::Range(0, 100) < kFractureChance) DrawFracture();
        } else if (drop > 10.0f) {
            if (engine::Random::Range(0, 100) < kFractureChance) DrawFracture();
            FallHurt(seconds, 30.0f);
        }
    }
    lastFallTime = Now();
    lastFallPosition = height;
}

void CharacterMotor::FallHurt(float seconds, float factor) {
    // A 1.2 s fall at factor 15 costs 18 hp; the fraction is cut off and one fall costs at most
    // 80.
    if (auto* b = Basic()) b->hp -= std::min(std::trunc(seconds * factor), 80.0f);
    if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/action/BeAttack"))
        engine::AudioSource::PlayClipAtPoint(clip, tr->position());
}

void CharacterMotor::DrawFracture() {
    if (auto* debuffs = GetComponent<DeBuffControl>()) debuffs->FractureDamage();
}

void CharacterMotor::WalkToRun() {
    auto* hud = UIGameDirector::mInstance;
    if (inWater || !hud || hud->curUIModle != UIModle::main) return;
    // A fracture blocks running, and the player gets a tip instead of movement.
    if (DeBuffControl::mInstance && DeBuffControl::mInstance->fractureHurt) {
        hud->ActiveTipInGame(LanguageSeting::GetString(20105));
        return;
    }
    if (Crouched() || !controller) return;
    auto* b = Basic();
    if (!b) return;
    const float dt = engine::Time::deltaTime;
    if (b->vit > 2.0f) {
        isRuning = true;
        controller->SimpleMove(tr->forward() * movement.maxForwardSpeed * 2.0f);
        stepTime += dt;
        // Stamina is paid together with the step sound, once per stepFreq seconds, not on every
        // physics step.
        if (stepTime > stepFreq) {
            stepTime = 0.0f;
            if (mAudioSource) mAudioSource->Play();
            b->vit -= 5.0f;
        }
        return;
    }
    // Worn out: still forward, at walking pace and without cost.
    stepTime += dt;
    if (stepTime > 2.0f * stepFreq) {
        stepTime = 0.0f;
        if (mAudioSource) mAudioSource->Play();
    }
    controller->SimpleMove(tr->forward() * movement.maxForwardSpeed);
}

void CharacterMotor::WillJump() {
    auto* player = PlayerInfo::mInstance;
    // While the player is down or crawling, the jump button calls CrawlDown instead of asking for
    // a jump.
    if (player && (player->crawldown || player->isCrawling)) {
        player->CrawlDown();
        return;
    }
    if (!Crouched()) inputJump = true;
}

void CharacterMotor::UIListen_WalkToRun() {
    // Records the held button; isRuning is set separately, once WalkToRun really runs.
    IsRun_formUI = true;
}

void CharacterMotor::UIlistern_StopRun() {
    IsRun_formUI = false;
    isRuning = false;
}

void CharacterMotor::StopRun() {
    // Leaves the button flag alone, so a button still held sets isRuning again on the next running
    // step.
    isRuning = false;
}

void CharacterMotor::OnLadder() {
    onLadder = true;
}

void CharacterMotor::OffLadder() {
    onLadder = false;
}

void CharacterMotor::WaterLineCheck() {
    if (!cam) return;
    // The camera's height decides, not the body's, and only crossing the line does anything, so
    // the effects and the breath debuff switch once per dive.
    const float y = cam->transform()->position().y;
    if (y < waterLine && !UnderWater) {
        UnderWater = true;
        inWater = true;
        UnderWaterEffect();
        if (DeBuffControl::mInstance) DeBuffControl::mInstance->BreathDebuffActive();
    } else if (y >= waterLine && UnderWater) {
        // Coming up leaves inWater alone: only leaving the water volume clears it.
        UnderWater = false;
        UnderWaterEffect();
        if (DeBuffControl::mInstance) DeBuffControl::mInstance->BreathDebuffRemove();
    }
}

void CharacterMotor::SwimmingSound() {
    if (!inWater || movement.velocity == Vector3(0.0f) || !mAudioSource) return;
    SetClip(3);
    if (!mAudioSource->isPlaying()) mAudioSource->Play();
}

void CharacterMotor::ChooseFootstep(const engine::ControllerColliderHit& hit) {
    // Only contacts on every tenth frame are looked at, which keeps the ground lookup cheap; this
    // picks the clip and does not play it.
    if (engine::Time::frameCount % 10 != 0 || !grounded) return;
    const engine::GameObject* ground = hit.gameObject();
    if (ground && ground->tag == "Terrain")
        SetClip(inWater ? 0 : 1);
    else
        SetClip(2);
}

// Slot order is fixed by the callers: 0 terrain in water, 1 dry terrain, 2 other ground, 3
// swimming. A short list or a missing audio source leaves the clip unchanged.
void CharacterMotor::SetClip(size_t index) {
    if (index >= footstep_Sound.size() || !mAudioSource) return;
    if (mAudioSource->clip != footstep_Sound[index]) mAudioSource->clip = footstep_Sound[index];
}

void CharacterMotor::UnderWaterEffect() {
    engine::Transform* effect = cam ? cam->transform()->Find("UnderWaterEffect") : nullptr;
    if (UnderWater) {
        if (effect) effect->gameObject()->SetActive(true);
        // The dry look has to be stored before the next lines overwrite it. With a weather control
        // this is not needed, since surfacing asks it for fog and sky.
        if (!SceneWeatherControl::mInstance) {
            mDryFog = engine::RenderSettings::fogDensity;
            if (cam) mDryClearFlags = cam->clearFlags;
        }
        engine::RenderSettings::fogDensity = kUnderWaterFog;
        if (cam) cam->clearFlags = engine::CameraClearFlags::SolidColor;
        if (PlayerInfo::mInstance && PlayerInfo::mInstance->tmp) PlayerInfo::mInstance->EnterWaterNoEquip();
        return;
    }
    if (effect) effect->gameObject()->SetActive(false);
    if (const auto* weather = SceneWeatherControl::mInstance) {
        engine::RenderSettings::fogDensity = weather->FogIntensity_Temp;
        // A horror night owns the camera's look.
        if (!weather->isHorrorTime && cam)
            cam->clearFlags = weather->Sky_Used_Temp ? engine::CameraClearFlags::Skybox
                                                     : engine::CameraClearFlags::SolidColor;
        return;
    }
    // No weather to ask: back to the look from before the dive.
    engine::RenderSettings::fogDensity = mDryFog;
    if (cam) cam->clearFlags = mDryClearFlags;
}

void CharacterMotor::RestoreUnderWater() {
    if (GameDataKit::CheckIfNewGame()) return;
    const int index = UserDataControl::mInstance ? UserDataControl::mInstance->mGameSystem.currentindex() : 0;
    // The flag is kept per save slot, so slot 2 reads "UnderWater_2"; a missing key counts as dry.
    UnderWater = engine::Prefs::GetInt("UnderWater_" + std::to_string(index), 0) != 0;
    if (!UnderWater) return;
    // The whole look of being under water, not only the flag: fog and camera as well.
    UnderWaterEffect();
    inWater = true;
}
