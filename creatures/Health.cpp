#include "creatures/Health.h"

#include "creatures/AIAnimator.h"
#include "creatures/PatrolType.h"
#include "creatures/PigAndSheepAI.h"
#include "creatures/VisualRange.h"
#include "creatures/WanderAI.h"
#include "data/GameConfigurate.h"
#include "data/GameDataKit.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "world/SceneItemDropOut.h"

using engine::Random;

namespace {

const engine::Color kFlashColor{1.0f, 0.0f, 0.0f, 1.0f};

bool NameHas(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

SceneItemType KindOf(int id) {
    if (id >= 300001 && id < 300001 + 99999) return SceneItemType::weapon;
    if (id >= 400001 && id < 400001 + 99999) return SceneItemType::armor;
    if (id >= 500001 && id < 500001 + 99999) return SceneItemType::tool;
    if (id >= 900001) return SceneItemType::staff;
    return SceneItemType::other;
}

}  // namespace

Health::Health() {
    Method("ForBarbedWireDamege", &Health::ForBarbedWireDamege);
}

bool Health::IsAnimal() const {
    return gameObject()->CompareTag("Animal");
}
bool Health::IsZombie() const {
    return gameObject()->CompareTag("Zombie");
}

void Health::Start() {
    player = engine::GameObject::FindWithTag("Player");
    makeExplosion = true;
    currentHealth = static_cast<int>(startingHealth * GameConfigurate::zombieHealthPer);
    anim = gameObject()->GetComponentInChildren<engine::Animator>();
    agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    skinnedMesh = gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    if (skinnedMesh && skinnedMesh->sharedMaterial()) mSkinColor = skinnedMesh->sharedMaterial()->color();
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>())
        mCarriesKinematicBody = body->isKinematic();
    if (IsAnimal()) {
        pigAndSheepAI = gameObject()->GetComponent<PigAndSheepAI>();
    } else if (IsZombie()) {
        aiAnimator = gameObject()->GetComponent<AIAnimator>();
        visualRange = gameObject()->GetComponent<VisualRange>();
        wanderAI = gameObject()->GetComponent<WanderAI>();
    }
    RamdonPriority();
    DropListInit();
}

void Health::RamdonPriority() {
    if (!agent) return;
    if (IsAnimal()) {
        agent->avoidancePriority = Random::Range(20, 40);
        return;
    }
    if (!wanderAI) return;
    switch (wanderAI->enemyType) {
        case PatrolType::TwoPiont:
            agent->avoidancePriority = Random::Range(40, 60);
            break;
        case PatrolType::RandomPiont:
            agent->avoidancePriority = Random::Range(1, 20);
            break;
        case PatrolType::Static:
            agent->avoidancePriority = Random::Range(60, 80);
            break;
        case PatrolType::FourPiont:
            break;
    }
}

void Health::DropListInit() {
    const std::string& n = gameObject()->name;
    FoodDropList_TEMP.clear();
    OtherDropList_TEMP.clear();
    dropNum.reset();
    auto set = [this](std::vector<DropRange> food, std::vector<DropRange> other, int least, int most) {
        FoodDropList_TEMP = std::move(food);
        OtherDropList_TEMP = std::move(other);
        dropNum = std::array<int, 2>{least, most};
    };
    if (NameHas(n, "BigZombie"))
        set({food_drop1},
            {weapon_drop1, weapon_drop2, weapon_drop4, weapon_drop6, armor_drop1, armor_drop3, armor_drop4,
             armor_drop5, armor_drop6, armor_drop7, armor_drop8, tool_drop1, tool_drop2, tool_drop3,
             tool_drop4, tool_drop5, staff_drop1, staff_drop2},
            1, 5);
    else if (NameHas(n, "DogOne") || NameHas(n, "DogTwo"))
        set({food_drop1, food_drop4}, {staff_drop4}, 0, 2);
    else if (NameHas(n, "DogZombie") || NameHas(n, "NoHandZombie"))
        set({food_drop1},
            {weapon_drop1, weapon_drop2, weapon_drop3, weapon_drop4, armor_drop1, armor_drop3, armor_drop4,
             armor_drop5, tool_drop1, tool_drop2, tool_drop3, tool_drop4, tool_drop5, staff_drop1,
             staff_drop2},
            1, 4);
    else if (NameHas(n, "ZombieMan (JC)"))
        set({food_drop1},
            {weapon_drop1, weapon_drop2, armor_drop1, armor_drop3, tool_drop3, staff_drop1, staff_drop2}, 0,
            2);
    else if (NameHas(n, "ZombieMan (JR)"))
        set({food_drop1},
            {weapon_drop1, weapon_drop2, weapon_drop4, armor_drop1, armor_drop5, tool_drop3, staff_drop1,
             staff_drop2},
            0, 2);
    else if (NameHas(n, "ZombieMan (PT)"))
        set({food_drop1}, {weapon_drop2, weapon_drop3, armor_drop1, tool_drop3, staff_drop1, staff_drop2}, 0,
            2);
    else if (NameHas(n, "ZombieMan (QT)"))
        set({food_drop1},
            {weapon_drop1, weapon_drop2, armor_drop1, armor_drop4, tool_drop3, staff_drop1, staff_drop2}, 0,
            2);
    else if (NameHas(n, "PigAnimal") || NameHas(n, "SheepAnimal"))
        set({food_drop4}, {staff_drop4}, 1, 3);

    FoodDropList.clear();
    OtherDropList.clear();
    for (const auto& [first, count] : FoodDropList_TEMP)
        for (int i = 0; i < count; ++i) FoodDropList.push_back(first + i);
    for (const auto& [first, count] : OtherDropList_TEMP)
        for (int i = 0; i < count; ++i) OtherDropList.push_back(first + i);
}

