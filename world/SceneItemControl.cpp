/*
 * Holds a world item's record and carries it from creation to pick-up. The creator fills in the
 * record and InitType first, because Start reads InitType to decide on the trigger and icon. While
 * the item has a body it is watched for falling through the terrain, until it settles. The trigger
 * only shows or hides the icon; the pick-up makes its own checks, moves the values into a bag
 * stack, takes the item off the registry and destroys it.
 */
#include "world/SceneItemControl.h"

#include <algorithm>

#include "bat/Save.pb.h"
#include "data/GameConfigurate.h"
#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"
#include "inventory/UIBagDirector.h"
#include "ui/UIGameDirector.h"
#include "world/ArmorProperty.h"
#include "world/CarProperty.h"
#include "world/CollectionProperty.h"
#include "world/DrugProperty.h"
#include "world/FoodProperty.h"
#include "world/MySceneManager.h"
#include "world/SceneItemIconShow.h"
#include "world/SeedProperty.h"
#include "world/StaffProperty.h"
#include "world/ToolProperty.h"
#include "world/WeaponProperty.h"
#include "world/WorldTextIds.h"

namespace {

constexpr int kTextBagFull = WorldTextIds::kBagFull;
constexpr int kNoShortCut = 6;

// The collider's own object, or the object of the body it moves with.
bool Tagged(const engine::Collider* c, const char* tag) {
    // A null collider counts as untagged. The body is asked as well because a collider can sit on
    // an untagged child of the tagged object.
    if (!c) return false;
    if (c->CompareTag(tag)) return true;
    auto* body = c->attachedRigidbody();
    return body && body->CompareTag(tag);
}

// Copies the kind's kept values from `s` into `to`; false when `s` is of another kind.
template <typename P, typename Copy>
bool CopyKind(const SceneItemProperty& s, SceneItemProperty* to, Copy copy) {
    // Both casts are needed: the first checks what the caller passed, the second the record just
    // created. Nothing is written unless both fit.
    auto* from = dynamic_cast<const P*>(&s);
    auto* dst = dynamic_cast<P*>(to);
    if (!from || !dst) return false;
    // Name and description are kept for each kind, the rest only if the kind's lambda copies it.
    // The count is never copied, so a caller that wants more than one unit sets it afterwards.
    dst->name = from->name;
    dst->des = from->des;
    copy(*from, *dst);
    return true;
}

// Durability passes through for weapons, tools, cars and collections only; for the other kinds the
// new record keeps its default.
bool CopyKept(SceneItemType type, const SceneItemProperty& s, SceneItemProperty* to) {
    switch (type) {
        case SceneItemType::drug:
            return CopyKind<DrugProperty>(s, to, [](auto& a, auto& b) {
                b.bloodAdditionValue = a.bloodAdditionValue;
                b.immuneAdditionValue = a.immuneAdditionValue;
            });
        case SceneItemType::food:
            return CopyKind<FoodProperty>(s, to, [](auto& a, auto& b) {
                b.drinkAdditionValue = a.drinkAdditionValue;
                b.hungerAdditionValue = a.hungerAdditionValue;
                b.fresh = a.fresh;
            });
        case SceneItemType::weapon:
            return CopyKind<WeaponProperty>(s, to, [](auto& a, auto& b) {
                b.attackAdditionValue = a.attackAdditionValue;
                b.attackRateValue = a.attackRateValue;
                b.clip = a.clip;
                b.durability = a.durability;
            });
        case SceneItemType::armor:
            return CopyKind<ArmorProperty>(s, to, [](auto& a, auto& b) {
                b.armorType = a.armorType;
                b.defendAdditionValue = a.defendAdditionValue;
                b.volumeAdditionValue = a.volumeAdditionValue;
            });
        case SceneItemType::tool:
            return CopyKind<ToolProperty>(s, to, [](auto& a, auto& b) { b.durability = a.durability; });
        case SceneItemType::car:
            return CopyKind<CarProperty>(s, to, [](auto& a, auto& b) {
                b.oil = a.oil;
                b.durability = a.durability;
            });
        case SceneItemType::collection:
            return CopyKind<CollectionProperty>(s, to, [](auto& a, auto& b) { b.durability = a.durability; });
        case SceneItemType::seed:
            return CopyKind<SeedProperty>(s, to, [](auto&, auto&) {});
        case SceneItemType::staff:
            return CopyKind<StaffProperty>(s, to, [](auto&, auto&) {});
        case SceneItemType::other:
            break;
    }
    return false;
}

}  // namespace

