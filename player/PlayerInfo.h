#pragma once
#include <memory>

#include "bat/Save.pb.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"

class CharacterMotor;
class CharacterGlobleInfo;
class ItemSticker;

// The player of the play scene: the vital timers, the per-frame clamp and death, hits.
class PlayerInfo : public engine::Behaviour {
public:
    static inline PlayerInfo* mInstance = nullptr;

    // Copies of the basic attributes, made at the end of each frame; the save and the creatures read them.
    float hp = 0.0f;
    float hunger = 0.0f;
    float water = 0.0f;
    float infected = 0.0f;
    float manual = 0.0f;
    float hungerTime = 10.0f;
    float playHurt = 0.0f;
    bool isruning = false;
    engine::Vector3 move{0.0f};
    engine::Vector3 velocity{0.0f};
    engine::Vector2 mSpeed{0.0f};
    engine::Vector3 livePoint{0.0f};
    bool dead = false;
    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;
    float speed = 1.0f;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    engine::Ref<engine::GameObject> Head;
    // The holder the held item's view goes under.
    engine::Ref<ItemSticker> weaponsView;
    engine::Ref<engine::Transform> axe;
    bool fire = false;
    int useCount = 0;
    bool crawldown = false;
    bool isCrawling = false;
    engine::Vector3 crawldownPosition{0.0f};
    std::shared_ptr<engine::AudioClip> beAttackedSound;
    engine::Ref<engine::AudioSource> mAudioSource;
    engine::Ref<CharacterMotor> mMotorCS;
    float stepTime = 0.0f;
    engine::Ref<CharacterGlobleInfo> m_characterGlobleInfo;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::SphereCollider> myHead;
    int countHunger = 0;
    bool isDead = false;
    // The item in the hand; empty when nothing is held.
    std::shared_ptr<ProtoData::EquipmentItem> tmp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Hurt(int hurt);
    void FromBarbedWireDamage();
    void Counthunger();
    void Death();

    void HungerDown();
    void WaterDown();
    void HpUp();
    void HpDown();
    void ManualChange();
    void ImmunityZero();
    void Bleed() {}
    static constexpr const char* kViewFolder = "Prefabs/PlayerWeapons/";

    // Toggles crouching; a crouched player with something less than 1 m overhead stays down.
    void CrawlDown();
    // Shows the view of a newly held item, or with null goes back to bare hands.
    void AttachFPSItemView(std::shared_ptr<ProtoData::EquipmentItem> data);
    // Back to bare hands, losing the held item.
    void AttackFPSUseView();
    // Under water the held item goes back into the bag.
    void EnterWaterNoEquip();
    void CrawlAnimation();

    void UIUpdate();
    void Limit();
    void UpdatePlayerAttribute();
    void init();

private:
    void Footsteps();
    void CanUseCount();
    void CrawlHand();
    void MoveHead();
    bool RoomOverhead() const;
    void SetCrouchSettings(float speed, float height, float radius);
    ItemSticker* Holder() const;
    void DestroyFirstView() const;
    void DestroyEveryView() const;
    // Places the view template by path under the holder, posed by its own weapon animation.
    engine::GameObject* PlaceView(const std::string& path) const;
};