void Health::Update() {
    time_Count += engine::Time::deltaTime;
    if (time_Count <= 1.0f) return;
    time_Count = 0.0f;
    StopNavMeshAgent();
}

bool Health::KnockedBack() const {
    auto* body = gameObject()->GetComponent<engine::Rigidbody>();
    return body && !body->isKinematic();
}

void Health::SwitchBehaviour(bool on) {
    if (IsAnimal()) {
        if (pigAndSheepAI) pigAndSheepAI->SetEnabled(on);
    } else if (IsZombie()) {
        if (aiAnimator) aiAnimator->SetEnabled(on);
        if (visualRange) visualRange->SetEnabled(on);
        // The patrol comes back through the state machine once the creature is idle.
        if (!on && wanderAI) wanderAI->SetEnabled(false);
    }
    if (agent) agent->SetEnabled(on);
    if (anim) anim->SetEnabled(on);
}

void Health::StopNavMeshAgent() {
    if (!player) player = engine::GameObject::FindWithTag("Player");
    if (!player) return;
    if (engine::Math::Distance(player->transform()->position(), transform()->position()) > kFarDistance) {
        SwitchBehaviour(false);
        return;
    }
    // A creature that has died stays as it fell.
    if (dead || KnockedBack()) return;
    SwitchBehaviour(true);
}

void Health::ChangeHealth(int amount, bool isman) {
    currentHealth += amount;
    if (currentHealth > 0 || dead) {
        if (currentHealth > maxHealth) currentHealth = maxHealth;
    } else {
        Die();
    }
    if (IsAnimal()) {
        if (pigAndSheepAI) pigAndSheepAI->escape();
        const std::string controller = anim ? anim->controllerName() : std::string();
        const char* sound = controller == "Pig"     ? "Sounds/zombie/zombiePig_1/pigBeAttack"
                            : controller == "Sheep" ? "Sounds/zombie/zombieSheep_1/sheepBeAttack"
                                                    : nullptr;
        if (sound)
            engine::AudioSource::PlayClipAtPoint(engine::Resources::Load<engine::AudioClip>(sound),
                                                 transform()->position());
    }
    if (IsZombie() && isman) gameObject()->SendMessage("AttackSoon");
    StartCoroutine(Flash());
}

void Health::ForBarbedWireDamege() {
    ChangeHealth(kBarbedWireDamage, false);
}

engine::Routine Health::Flash() {
    if (skinnedMesh) skinnedMesh->material()->SetColor(kFlashColor);
    co_await engine::WaitForSeconds{kFlashSeconds};
    if (skinnedMesh) skinnedMesh->material()->SetColor(mSkinColor);
}

void Health::Die() {
    dead = true;
    if (makeExplosion) {
        if (IsAnimal()) {
            if (pigAndSheepAI) pigAndSheepAI->SetEnabled(false);
            if (agent) agent->Stop();
            if (anim) anim->SetTrigger("Dead");
        } else if (IsZombie()) {
            if (aiAnimator) aiAnimator->SetEnabled(false);
            if (agent) agent->Stop();
            if (anim) anim->SetTrigger("Dead");
            GameDataKit::SetZombieKill_Number_AddOne();
        }
    }
    if (audioSource && zombiadeath) audioSource->PlayOneShot(zombiadeath);
    Invoke(&Health::SelfDestroyAndDropItem, kDropDelay);
}

void Health::RigidbodyOff() {
    Invoke(&Health::DestroyRigidbody, 2.0f);
}

void Health::DestroyRigidbody() {
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) {
        // The body that lets the creature set off triggers stays; only the knock-back ends.
        if (mCarriesKinematicBody) {
            body->SetVelocity(engine::Vector3(0.0f));
            body->SetIsKinematic(true);
        } else {
            engine::Object::Destroy(body);
        }
    }
    if (agent && !dead) agent->SetEnabled(true);
}

void Health::SelfDestroyAndDropItem() {
    if (dropNum && SceneItemDropOut::mInstance) {
        const int n = Random::Range((*dropNum)[0], (*dropNum)[1] + 1);
        for (int i = 0; i < n; ++i) {
            const bool other = Random::Range(0, 2) == 1;
            const auto& list = other ? OtherDropList : FoodDropList;
            if (list.empty()) continue;
            const int id = list[Random::Range(0, static_cast<int>(list.size()))];
            SceneItemDropOut::mInstance->ItemDrop(id, other ? KindOf(id) : SceneItemType::food, 1,
                                                  ProtoData::BagItem(), transform()->position());
        }
    }
    engine::Object::Destroy(gameObject());
}
