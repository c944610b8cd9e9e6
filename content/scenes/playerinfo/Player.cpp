#include "content/scenes/playerinfo/Player.h"

#include "content/scenes/playerinfo/PlayerMotion.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "player/AttributesManager.h"
#include "player/AttributesXmlReader.h"
#include "player/CharacterGlobleInfo.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/PlayStatusControl.h"
#include "player/PlayerInfo.h"
#include "player/PlayerObserver.h"
#include "player/PlayerPositionDiretor.h"
#include "ui/Reminder.h"

namespace content::playerinfo {

using engine::GameObject;

void RegisterEquipmentTable() {
    engine::TextAsset::RegisterFile(AttributesXmlReader::kEquipmentTablePath, "equipment.xml");
}

namespace {

// Made before the player so that the table is in place when anything asks for an item's bonuses.
void BuildAttributes() {
    RegisterEquipmentTable();
    auto* go = GameObject::Create("AttributesManager");
    go->AddComponent<AttributesManager>();
    go->AddComponent<AttributesXmlReader>()->xmlDataWeaponAndArmor =
        engine::Resources::Load<engine::TextAsset>(AttributesXmlReader::kEquipmentTablePath);
}

engine::Transform* Child(GameObject* parent, const char* name, engine::Vector3 localPosition) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(localPosition);
    return go->transform();
}

}  // namespace

void BuildPlayer() {
    BuildAttributes();

    auto* player = GameObject::Create("Player");
    player->tag = "Player";
    player->transform()->SetPosition({0.0f, 15.0f, 0.0f});
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->SetHeight(2.0f);
    controller->SetRadius(0.4f);
    auto* voice = player->AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;
    // The source's own clip is the footstep; hits play over it.
    voice->clip = std::make_shared<engine::AudioClip>("footstep", 0.4f);

    auto* info = player->AddComponent<PlayerInfo>();
    info->beAttackedSound = std::make_shared<engine::AudioClip>("BeAttack", 0.6f);
    player->AddComponent<PlayStatusControl>();
    player->AddComponent<CharacterGlobleInfo>();
    player->AddComponent<PlayerPositionDiretor>();
    player->AddComponent<PlayerObserver>();
    player->AddComponent<DeBuffControl>();
    player->AddComponent<CharacterMotor>();
    player->AddComponent<Reminder>();

    info->start = Child(player, "start", {0.0f, 0.6f, 0.0f});
    info->end = Child(player, "end", {0.0f, -0.6f, 0.6f});
    info->Head = Child(player, "Head", {0.0f, 0.6f, 0.0f})->gameObject();
    BuildPlayerMotion(player);
}

}  // namespace content::playerinfo
