#pragma once
#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"

namespace ProtoData {
class BagItem;
}

// The developer's canvas of the play scene: gives any table item and spawns cars and creatures
// ahead of the player. Only with GameConfigurate::Test on.
class TestUIDirector : public engine::Behaviour {
public:
    enum class CanvaseType {
        None = 0,
        Main = 1,
        AddItem = 2,
        UnFreshnessFood = 3,
        Car = 4,
        NPC = 5,
        Zombie = 6
    };

    static constexpr const char* kCarFolder = "Prefabs/ItemPrefab/Car/";
    // The car buttons' labels; each spawns the car row of the same place in the table.
    static const std::vector<std::string>& CarLabels();
    static const std::vector<std::string>& ZombieNames();

    engine::Ref<engine::GameObject> testCanvas;
    engine::Ref<engine::GridLayoutGroup> mGrid;
    std::shared_ptr<engine::ObjectTemplate> mButtonPrefab;
    engine::Ref<engine::Button> backBtn;
    std::vector<engine::Ref<engine::Button>> mCacheBtns;
    int initCount = 0;
    bool show = false;
    CanvaseType curType = CanvaseType::None;
    engine::Ref<engine::Transform> mPlayerTrans;
    float tmpHealthPer = 0.0f;
    // Set by the scene; templates missing from the build are left out.
    std::vector<std::shared_ptr<engine::ObjectTemplate>> mZombiePrefabs;
    tsl::ordered_map<std::string, std::shared_ptr<engine::ObjectTemplate>> mZombiePrefabsMap;
    // What the canvas spawned, for whoever checks on it.
    std::vector<engine::Ref<engine::GameObject>> spawned;

    void Awake() override;
    void Start() override;
    void OnGUI() override;

    void OpenMainView();
    void OpenViewAddItem();
    void OpenViewSubItem(const std::string& type);
    void OpenViewUnfreshness();
    void OpenViewCar();
    void OpenViewSubCar(const std::string& name);
    void OpenViewNPC();
    void OpenViewZombie();
    void OpenViewSubZombie(const std::string& name);
    void BackBtnClicked();
    void OnBtnOnlick(std::shared_ptr<ProtoData::BagItem> data);
    void InitButton(const std::string& name, engine::Transform* parent, std::function<void()> action);
    void ClearLastView();
    engine::Vector3 RayDetection(const engine::Vector3& origin) const;
    // A new stack of one unit of a table row of the kind `type`; null for an unknown id or kind.
    static std::shared_ptr<ProtoData::BagItem> MakeItem(const std::string& type, const std::string& id);
    // One new stack of one unit per row of the kind's table ("Drug" ... "Staff"), in table order;
    // empty for any other kind.
    static std::vector<std::shared_ptr<ProtoData::BagItem>> ItemsOfKind(const std::string& type);

    // The spawn point ahead of the player.
    engine::Vector3 SpawnPoint() const;

private:
    // A view of one button per label, each opening `open` with its label.
    void OpenNamedView(CanvaseType type, const std::vector<std::string>& labels,
                       void (TestUIDirector::*open)(const std::string&));
    void Spawn(const engine::ObjectTemplate& original);
};