void SceneItemControl::InitItem(int id, SceneItemType type, const SceneItemProperty& s) {
    auto item = SceneItem::Create(id, type);
    if (!item) return;
    // Values are copied into the new item before the old one is replaced, so `s` may belong to the
    // current record and a failure leaves that record as it was. After success, pointers into the
    // old record are dangling.
    if (!CopyKept(type, s, item->GetProperty())) {
        engine::Log::Warning("SceneItemControl: item {} of kind {} was given another kind's properties", id,
                             static_cast<int>(type));
        return;
    }
    sceneItem = std::move(item);
}

void SceneItemControl::SetSceneItemProperty(int id, SceneItemType type, const SceneItemProperty& s, int T) {
    InitItem(id, type, s);
    // Set even when InitItem refused the properties.
    InitType = T;
}

// These words are both template folder names and the type text of bag stacks, so changing one
// affects both.
std::string SceneItemControl::TypeToString(SceneItemType type) {
    switch (type) {
        case SceneItemType::drug:
            return "Drug";
        case SceneItemType::food:
            return "Food";
        case SceneItemType::weapon:
            return "Weapon";
        case SceneItemType::armor:
            return "Armor";
        case SceneItemType::tool:
            return "Tool";
        case SceneItemType::car:
            return "Car";
        case SceneItemType::collection:
            return "Collection";
        case SceneItemType::seed:
            return "Seed";
        case SceneItemType::staff:
            return "Staff";
        case SceneItemType::other:
            break;
    }
    return "";
}

std::string SceneItemControl::TemplatePath(SceneItemType type, const std::string& name) {
    return std::string(kTemplateFolder) + TypeToString(type) + "/" + name;
}

void SceneItemControl::Start() {
    // Only an item that has a body at this point needs settling.
    if (GetComponent<engine::Rigidbody>()) Invoke(&SceneItemControl::RigidbodySleep, kSettleSeconds);
    // An item that leaves here gets neither trigger nor icon from this method, which is why the
    // trigger handlers test for a missing icon.
    if (InitType == InitType_Installed || GetComponent<engine::SphereCollider>()) return;
    auto* trigger = gameObject()->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(kTriggerRadius);
    // Off until the player walks in, so a player already standing inside is not missed.
    auto* icon = gameObject()->AddComponent<SceneItemIconShow>();
    icon->mSceneItemControl = this;
    icon->SetEnabled(false);
    // The layer is set on the whole object, not just on the new sphere. Items that returned above
    // keep their template's layer.
    gameObject()->layer = engine::LayerMask::IgnoreRaycast;
}

// A body that slipped through the terrain would fall until it is removed, and the units with it.
void SceneItemControl::FixedUpdate() {
    // Once a settled item has lost its body, this check ends here.
    if (CompareTag("Car") || !GetComponent<engine::Rigidbody>()) return;
    const engine::Terrain* terrain = engine::Terrain::activeTerrain();
    if (!terrain || !terrain->terrainData) return;
    const engine::Vector3 p = transform()->position();
    // The sampled height is relative to the terrain's own position. With the terrain at -10 and a
    // sample of 35 the ground is at 25, and an item is put back once it is below 23.
    const float ground = terrain->GetPosition().y + terrain->SampleHeight(p);
    if (p.y < ground - kBelowGround) PutBackOnGround(ground);
}

// Flat on the ground where it went through, and without its body, as it would lie once settled.
void SceneItemControl::PutBackOnGround(float ground) {
    engine::Transform* t = transform();
    engine::Log::Warning("SceneItemControl: {} fell through the ground at {:.1f} {:.1f}; put back on it",
                         gameObject()->name, t->position().x, t->position().z);
    const auto* box = GetComponent<engine::BoxCollider>();
    // Lifts the pivot so that the box's underside touches the ground: a height of 0.4 with its
    // centre at 0.1 gives 0.2 - 0.1 = 0.1. Without a box the pivot itself goes on the ground.
    const float lift = box ? box->size().y * 0.5f - box->center().y : 0.0f;
    t->SetPosition({t->position().x, ground + lift, t->position().z});
    // Only the heading is kept; pitch and roll from the fall are dropped.
    t->SetLocalEulerAngles({0.0f, t->eulerAngles().y, 0.0f});
    // With the body left on, the item could fall through again.
    Destroy(GetComponent<engine::Rigidbody>());
}

