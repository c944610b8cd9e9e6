#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

// A spawn box: fills itself with creatures, one a second, up to a number drawn per cycle, and stops
// until the world refresh. An event box spawns only while the more-zombies incident runs.
class EnemySpawner : public engine::Behaviour {
public:
    static constexpr float kGroundRay = 1000.0f;
    static constexpr const char* kParentName = "AllZombie";
    static constexpr const char* kEventParentName = "OtherZombie";

    EnemySpawner();

    std::vector<std::shared_ptr<engine::ObjectTemplate>> Objectman;
    float TimeSpawn = 1.0f;
    int MaxObject = 10;
    int randomMaxObject = 0;
    bool mustBrush = false;
    bool isEventZombie = false;
    bool PlayerEnter = true;
    bool stopZombieRefresh = false;
    double timetemp = 0.0;
    int indexSpawn = 0;
    std::vector<engine::Ref<engine::GameObject>> spawnList;
    int ObjectsNumber = 0;
    engine::Ref<engine::Transform> parentObject;

    void Start() override;
    void Update() override;

    void Refresh();
    void RefreshObject();
    void EventZombieDestroy();
    void StopRefresh() { PlayerEnter = true; }
    void ObjectExistCheck();
    engine::Vector3 DetectGround(const engine::Vector3& position) const;

private:
    // A template that is missing makes the box draw another; false when none is there at all.
    bool ChooseTemplate();
    void DestroyCycle();
};
