#pragma once

#include <set>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "world/ItemType.h"
#include "world/SceneItemType.h"

class SceneItemSpawnerEditor;

// The play scene's spawner of world items: a new game scatters items over the spawn points, a
// continued game restores them and the special objects from the save, and a world refresh spawns
// a new set with a top-up of cars. The work is spread over frames.
class SceneItemInit : public engine::Behaviour {
public:
    using EditList = std::vector<engine::Ref<SceneItemSpawnerEditor>>;
    using PreIDDic = tsl::ordered_map<std::string, std::vector<std::string>>;

    static inline SceneItemInit* mInstance = nullptr;

    std::vector<engine::Ref<engine::Transform>> drugItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> foodItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> weaponItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> armorItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> toolItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> carItemPosition_Parent;
    std::vector<engine::Ref<engine::Transform>> staffItemPosition_Parent;

    EditList drugEditList, foodEditList, weaponEditList, armorEditList, toolEditList, carEditList,
        staffEditList;
    // The seven lists in the order drug, food, weapon, armor, tool, car, staff.
    std::vector<EditList*> allEditList;

    engine::Ref<engine::Transform> SavedItemParent_other;
    engine::Ref<engine::Transform> SavedItemParent_car;
    engine::Ref<engine::Transform> newItemParent_other;
    engine::Ref<engine::Transform> newItemParent_car;

    TableDic<std::string, ProtoData::TDrug> drugDic;
    TableDic<std::string, ProtoData::TFood> foodDic;
    TableDic<std::string, ProtoData::TWeapon> weaponDic;
    TableDic<std::string, ProtoData::TArmor> armorDic;
    TableDic<std::string, ProtoData::TTool> toolDic;
    TableDic<std::string, ProtoData::TCar> carDic;
    TableDic<std::string, ProtoData::TStaff> staffDic;

    PreIDDic DrugAreaPreIDDic, FoodAreaPreIDDic, WeaponAreaPreIDDic, ArmorAreaPreIDDic, ToolAreaPreIDDic,
        CarAreaPreIDDic, StaffAreaPreIDDic;

    static inline SaveDic<int, ProtoData::SceneItemDataSave> sceneItemDic;
    int AllCount_Car = 10;

    static constexpr float kGroundRay = 400.0f;
    static constexpr float kGroundLift = 0.1f;
    static constexpr float kCarLift = 2.0f;
    static constexpr int kItemsPerFrame = 10;
    static constexpr int kSpecialRestoreDelayFrames = 10;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // False while a new-game pass or either restore routine is still building the world: a save
    // or refresh then would store or clear half of it.
    bool IsWorldReady() const;

    void GetItemDic();
    void PositionClear();
    void PositionInit();
    void AreaPreIDClear();
    void AreaPreIDInit();

    engine::Routine NewGameInit();
    void ItemInitByType(SceneItemSpawnerEditor& data);
    void DrugItemInitByArea(int index, engine::Vector3 pos);
    void FoodItemInitByArea(int index, engine::Vector3 pos);
    void WeaponItemInitByArea(int index, engine::Vector3 pos);
    void ArmorItemInitByArea(int index, engine::Vector3 pos);
    void ToolItemInitByArea(int index, engine::Vector3 pos);
    void CarItemInitByArea(int index, engine::Vector3 pos);
    void StaffItemInitByArea(int index, engine::Vector3 pos);
    static engine::Vector3 DetectGround(engine::Vector3 position);

    engine::Routine SavedSceneItemInit();
    engine::Routine SaveSpecialItemInit();
    void SavedDrugItemInit(int id, engine::Vector3 spawnPoint, engine::Vector3 spawnRot, int dur,
                           std::string specialID);
    void SavedFoodItemInit(int id, engine::Vector3 spawnPoint, engine::Vector3 spawnRot, int dur,
                           std::string specialID);
    void SavedWeaponItemInit(int id, engine::Vector3 spawnPoint, engine::Vector3 spawnRot, int dur,
                             std::string specialID);
    void SavedArmorItemInit(int id, engine::Vector3 spawnPoint, engine::Vector3 spawnRot, int dur,
                            std::string specialID);
    void SavedToolItemInit(int id, engine::Vector3 spawnPoint, engine::Vector3 spawnRot, int dur,
                           std::string specialID);
    void SavedCarItemInit(int id, engine::Vector3 spawnPoint, engine::Vector3 spawnRot, int dur,
                          std::string specialID);
    void SavedStaffItemInit(int id, engine::Vector3 spawnPoint, engine::Vector3 spawnRot, int dur,
                            std::string specialID);

    void Item_Refresh();
    engine::Routine ReFreshInit_Normal();
    engine::Routine ReFreshInit_Special();
    static int LiveCarCount();

    // The spawn prefix of a point ("3003" for weapons of area 03); empty for a kind outside 0 to 6.
    static std::string SpawnPrefix(const SceneItemSpawnerEditor& data);

private:
    int running = 0;  // routines that are building the world
    // Prefixes already reported as having no ids, so a pass says so once.
    std::set<std::string> reportedPrefixes;

    const std::vector<std::string>* IdsOfPrefix(ItemType type, const std::string& prefix) const;
    // The pass over every point list but `skipped` (none when it is past the end).
    engine::Routine SpawnPass(size_t skipped, bool reportRefresh);
    engine::GameObject* SpawnNew(int index, SceneItemType type, engine::Vector3 pos);
    engine::GameObject* SpawnSaved(int id, SceneItemType type, engine::Vector3 spawnPoint,
                                   engine::Vector3 spawnRot, int dur, const std::string& specialID);
    void RestoreByKind(int id, engine::Vector3 pos, engine::Vector3 rot, int dur,
                       const std::string& specialID);
};