void SceneItemControl::RigidbodySleep() {
    auto* body = GetComponent<engine::Rigidbody>();
    // The body may be gone before the delay ends, as when PutBackOnGround removed it.
    if (!body) return;
    if (CompareTag("Car"))
        body->Sleep();
    else
        Destroy(body);
}

bool SceneItemControl::MayShowIcon() const {
    // Test mode shows the icon even on installed items, but PickedUp still refuses those.
    if (GameConfigurate::Test) return true;
    auto* p = sceneItem->GetProperty();
    return InitType != InitType_Installed && p && p->isCanPickup;
}

void SceneItemControl::OnTriggerEnter(engine::Collider* other) {
    // Asked on each entry, so a change of InitType or isCanPickup after Start still counts.
    if (!Tagged(other, "Player") || !MayShowIcon()) return;
    if (auto* icon = GetComponent<SceneItemIconShow>()) icon->SetEnabled(true);
}

void SceneItemControl::OnTriggerExit(engine::Collider* other) {
    if (!Tagged(other, "Player") && !Tagged(other, "Car")) return;
    if (auto* icon = GetComponent<SceneItemIconShow>()) icon->SetEnabled(false);
}

int SceneItemControl::Durability() const {
    const SceneItemProperty* p = sceneItem->GetProperty();
    return p ? p->durability : 0;
}

void SceneItemControl::SetDurability(int durability) {
    if (SceneItemProperty* p = sceneItem->GetProperty()) p->durability = durability;
}

void SceneItemControl::PickedUp() {
    SceneItemProperty* p = sceneItem->GetProperty();
    // Checked here as well, since a visible icon does not prove that the item may be taken.
    if (!p || !p->isCanPickup || InitType == InitType_Installed) return;

    auto stack = std::make_shared<ProtoData::BagItem>();
    const std::string kind = TypeToString(sceneItem->Type);
    stack->set_id(std::to_string(sceneItem->Id));
    stack->set_type(kind);
    stack->set_name(p->name);
    stack->set_number(p->num);
    stack->set_durable(p->durability);
    stack->set_weight(static_cast<float>(p->weight));
    // Freshness and rounds exist only on these two kinds. LooseItemBuilder writes the same values
    // back when a stack is dropped, so a value added here needs its counterpart there.
    if (auto* food = dynamic_cast<FoodProperty*>(p)) stack->set_fresh(food->fresh);
    if (auto* weapon = dynamic_cast<WeaponProperty*>(p)) stack->set_clip(weapon->clip);

    UIBagDirector* bag = UIBagDirector::mInstance;
    if (!bag) {
        engine::Log::Warning("SceneItemControl: no bag to pick item {} up into", sceneItem->Id);
        return;
    }
    // The tip only when the stack really finds no room: joining a like stack in a full bag is fine.
    int index = -1;
    // Nothing has changed up to this point, so an item that finds no room stays in the world and
    // can be tried again.
    if (!bag->CheckGetPropsStauts(*stack, index)) {
        if (UIGameDirector::mInstance)
            UIGameDirector::mInstance->ActiveTipInGame(LanguageSeting::GetString(kTextBagFull));
        return;
    }
    bag->GetProps(stack, kNoShortCut);
    // Leaves the registry before the object is destroyed, so that a save in between cannot record
    // an item that is already in the bag.
    ActionBeForeDestroy();
    // Played at a point in the world rather than from a source on the item, which would be
    // destroyed with it.
    engine::AudioSource::PlayClipAtPoint(engine::Resources::Load<engine::AudioClip>(kPickUpSoundPath),
                                         transform()->position());
    Destroy(gameObject());
}

void SceneItemControl::ActionBeForeDestroy() {
    if (InitType != InitType_World) return;
    auto* list = MySceneManager::ListOfType(sceneItem->Type);
    // Collections and seeds have no list.
    if (!list) return;
    auto self = std::find(list->begin(), list->end(), this);
    // An item that was never listed is simply not found. Erasing shifts the list, so this must not
    // be called from a loop over the same list.
    if (self != list->end()) list->erase(self);
}
