/*
 * Builds a small play scene for the tests of held items and lets them act on it as the game does.
 * SetUp creates floor, player, camera, holder, inventory and HUD, and ends with the bare hand in
 * view. Hold then enters an item in the inventory's static lists and attaches its view under the
 * holder, where HeldWeapon and Views find it. Those static lists and the singletons are shared
 * with the code under test, so SetUp empties the lists first. View changes need a frame to finish,
 * which is why several helpers step one themselves.
 */
#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "content/scenes/playerinfo/Hud.h"
#include "content/templates/GatheringTemplates.h"
#include "content/templates/HudTemplates.h"
#include "content/templates/PlayerWeaponTemplates.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "inventory/UIBagDirector.h"
#include "player/AttributesManager.h"
#include "player/CameraRayCheckItemInfo.h"
#include "player/CharacterGlobleInfo.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/ItemSticker.h"
#include "player/PlayerInfo.h"
#include "player/Weapon.h"
#include "player/WeaponsAnimation.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"
#include "ui/UIPlayDirector.h"
#include "world/TreeManager.h"

namespace heldtest {

// Frames of 1/64 s, so that shot intervals of 1/8 s are whole frames.
inline constexpr float kFrame = 1.0f / 64.0f;

// A player standing on a floor above the water line as the play scene builds him: head, main camera, the
// holder with the bare hand, the inventory, the HUD and the play-button events; the shipped view templates.
class HeldTest : public testsupport::EngineTest {
public:
    using EngineTest::Step;
    using EngineTest::StepSeconds;

protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lists are static and outlive a test, so items from the previous one would otherwise
        // still count.
        UIBagDirector::curBagItemList.clear();
        UIBagDirector::curEquipmentItemList.clear();
        // The HUD and the views are made from registered templates, so registration has to come
        // before anything is built or equipped.
        content::RegisterHudTemplates();
        content::RegisterPlayerWeaponTemplates();
        content::RegisterGatheringTemplates();
        auto& e = engine();
        // The whole scene is put together before the first frame, so that components find each
        // other and their fields, such as start and end, already filled.
        e.BeginBuild();
        engine::GameObject::Create("AttributesManager")->AddComponent<AttributesManager>();
        bag = engine::GameObject::Create("UIBagDirector")->AddComponent<UIBagDirector>();
        floor = engine::GameObject::Create("Floor");
        // A box of height 1 centred at 19.5 puts the walking surface at exactly 20.
        floor->transform()->SetPosition({0.0f, 19.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->SetSize({50.0f, 1.0f, 50.0f});

        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        // With a height of 2 the capsule's lower end is at 20.1, a little above the floor, so the
        // player starts free of it and settles down. The head adds 0.6, which puts the camera at
        // 21.7.
        player->transform()->SetPosition({0.0f, 21.1f, 0.0f});
        controller = player->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.0f);
        controller->SetRadius(0.5f);
        info = player->AddComponent<PlayerInfo>();
        player->AddComponent<CharacterGlobleInfo>();
        player->AddComponent<DeBuffControl>();
        motor = player->AddComponent<CharacterMotor>();
        info->start = Child(player, "start", {0.0f, 0.6f, 0.0f});
        // Its height of -0.6 is where the head ends up when the player crouches, and start holds
        // the standing height of 0.6.
        info->end = Child(player, "end", {0.0f, -0.6f, 0.6f});
        auto* head = Child(player, "Head", {0.0f, 0.6f, 0.0f});
        info->Head = head->gameObject();
        auto* cameraObj = Child(head->gameObject(), "MainCamera", {0.0f, 0.0f, 0.0f});
        cameraObj->gameObject()->tag = "MainCamera";
        camera = cameraObj->gameObject()->AddComponent<engine::Camera>();
        cameraObj->gameObject()->AddComponent<CameraRayCheckItemInfo>();
        auto* lamp = Child(cameraObj->gameObject(), "TorchLight", {0.0f, 0.0f, 0.0f});
        torchLight = lamp->gameObject()->AddComponent<engine::Light>();
        // Starts dark so that a test can tell that holding a torch is what lights it.
        torchLight->SetEnabled(false);
        holderObj = Child(cameraObj->gameObject(), "Weapons", {0.0f, 0.0f, 0.0f})->gameObject();
        holder = holderObj->AddComponent<ItemSticker>();
        info->weaponsView = holder;
        engine::GameObject::Create("TreeManager")->AddComponent<TreeManager>();
        engine::GameObject::Create("UIPlayDirector")->AddComponent<UIPlayDirector>();
        content::playerinfo::BuildHud();
        e.EndBuild();
        // One frame lets the new components start before the HUD instance is read and the view is
        // switched.
        Step(1, kFrame);
        hud = UIGameDirector::mInstance;
        hud->ToMainView();
        // Attaching no item gives the bare hand, so tests that never call Hold still have a weapon
        // in view.
        info->AttachFPSItemView(nullptr);
        Step(1, kFrame);
    }

