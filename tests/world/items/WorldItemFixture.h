/*
 * Builds a small playable scene for each test and offers helpers that act on it as the game and
 * the player would. Setup first registers the templates and loads the tables, then makes the
 * objects, then runs one frame and opens the main view. Tests put items in with Spawn or the two
 * services, act through Tap or direct calls, and read the result from the bag, the drawn icons or
 * the tip text.
 */
#pragma once
#include <string>

#include "content/scenes/playerinfo/Hud.h"
#include "content/templates/CarTemplates.h"
#include "content/templates/HudTemplates.h"
#include "content/templates/WorldItemTemplates.h"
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
#include "player/CharacterGlobleInfo.h"
#include "player/DeBuffControl.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"
#include "world/MySceneManager.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemDropOut.h"
#include "world/SceneItemIconShow.h"
#include "world/SceneItemTableFill.h"
#include "world/SceneItemThrowout.h"

// A flat floor with the player standing at the origin, the camera at eye height looking along +Z,
// the HUD on its main screen, the bag, the registry and the two services that put items into the
// world, over the shipped tables and item templates.
class WorldItemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterHudTemplates();
        content::RegisterWorldItemTemplates();
        content::RegisterCarTemplates();
        // The list is static and would otherwise carry stacks over from the test before.
        UIBagDirector::curBagItemList.clear();

        engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
        // The tables need some frames to load. The loop gives up after 60, and the assertion then
        // ends the setup before anything uses a table.
        for (int i = 0; i < 60 && !UserDataControl::isExcelLoad; ++i) Step();
        ASSERT_TRUE(UserDataControl::isExcelLoad);

        engine().BeginBuild();
        auto* ground = engine::GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so its top face is the floor at y = 0.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});

        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        // Half the height of 2 below 1.05 is 0.05, so the capsule starts just clear of the floor
        // instead of inside it.
        player->transform()->SetPosition({0, 1.05f, 0});
        auto* controller = player->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.0f);
        controller->SetRadius(0.4f);
        player->AddComponent<CharacterGlobleInfo>();
        player->AddComponent<DeBuffControl>();

        auto* eye = engine::GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform()->SetPosition({0, 1.6f, 0});
        camera = eye->AddComponent<engine::Camera>();

        auto* services = engine::GameObject::Create("Services");
        // Thrown items appear 2 units along +Z from here, at (0, 1, 2), which puts them above the
        // floor.
        services->transform()->SetPosition({0, 1.0f, 0});
        bag = services->AddComponent<UIBagDirector>();
        registry = services->AddComponent<MySceneManager>();
        thrower = services->AddComponent<SceneItemThrowout>();
        dropper = services->AddComponent<SceneItemDropOut>();
        content::playerinfo::BuildHud();
        engine().EndBuild();
        // Runs only after the build has ended and all objects exist; the HUD instance is fetched
        // after this frame.
        Step();
        hud = UIGameDirector::mInstance;
        ASSERT_NE(hud, nullptr);
        hud->ToMainView();
    }

    // As the spawner makes an item: from its table row, filled in the frame it is made, and
    // registered when it belongs to the map.
    SceneItemControl* Spawn(int id, engine::Vector3 position,
                            int initType = SceneItemControl::InitType_World) {
        // The kind follows from the id, and the name in the table row leads to the template, so an
        // id without a matching template fails the test and gives null.
        const SceneItemType type = SceneItemTypeOfId(id);
        auto record = SceneItemTableFill::CreateFromTable(id, type);
        auto original = engine::Resources::Load<engine::ObjectTemplate>(
            SceneItemControl::TemplatePath(type, record->GetProperty()->name));
        // EXPECT is used because ASSERT cannot return from a function that has a result; the check
        // below does the early return instead.
        EXPECT_NE(original, nullptr) << id;
        if (!original) return nullptr;
        auto* control =
            original->Instantiate(position, engine::Math::Identity)->GetComponent<SceneItemControl>();
        // Filled before the caller can step a frame, so the item is never stepped without its
        // data.
        control->InitItem(id, type, *record->GetProperty());
        control->InitType = initType;
        if (initType == SceneItemControl::InitType_World && type != SceneItemType::car)
            MySceneManager::ListOfType(type)->push_back(control);
        return control;
    }

    // Wear, rounds and name are left unset; a test that compares them has to set them on the
    // result.
    static std::shared_ptr<ProtoData::BagItem> Stack(const std::string& id, const std::string& type,
                                                     int number, int fresh = 999) {
        auto stack = std::make_shared<ProtoData::BagItem>();
        stack->set_id(id);
        stack->set_type(type);
        stack->set_number(number);
        stack->set_fresh(fresh);
        return stack;
    }

    // Fills every usable cell with a stack of its own.
    void FillBag() {
        // Each id is different, so no two stacks merge and each takes a cell. The count ignores
        // what the bag already holds, so call this on an empty bag.
        for (int i = 0; i < bag->bagitemGridNumber; ++i)
            bag->GetProps(Stack(std::to_string(990000 + i), "Staff", 1), 6);
    }

    // Aims half a unit above the item's position and drops the depth, giving a point that can be
    // passed to Tap.
    engine::Vector2 ScreenPointOf(const SceneItemControl* item) const {
        const auto p =
            camera->WorldToScreenPoint(item->transform()->position() + engine::Vector3(0, 0.5f, 0));
        return {p.x, p.y};
    }

    // Press and release each get a frame of their own, since code that reads the mouse once a
    // frame would miss a press undone in the same frame.
    void Tap(engine::Vector2 at) {
        engine::Input::SetMouse(at, true);
        Step();
        engine::Input::SetMouse(at, false);
        Step();
    }

    // Counts the recorded texture draws by texture name; draws without a texture are passed over
    // before the name is read.
    static int IconsDrawn() {
        int n = 0;
        for (const auto& call : engine::Gui::Calls())
            if (call.kind == engine::Gui::Kind::DrawTexture && call.texture &&
                call.texture->name == "pickupIcon")
                ++n;
        return n;
    }

    // A hidden tip reads as empty, so text left from an earlier tip is not taken for a shown one.
    // The text sits on the first child.
    std::string TipLine() const {
        if (!hud->tipInGame->activeSelf()) return "";
        return hud->tipInGame->transform()->GetChild(0)->GetComponent<engine::Text>()->text;
    }

    // The bag's stack of an id, or none.
    static std::shared_ptr<ProtoData::BagItem> InBag(const std::string& id) {
        // With several stacks of one id, such as food of different freshness, this gives the first
        // in the list.
        for (auto& stack : UIBagDirector::curBagItemList)
            if (stack->id() == id) return stack;
        return nullptr;
    }

    // Plain pointers into the scene, null until SetUp has run. They own nothing and dangle once a
    // test destroys the object behind them.
    engine::GameObject* player = nullptr;
    engine::Camera* camera = nullptr;
    UIBagDirector* bag = nullptr;
    MySceneManager* registry = nullptr;
    SceneItemThrowout* thrower = nullptr;
    SceneItemDropOut* dropper = nullptr;
    UIGameDirector* hud = nullptr;
};
