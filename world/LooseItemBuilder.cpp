/*
 * Rebuilds a stack as a live object in steps that can each fail: table data gives the name, the
 * name gives the template path, and the template gives the object. The stack's own values go in
 * last, over the record the control has just made. A failure returns null and leaves no object in
 * the scene.
 */
#include "world/LooseItemBuilder.h"

#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "world/FoodProperty.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemDestroyTimer.h"
#include "world/SceneItemTableFill.h"
#include "world/WeaponProperty.h"

bool LooseItemBuilder::HasBuilder(SceneItemType type) {
    switch (type) {
        case SceneItemType::drug:
        case SceneItemType::food:
        case SceneItemType::weapon:
        case SceneItemType::armor:
        case SceneItemType::tool:
        case SceneItemType::car:
        case SceneItemType::staff:
            return true;
        case SceneItemType::collection:
        case SceneItemType::seed:
        case SceneItemType::other:
            break;
    }
    return false;
}

engine::GameObject* LooseItemBuilder::Build(int id, SceneItemType type, const ProtoData::BagItem& stack,
                                            const engine::Vector3& position,
                                            const engine::Quaternion& rotation, const engine::Vector3& push) {
    // Must come first: the item made from the table is used below without a null check.
    if (!HasBuilder(type)) {
        engine::Log::Warning("LooseItemBuilder: no world item for {} of kind {}", id, static_cast<int>(type));
        return nullptr;
    }
    auto item = SceneItemTableFill::CreateFromTable(id, type);
    SceneItemProperty* property = item->GetProperty();
    const std::string path = SceneItemControl::TemplatePath(type, property->name);
    auto original = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!original) {
        engine::Log::Warning("LooseItemBuilder: no template \"{}\" for item {}", path, id);
        return nullptr;
    }
    engine::GameObject* go = original->Instantiate(position, rotation);
    auto* control = go->GetComponent<SceneItemControl>();
    if (!control) {
        engine::Log::Warning("LooseItemBuilder: template \"{}\" has no SceneItemControl", path);
        // The object is already in the scene here, so it has to go before the caller hears of the
        // failure.
        engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    control->InitItem(id, type, *property);
    control->InitType = SceneItemControl::InitType_Loose;
    // InitItem stores a new record, so the values must go into this one, not into `property`. A
    // stack of 12 would otherwise lie there as one unit.
    SceneItemProperty* kept = control->sceneItem->GetProperty();
    kept->num = stack.number();
    kept->durability = stack.durable();
    if (auto* food = dynamic_cast<FoodProperty*>(kept)) food->fresh = stack.fresh();
    if (auto* weapon = dynamic_cast<WeaponProperty*>(kept)) weapon->clip = stack.clip();

    // Without a body the item stays where it was placed and the push is ignored.
    if (auto* body = go->GetComponent<engine::Rigidbody>()) {
        body->SetFreezeRotation(false);
        body->AddForce(push);
    }
    go->AddComponent<SceneItemDestroyTimer>();
    return go;
}

engine::Quaternion LooseItemBuilder::RandomTilt(float degrees) {
    // A point in the unit sphere has no coordinate beyond 1, so 30 degrees gives angles from -30
    // to 30.
    return engine::Math::Euler(engine::Random::insideUnitSphere() * degrees);
}
