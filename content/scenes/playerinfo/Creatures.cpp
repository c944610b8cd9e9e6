/*
 * Puts the two zombie managers on the scene's manager object, gathers the creature parents below
 * it, and turns the map's spawn data into EnemySpawner components. Data and scene are joined by
 * name, so the manager and its boxes must already stand in the scene.
 */
#include "content/scenes/playerinfo/Creatures.h"

#include "content/map/WorldMapLoader.h"
#include "content/templates/CreatureTemplates.h"
#include "creatures/EnemySpawner.h"
#include "creatures/ZombieIncident.h"
#include "creatures/ZombieRefresh.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace content::playerinfo {

void BuildCreatures() {
    auto* manager = engine::GameObject::Find(ZombieIncident::kManagerName);
    if (!manager) {
        engine::Log::Warning("Creatures: no ZombieAIManager in the scene");
        return;
    }
    manager->AddComponent<ZombieRefresh>();
    manager->AddComponent<ZombieIncident>();
    for (const char* parent : {EnemySpawner::kParentName, EnemySpawner::kEventParentName})
        if (auto* go = engine::GameObject::Find(parent))
            go->transform()->SetParent(manager->transform(), false);

    for (const auto& b : WorldMapLoader::Shipped()->spawnBoxes) {
        // An entry named "A" needs a child "SpawnBox_A" of the manager; an entry without its box
        // is skipped without a log line.
        auto* box = manager->transform()->Find("SpawnBox_" + b.name);
        if (!box) continue;
        auto* spawner = box->gameObject()->AddComponent<EnemySpawner>();
        spawner->MaxObject = b.maxObject;
        spawner->mustBrush = b.mustBrush;
        spawner->isEventZombie = b.isEvent;
        // Templates go in unfiltered, so Objectman keeps the order and length of the creature
        // list, and a name listed twice is pushed twice.
        for (const auto& name : b.creatures)
            spawner->Objectman.push_back(
                engine::Resources::Load<engine::ObjectTemplate>(kCreatureFolder + name));
    }
}

}  // namespace content::playerinfo
