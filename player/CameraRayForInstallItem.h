#pragma once
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

class CharacterMotor;

// The install ray of an installable item's held view: a ghost of the object where the player
// looks while the spot is fit (a fairly flat face of the terrain or a building within reach), and
// the placing itself when the install event comes.
class CameraRayForInstallItem : public engine::Behaviour {
public:
    static constexpr const char* kGhostFolder = "Prefabs/ItemPlacingPrefab/";
    static constexpr const char* kPlacedFolder = "Prefabs/ItemPrefab/Tool/";
    static constexpr const char* kPlacedSoundPath = "Sounds/prop/PutSandbag";
    static constexpr float kRaise = 0.2f;
    static constexpr float kFlatEnough = 0.5f;

    float Ranged = 4.0f;
    bool PlacingNormal = true;
    engine::Ref<engine::GameObject> preplacingObject;
    bool canInstall = false;
    engine::RaycastHit surface;
    engine::Ref<engine::Camera> camera;
    engine::Ref<CharacterMotor> mCharacterMotor;
    bool OnAnimationEvent = false;
    std::shared_ptr<engine::AudioClip> SoundPlaced;
    std::shared_ptr<engine::AudioClip> itemInstallClip;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> objectToSnap;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Places the held installable; the item is used up only when something was placed.
    void ItemOnInstall(int id);
    // Builds the placed object at `position`, turned by the Euler angles `rot`; false when
    // nothing was placed (no fit spot, the player in water, no template).
    bool OnInstall(engine::Vector3 position, engine::Vector3 rot, int id);

    // The item's name: the view's object name without its "(Clone)".
    std::string ItemName() const;
    // Whether a ray hit is a spot to place on.
    static bool IsFit(const engine::RaycastHit& hit);

private:
    bool InWater() const;
    void Refuse();
    bool mUsedUp = false;
};
