/*
 * Finds the plot's slots once, then fills them from the first free one on, building each seed as
 * an installed world item under its slot. The slot transforms and the seed ids are parallel
 * vectors, so an index means the same slot in both.
 */
#include "world/PlantedSlotLogic.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "world/SceneItem.h"
#include "world/SceneItemControl.h"
#include "world/SeedLogic.h"

void PlantedSlotLogic::Start() {
    FindSlots();
}

// The slot table is sized from the plot's own slots, so a freshly placed plot can be planted.
void PlantedSlotLogic::FindSlots() {
    // Both Start and PlanteSeed come here, so planting works before Start has run. T is set only
    // once the list is found, so a failed search is tried again on the next call.
    if (T) return;
    engine::Transform* list = transform()->Find(kSlotListName);
    if (!list) {
        engine::Log::Warning("PlantedSlotLogic: {} has no \"{}\"; nothing can be planted", gameObject()->name,
                             kSlotListName);
        return;
    }
    T = list;
    // With maxNum at 5, seven children give five slots and three children give three.
    for (int i = 0; i < list->childCount() && static_cast<int>(Positions.size()) < maxNum; ++i)
        Positions.emplace_back(list->GetChild(i));
    seedType.resize(Positions.size(), 0);
}

int PlantedSlotLogic::PlantedCount() const {
    return static_cast<int>(std::count_if(seedType.begin(), seedType.end(), [](int id) { return id != 0; }));
}

void PlantedSlotLogic::PlanteSeed(int seedId) {
    // If no slots are found, seedType stays empty and the search below ends as if the plot were
    // full.
    FindSlots();
    const auto free = std::find(seedType.begin(), seedType.end(), 0);
    if (free == seedType.end()) return;
    const size_t slot = static_cast<size_t>(free - seedType.begin());
    engine::Transform* at = slot < Positions.size() ? Positions[slot].get() : nullptr;
    if (!at) {
        engine::Log::Warning("PlantedSlotLogic: {} has no place for slot {}; nothing is planted",
                             gameObject()->name, slot);
        return;
    }

    auto item = SceneItem::Create(seedId, SceneItemType::seed);
    if (!item) return;
    const std::string path = std::string(kSeedFolder) + item->GetProperty()->name;
    auto original = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!original) {
        engine::Log::Warning("PlantedSlotLogic: no seed template \"{}\"", path);
        return;
    }
    // Turned about the vertical axis only, so seeds differ in facing but stay upright.
    const engine::Quaternion turn = engine::Math::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f);
    engine::GameObject* seed = original->Instantiate(at->position(), turn);
    // The installed type has to be set before the control's Start, which then adds no pick-up
    // trigger.
    if (auto* control = seed->GetComponent<SceneItemControl>())
        control->SetSceneItemProperty(seedId, SceneItemType::seed, *item->GetProperty(),
                                      SceneItemControl::InitType_Installed);
    seed->AddComponent<SeedLogic>();
    seed->transform()->SetParent(at, true);
    *free = seedId;
}
