/*
 * Keeps a box stocked in cycles: a quota is drawn, creatures are added more than TimeSpawn seconds
 * apart until the live count reaches it, then spawning stays off until Refresh clears the box and
 * draws anew. Start must run first, since PlayerEnter begins as true and holds Update back.
 * spawnList is the shared record: counting reads it, spawning appends to it and DestroyCycle
 * empties it.
 */
#include "creatures/EnemySpawner.h"

#include "creatures/CreatureGround.h"
#include "creatures/ZombieIncident.h"
#include "engine/Random.h"
#include "engine/Time.h"

using engine::Random;
using engine::Vector3;

EnemySpawner::EnemySpawner() {
    Method("Refresh", &EnemySpawner::Refresh);
}

void EnemySpawner::Start() {
    stopZombieRefresh = false;
    indexSpawn = Random::Range(0, static_cast<int>(Objectman.size()));
    timetemp = engine::Time::realtimeSinceStartup;
    if (auto* parent = engine::GameObject::Find(isEventZombie ? kEventParentName : kParentName))
        parentObject = parent->transform();
    PlayerEnter = false;
    RefreshObject();
}

// The upper bound of an integer draw is excluded: without mustBrush, 0 to 50 out of 0 to 99 leaves
// the box empty for this cycle. Otherwise a MaxObject of 10 gives 8, 9 or 10.
void EnemySpawner::RefreshObject() {
    if (!mustBrush && Random::Range(0, 100) < 51)
        randomMaxObject = 0;
    else
        randomMaxObject = Random::Range(MaxObject - 2, MaxObject + 1);
}

void EnemySpawner::ObjectExistCheck() {
    ObjectsNumber = 0;
    for (const auto& creature : spawnList)
        if (creature) ++ObjectsNumber;
}

bool EnemySpawner::ChooseTemplate() {
    if (indexSpawn >= 0 && indexSpawn < static_cast<int>(Objectman.size()) && Objectman[indexSpawn])
        return true;
    std::vector<int> present;
    for (int i = 0; i < static_cast<int>(Objectman.size()); ++i)
        if (Objectman[i]) present.push_back(i);
    if (present.empty()) return false;
    indexSpawn = present[Random::Range(0, static_cast<int>(present.size()))];
    return true;
}

Vector3 EnemySpawner::DetectGround(const Vector3& position) const {
    return CreatureGround::Below(nullptr, position, kGroundRay);
}

void EnemySpawner::Update() {
    if (PlayerEnter) return;
    ObjectExistCheck();
    if (!ChooseTemplate()) return;
    const double now = engine::Time::realtimeSinceStartup;
    if (ObjectsNumber < randomMaxObject && now - timetemp > TimeSpawn && !stopZombieRefresh) {
        timetemp = now;
        const Vector3 point =
            DetectGround(transform()->position()) + CreatureGround::OffsetWithinScale(*transform());
        spawnList.push_back(
            Objectman[indexSpawn]->Instantiate(point, engine::Quaternion(1, 0, 0, 0), parentObject.get()));
        indexSpawn = Random::Range(0, static_cast<int>(Objectman.size()));
    }
    // Latched, so creatures lost after the box was full are not replaced in this cycle; a quota of
    // 0 latches at once.
    if (ObjectsNumber >= randomMaxObject) stopZombieRefresh = true;
    if (isEventZombie && !ZombieIncident::IsRunning()) EventZombieDestroy();
}

void EnemySpawner::DestroyCycle() {
    for (auto& creature : spawnList)
        if (creature) engine::Object::Destroy(creature.get());
    spawnList.clear();
}

void EnemySpawner::Refresh() {
    DestroyCycle();
    RefreshObject();
    stopZombieRefresh = false;
}

void EnemySpawner::EventZombieDestroy() {
    DestroyCycle();
    // From here on Update returns at its first line.
    PlayerEnter = true;
}
