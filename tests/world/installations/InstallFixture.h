#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "content/scenes/playerinfo/Hud.h"
#include "content/templates/HudTemplates.h"
#include "content/templates/InstallTemplates.h"
#include "content/templates/PlayerWeaponTemplates.h"
#include "content/templates/WorldItemTemplates.h"
#include "data/GameSaveDirector.h"
#include "data/UserDataControl.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "inventory/UIBagDirector.h"
#include "player/AttributesManager.h"
#include "player/CameraRayForInstallItem.h"
#include "player/CharacterGlobleInfo.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/ItemSticker.h"
#include "player/PlayerInfo.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"
#include "ui/UIPlayDirector.h"
#include "ui/UseButton.h"
#include "world/InstallSaveDataControl.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemTableFill.h"
#include "world/SceneWeatherControl.h"

namespace installtest {

// The item ids of the installables in the tool table.
inline constexpr int kGenerator = 500501;
inline constexpr int kSpotlight = 500502;
inline constexpr int kLocker = 500601;
inline constexpr int kCampfire = 500602;
inline constexpr int kSandbag = 500603;
inline constexpr int kBarbedWire = 500604;
inline constexpr int kFlint = 500606;
inline constexpr int kPlantedSlot = 500702;

// A player standing at the origin on flat terrain as the play scene builds him (head, main camera
// at eye height looking along +Z, the holder), the bag, the HUD on its main screen, the use
// button, the play-button events and a resting weather control, over the shipped tables and the
// item, view and installation templates.
class InstallTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIBagDirector::curBagItemList.clear();
        UIBagDirector::curEquipmentItemList.clear();
        GameSaveDirector::save_SpecialDic.clear();
        content::RegisterHudTemplates();
        content::RegisterWorldItemTemplates();
        content::RegisterInstallTemplates();
        content::RegisterPlayerWeaponTemplates();
        engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
        for (int i = 0; i < 60 && !UserDataControl::isExcelLoad; ++i) Step();
        ASSERT_TRUE(UserDataControl::isExcelLoad);

