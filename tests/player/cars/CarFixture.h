/*
 * Builds a small play world for the car tests and gives them helpers to spawn cars, act as the
 * player and read the results. SetUp registers the templates and loads the tables before it
 * creates any scene object, then builds ground, player, camera, bag, HUD and cars between
 * BeginBuild and EndBuild. Only after one more frame does it fetch the HUD and switch it to the
 * main screen. The helpers work on that scene: Spawn needs the loaded tables and templates, Hold
 * writes to the player, and Tap drives the mouse input and steps frames.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/playerinfo/Cars.h"
#include "content/scenes/playerinfo/Hud.h"
#include "content/templates/CarTemplates.h"
#include "content/templates/HudTemplates.h"
#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "data/UserDataControl.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/TerrainData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "inventory/UIBagDirector.h"
#include "player/CarBaseLogic.h"
#include "player/CarControl.h"
#include "player/CarSaveDataControl.h"
#include "player/CharacterGlobleInfo.h"
#include "player/JoyStickManager.h"
#include "player/PlayerInfo.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"
#include "world/SceneItemControl.h"

// A wide floor well above the water line, the player at the origin with the camera at eye height
// looking along +Z, the HUD on its main screen with the driving wiring, the bag, and the shipped
// tables and car templates.
class CarTest : public testsupport::EngineTest {
protected:
    static constexpr float kFloor = 20.0f;

    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterHudTemplates();
        content::RegisterCarTemplates();
        // Both containers are static and outlive a test, so what an earlier test left in them has
        // to go first.
        UIBagDirector::curBagItemList.clear();
        GameSaveDirector::save_SpecialDic.clear();

        engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
        // Loading takes frames, so this steps until the flag is up, but at most 60 times; a load
        // that never ends then fails the assertion instead of hanging the run.
        for (int i = 0; i < 60 && !UserDataControl::isExcelLoad; ++i) Step();
        ASSERT_TRUE(UserDataControl::isExcelLoad);

        engine().BeginBuild();
        // Flat ground as the play world has it: a heightfield.
        auto* ground = engine::GameObject::Create("Ground");
        // The terrain extends from its corner, so -300 with a size of 600 centres it on the
        // origin. All 25 samples of the 5 by 5 heightmap are 0, which puts the surface exactly at
        // kFloor.
        ground->transform()->SetPosition({-300, kFloor, -300});
        auto terrain = std::make_shared<engine::TerrainData>();
        terrain->SetHeightmapResolution(5);
        terrain->SetSize({600, 10, 600});
        terrain->SetHeights(0, 0, 5, 5, std::vector<float>(25, 0.0f));
        ground->AddComponent<engine::TerrainCollider>()->SetTerrainData(terrain);

        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        // Half of the controller's height of 2 is 1, so its bottom starts 0.05 above the floor
        // rather than inside it.
        player->transform()->SetPosition({0, kFloor + 1.05f, 0});
        auto* controller = player->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.0f);
        controller->SetRadius(0.4f);
        info = player->AddComponent<CharacterGlobleInfo>();
        playerInfo = player->AddComponent<PlayerInfo>();

        auto* eye = engine::GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform()->SetParent(player->transform(), false);
        eye->transform()->SetLocalPosition({0, 0.6f, 0});
        camera = eye->AddComponent<engine::Camera>();

        joystick = engine::GameObject::Create("PlayerControl")->AddComponent<JoyStickManager>();
        bag = engine::GameObject::Create("Bag")->AddComponent<UIBagDirector>();
        content::playerinfo::BuildHud();
        content::playerinfo::BuildCars();
        engine().EndBuild();
        Step();
        hud = UIGameDirector::mInstance;
        ASSERT_NE(hud, nullptr);
        hud->ToMainView();
    }

    // As the spawner makes a new car: from its template, then its save record.
    CarBaseLogic* Spawn(const std::string& id, engine::Vector3 position, float yaw = 0.0f) {
        auto original = engine::Resources::Load<engine::ObjectTemplate>(
            SceneItemControl::TemplatePath(SceneItemType::car, Row(id).name()));
        // ASSERT_NE can't be used in a function that returns a value, so the failure is recorded
        // here and the null is returned by hand.
        EXPECT_NE(original, nullptr) << id;
        if (!original) return nullptr;
        auto* go = original->Instantiate(position, engine::Math::Euler(0, yaw, 0));
        std::shared_ptr<ProtoData::SpecialData> record;
        go->GetComponent<CarSaveDataControl>()->Init_new(std::stoi(id), record);
        return go->GetComponent<CarBaseLogic>();
    }

    // An unknown id throws from at() rather than giving an empty row.
    static const ProtoData::TCar& Row(const std::string& id) {
        return *GameDataKit::GetCarDictionary().at(id);
    }

    // Puts the item straight into the hand without touching the bag. A test that later finds it
    // with InBag therefore knows that the code under test put it there.
    void Hold(const std::string& name, const std::string& id) {
        auto held = std::make_shared<ProtoData::EquipmentItem>();
        held->set_id(id);
        held->set_name(name);
        held->set_type("Tool");
        held->set_durable(100);
        playerInfo->tmp = held;
    }

    engine::Vector2 IconPoint(const CarBaseLogic* car) const {
        const auto p = car->IconScreenPoint();
        return {p.x, p.y};
    }

    // Press and release each get a frame of their own, so the button is up again before the next
    // tap. Two frames of game time pass, which counts in tests that time a bar.
    void Tap(engine::Vector2 at) {
        engine::Input::SetMouse(at, true);
        Step();
        engine::Input::SetMouse(at, false);
        Step();
    }

    // A hidden tip reads as an empty string, so text left over from an earlier tip is not taken
    // for a new one.
    std::string TipLine() const {
        if (!hud->tipInGame->activeSelf()) return "";
        return hud->tipInGame->transform()->GetChild(0)->GetComponent<engine::Text>()->text;
    }

    // Returns the first stack with this id, or null; further stacks of the same id are not seen.
    static std::shared_ptr<ProtoData::BagItem> InBag(const std::string& id) {
        for (auto& stack : UIBagDirector::curBagItemList)
            if (stack->id() == id) return stack;
        return nullptr;
    }

    engine::GameObject* player = nullptr;
    CharacterGlobleInfo* info = nullptr;
    PlayerInfo* playerInfo = nullptr;
    engine::Camera* camera = nullptr;
    JoyStickManager* joystick = nullptr;
    UIBagDirector* bag = nullptr;
    UIGameDirector* hud = nullptr;
};