    static engine::Transform* Child(engine::GameObject* parent, const char* name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        // The position is set in the parent's space after parenting, so the offsets add up along
        // the chain from player to head to camera.
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
        return go->transform();
    }

    // Puts an item in the hand as the inventory does and lets its view start.
    std::shared_ptr<ProtoData::EquipmentItem> Hold(const std::string& id, const std::string& name,
                                                   const std::string& type, int clip = 0, int durable = 100) {
        auto item = std::make_shared<ProtoData::EquipmentItem>();
        item->set_id(id);
        item->set_name(name);
        item->set_type(type);
        item->set_index_(7);
        item->set_shortcut(6);
        item->set_clip(clip);
        item->set_durable(durable);
        // The item must be in the list and in the hand slot before its view is attached. The same
        // shared object is returned to the test, which can therefore read wear and ammunition from
        // it directly.
        UIBagDirector::curEquipmentItemList.push_back(item);
        bag->curEquipmentArray[UIBagDirector::handSlot] = item;
        info->AttachFPSItemView(item);
        // This frame starts the view and also counts towards its timers.
        Step(1, kFrame);
        return item;
    }

    void PutInBag(const std::string& id, const std::string& type, int number) {
        auto stack = std::make_shared<ProtoData::BagItem>();
        stack->set_id(id);
        stack->set_name(id);
        stack->set_type(type);
        stack->set_number(number);
        // The stack enters through the bag's own intake instead of being pushed into the list. The
        // id also serves as the name.
        bag->GetProps(stack, 6);
    }

    // Adds up the stacks with this id, so stacks of 3 and 4 give 7, and an id that is not in the
    // bag gives 0.
    int InBag(const std::string& id) const {
        int n = 0;
        for (const auto& stack : UIBagDirector::curBagItemList)
            if (stack->id() == id) n += stack->number();
        return n;
    }

    // The views under the holder that stay after this frame.
    std::vector<std::string> Views() {
        // A replaced view is still found until the frame ends, so one frame passes before the
        // names are collected. Every call therefore moves the game on by 1/64 s.
        Step(1, kFrame);
        std::vector<std::string> names;
        for (auto* w : holderObj->GetComponentsInChildren<Weapon>()) names.push_back(w->gameObject()->name);
        return names;
    }

    // Looks the weapon up on each call, since equipping replaces the view. Do not keep the pointer
    // across a change of item, and expect null when no view is present.
    Weapon* HeldWeapon() const { return holderObj->GetComponentInChildren<Weapon>(); }

    // Returns the live attributes by reference, so a value written here affects the next swing.
    Varnholt::SpecialRoleAttributes& special() {
        return AttributesManager::mInstance->GetSpecialRoleAttributes();
    }

    // The engine owns these objects. The pointers are filled in SetUp and hold no ownership.
    UIBagDirector* bag = nullptr;
    engine::GameObject* floor = nullptr;
    engine::GameObject* player = nullptr;
    engine::CharacterController* controller = nullptr;
    PlayerInfo* info = nullptr;
    CharacterMotor* motor = nullptr;
    engine::Camera* camera = nullptr;
    engine::Light* torchLight = nullptr;
    engine::GameObject* holderObj = nullptr;
    ItemSticker* holder = nullptr;
    UIGameDirector* hud = nullptr;
};

}  // namespace heldtest