        engine().BeginBuild();
        engine::GameObject::Create("AttributesManager")->AddComponent<AttributesManager>();
        bag = engine::GameObject::Create("UIBagDirector")->AddComponent<UIBagDirector>();
        ground = engine::GameObject::Create("Terrain");
        ground->tag = "Terrain";
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});

        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        player->transform()->SetPosition({0, 1.0f, 0});
        auto* controller = player->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.0f);
        controller->SetRadius(0.4f);
        info = player->AddComponent<PlayerInfo>();
        player->AddComponent<CharacterGlobleInfo>();
        debuff = player->AddComponent<DeBuffControl>();
        motor = player->AddComponent<CharacterMotor>();
        motor->waterLine = -100.0f;  // dry land everywhere; tests put the player in water by hand
        info->start = Child(player, "start", {0, 0.6f, 0});
        info->end = Child(player, "end", {0, -0.6f, 0.6f});
        auto* head = Child(player, "Head", {0, 0.6f, 0});
        info->Head = head->gameObject();
        auto* eye = Child(head->gameObject(), "MainCamera", {0, 0, 0});
        eye->gameObject()->tag = "MainCamera";
        camera = eye->gameObject()->AddComponent<engine::Camera>();
        auto* holderObj = Child(eye->gameObject(), "Weapons", {0, 0, 0})->gameObject();
        holder = holderObj->AddComponent<ItemSticker>();
        info->weaponsView = holder;

        weather = engine::GameObject::Create("Weather")->AddComponent<SceneWeatherControl>();
        weather->SetEnabled(false);  // the clock rests; tests set rain and read the warmth flag
        engine::GameObject::Create("UIPlayDirector")->AddComponent<UIPlayDirector>();
        content::playerinfo::BuildHud();
        engine().EndBuild();
        Step();
        hud = UIGameDirector::mInstance;
        ASSERT_NE(hud, nullptr);
        hud->ToMainView();
        info->AttachFPSItemView(nullptr);
        Step();
    }

    static engine::Transform* Child(engine::GameObject* parent, const char* name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
        return go->transform();
    }

    // Puts a tool in the hand as the inventory does and lets its view start.
    std::shared_ptr<ProtoData::EquipmentItem> Hold(int id) {
        auto record = SceneItemTableFill::CreateFromTable(id, SceneItemType::tool);
        auto item = std::make_shared<ProtoData::EquipmentItem>();
        item->set_id(std::to_string(id));
        item->set_name(record->GetProperty()->name);
        item->set_type("Tool");
        item->set_index_(7);
        item->set_shortcut(6);
        item->set_durable(100);
        UIBagDirector::curEquipmentItemList.push_back(item);
        bag->curEquipmentArray[UIBagDirector::handSlot] = item;
        info->AttachFPSItemView(item);
        Step(2);
        return item;
    }

    // Turns the view to look at a world point.
    void Face(engine::Vector3 at) {
        engine::Transform* eye = camera->transform();
        const engine::Vector3 d = at - eye->position();
        eye->SetRotation(engine::Math::LookRotation(d, engine::Vector3(0, 1, 0)));
    }

    CameraRayForInstallItem* Ray() const { return holder->GetComponentInChildren<CameraRayForInstallItem>(); }

    // Places the held installable aimed at `at`, as the use button does; the placed object or none.
    engine::GameObject* PlaceAt(engine::Vector3 at) {
        Face(at);
        Step();
        const int before = static_cast<int>(Installed().size());
        UIPlayDirector::OnInstall.Raise();
        const auto now = Installed();
        Step();
        return static_cast<int>(now.size()) > before ? now.back()->gameObject() : nullptr;
    }

    // An installation of `id` put down at `at` as the install ray builds one, without a hand.
    engine::GameObject* Build(int id, engine::Vector3 at) {
        Hold(id);
        auto* ray = Ray();
        if (!ray) return nullptr;
        ray->canInstall = true;
        const int before = static_cast<int>(Installed().size());
        if (!ray->OnInstall(at, {0, 0, 0}, id)) return nullptr;
        const auto now = Installed();
        return static_cast<int>(now.size()) > before ? now.back()->gameObject() : nullptr;
    }

    static std::vector<InstallSaveDataControl*> Installed() {
        std::vector<InstallSaveDataControl*> found;
        for (auto* go : engine::GameObject::FindGameObjectsWithTag("SceneItem"))
            if (auto* save = go->GetComponent<InstallSaveDataControl>()) found.push_back(save);
        return found;
    }

    // The records that a save would write for the live installations.
    static std::vector<std::shared_ptr<ProtoData::SpecialData>> SaveRecords() {
        GameSaveDirector::save_SpecialDic.clear();
        GameSaveDirector::SaveDataPost_install.Raise();
        std::vector<std::shared_ptr<ProtoData::SpecialData>> records;
        for (const auto& [key, record] : GameSaveDirector::save_SpecialDic) records.push_back(record);
        return records;
    }

    void Tap(engine::Vector2 at) {
        engine::Input::SetMouse(at, true);
        Step();
        engine::Input::SetMouse(at, false);
        Step();
    }

    // The screen point of a world point, in pixels from the bottom left.
    engine::Vector2 ScreenOf(engine::Vector3 at) const {
        const auto p = camera->WorldToScreenPoint(at);
        return {p.x, p.y};
    }

    std::string TipLine() const {
        if (!hud->tipInGame->activeSelf()) return "";
        return hud->tipInGame->transform()->GetChild(0)->GetComponent<engine::Text>()->text;
    }

    static int Drawn(const std::string& texture) {
        int n = 0;
        for (const auto& call : engine::Gui::Calls())
            if (call.kind == engine::Gui::Kind::DrawTexture && call.texture && call.texture->name == texture)
                ++n;
        return n;
    }

    engine::GameObject* ground = nullptr;
    engine::GameObject* player = nullptr;
    engine::Camera* camera = nullptr;
    PlayerInfo* info = nullptr;
    DeBuffControl* debuff = nullptr;
    CharacterMotor* motor = nullptr;
    ItemSticker* holder = nullptr;
    UIBagDirector* bag = nullptr;
    UIGameDirector* hud = nullptr;
    SceneWeatherControl* weather = nullptr;
};

}  // namespace installtest
