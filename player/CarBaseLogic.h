/*
 * Holds the live state of one car, which sibling components read. CarControl drives the wheels
 * only while IsDrive is set here, and CarSaveDataControl reads fuel and durability from m_carData
 * when the game saves. A spawned or restored car is started through ActiveFromNewData or
 * ActiveFromSaveData, which the save component calls last, once its record has its id, position
 * and rotation.
 */
#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "player/PlayerTextIds.h"
#include "player/carTriggerState.h"

// Forward declarations are enough because only Refs to these types are held; CarControl.h names
// this class the same way, so the two headers do not include each other.
class CarControl;
class CharacterGlobleInfo;
class JoyStickManager;

// One drivable car: its own copy of its table row (fuel and durability change in play), the state
// icon over it, getting in and out, fuel use, damage, fire and explosion, refuel and repair.
class CarBaseLogic : public engine::Behaviour {
public:
    static constexpr const char* kGoodIconPath = "InfoPicture/carGoodIcon";
    static constexpr const char* kOillessIconPath = "InfoPicture/carOillessIcon";
    static constexpr const char* kBrokenIconPath = "InfoPicture/carBrokenIcon";
    static constexpr const char* kStartSoundPath = "Sounds/car/Carstart";
    static constexpr const char* kEngineSoundPath = "Sounds/car/Engine";
    static constexpr const char* kFirePath = "Prefabs/Vehiclc/CarFire";
    // The last part of kFirePath with "(Clone)" added, so a renamed fire prefab needs both
    // constants changed.
    static constexpr const char* kFireName = "CarFire(Clone)";
    static constexpr float kWaterLine = 11.0f;
    static constexpr float kBarSeconds = 4.0f;
    static constexpr float kBlastSeconds = 30.0f;
    static constexpr int kTextNoGas = PlayerTextIds::kNoGasTip;
    static constexpr int kTextNoJack = PlayerTextIds::kNoJackTip;

    // Allocated with the car and read without a null check when the game saves, so it must stay
    // non-null.
    std::shared_ptr<ProtoData::TCar> m_carData = std::make_shared<ProtoData::TCar>();
    // SaveCarItemData takes this as the car's id when the car has no save id yet.
    std::string id;
    engine::Ref<engine::AudioSource> audiosource;
    std::shared_ptr<engine::AudioClip> clashSound;
    std::shared_ptr<engine::ObjectTemplate> fx_Explosion;
    bool car_actived = false;
    // 10 km/h is about 2.8 units per second of rigidbody velocity, by the factor 3.6 that
    // CarControl uses.
    float carCrashSpeed_Threshold = 10.0f;  // km/h
    engine::Ref<engine::GameObject> setObj;
    engine::Ref<engine::GameObject> player_pos;
    bool IsDrive = false;
    engine::Vector2 inputTemp{0.0f, 0.0f};
    bool brakeTemp = false;
    engine::Ref<CarControl> carcontrol;
    engine::Ref<engine::GameObject> m_player;
    engine::Ref<CharacterGlobleInfo> m_characterGlobleInfo;
    engine::Ref<JoyStickManager> m_joystickManager;
    bool IsCarBlast = false;
    std::shared_ptr<engine::Texture2D> carTriggerStateIcon;
    float force = 35.0f;
    bool isTouched = false;
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::Rigidbody> mRigidbody;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> wheelCollider;
    engine::Ref<engine::GameObject> bottomBox;
    float clock_collision = 3.0f;
    bool protected_collision = false;
    float time_oil_drive = 0.0f;
    float time_oil_actived = 0.0f;
    carTriggerState mcarTriggerState = carTriggerState::notrigger;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void StartDrive();
    void EndDrive();
    void UpdatedDrive(float dirction, bool brake, bool gasPress, bool backcar);
    void ActiveFromNewData(const std::string& _id);
    // Receives a record that already holds the saved durability, broken flag and state text, with
    // the transform already at the saved place.
    void ActiveFromSaveData(const ProtoData::SpecialData& _data, const std::string& _id);
    void ZombieAttackCar(int zombieHurt);
    // Leaving out pos_explosion passes the zero vector, which cannot be told from an explosion at
    // the world origin.
    void CarBreak(engine::Vector3 pos, engine::Vector3 pos_explosion = engine::Vector3(0.0f));

    // Delayed calls.
    void RigidbodySleep();
    void ChangeCarSound();
    void freezeRotationOff();
    void CarExplosion();
    void CarAddOil();
    void CarRepair();

    // The icon's screen point: half a unit above the car.
    engine::Vector3 IconScreenPoint() const;

private:
    // The "Gas" or "Jack" that left the hand for a refuel or repair still running.
    std::shared_ptr<ProtoData::EquipmentItem> pendingItem;

    void CheckIconTap();
    // finish must be a member without arguments that returns void, as CarAddOil and CarRepair are;
    // tipWithout takes a text id such as kTextNoGas.
    void StartTimedAction(const char* itemName, void (CarBaseLogic::*finish)(), int tipWithout);
    void ChooseTriggerState();
    void Sink();
    void CalculateOilMass_Drive(float speed);
    void CalculateOilMass_Actived(float speed);
    void SetPlayerBody(bool on);
    void UseWheels(bool on);
    void SetOnFire(const engine::Vector3& pos);
    void RamCreature(const engine::Collision& collision);
    void ChangeDurable(int delta);
    void GiveBackPendingItem();
    engine::Routine ProtectCollision();
};
