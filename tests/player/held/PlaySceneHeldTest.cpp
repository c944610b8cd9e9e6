// The held items of the play scene as it ships: the holder under the main camera, the fire button's
// binding, and an axe felling a tree of the world.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/playerinfo/World.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "player/AttributesManager.h"
#include "player/ItemSticker.h"
#include "player/PlayerInfo.h"
#include "player/Weapon.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"
#include "world/RockLogic.h"
#include "world/TreeLogic.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class PlaySceneHeldTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        engine::SceneManager::LoadScene("PlayerInfo");
        Step(2, 0.02f);
        player = GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        info = player->GetComponent<PlayerInfo>();
        UIGameDirector::mInstance->ToMainView();
    }

    static float GroundAt(float x, float z) {
        engine::RaycastHit hit;
        engine::Physics::Raycast({x, 200.0f, z}, {0.0f, -1.0f, 0.0f}, hit, 400.0f, ~0,
                                 engine::QueryTriggerInteraction::Ignore);
        return hit.point.y;
    }

    // The fire button held down through the pointer, then let go.
    void HoldFire(float seconds) {
        auto* button = GameObject::Find("/Canvas-main/ActionsWalking/FireBtn");
        ASSERT_NE(button, nullptr);
        auto r = button->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        engine::EventSystem::PointerDown(0, at);
        StepSeconds(seconds, 0.02f);
        engine::EventSystem::PointerUp(0, at);
        Step(2, 0.02f);
    }

    GameObject* player = nullptr;
    PlayerInfo* info = nullptr;
};

TEST_F(PlaySceneHeldTest, TheSceneStartsWithTheBareHandUnderTheMainCamera) {
    auto* holder = ItemSticker::mInstance;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform()->parent()->gameObject()->tag, "MainCamera");
    auto* hand = holder->GetComponentInChildren<Weapon>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->gameObject()->name, "Hand(Clone)");
    EXPECT_EQ(info->weaponsView.get(), holder);
}

TEST_F(PlaySceneHeldTest, AnAxeFellsATreeOfTheWorld) {
    // The world's cuttable trees as the refresh plants them: a node of them around the player.
    auto node = engine::Resources::Load<engine::ObjectTemplate>(content::playerinfo::kTreeNodePath);
    ASSERT_NE(node, nullptr);
    const Vector3 here = player->transform()->position();
    engine::Instantiate(*node, {here.x, 0.0f, here.z}, engine::Math::Identity);
    Step(1, 0.02f);
    GameObject* tree = GameObject::FindWithTag("Tree");
    ASSERT_NE(tree, nullptr);
    const Vector3 at = tree->transform()->position();
    const float ground = GroundAt(at.x, at.z - 1.3f);
    tree->transform()->SetPosition({at.x, ground, at.z});
    player->transform()->SetPosition({at.x, ground + 1.1f, at.z - 1.3f});
    player->transform()->SetRotation(engine::Math::Identity);
    Step(10, 0.02f);

    auto axe = std::make_shared<ProtoData::EquipmentItem>();
    axe->set_id("300105");
    axe->set_name("Fire Axe");
    axe->set_type("Weapon");
    axe->set_index_(7);
    axe->set_durable(180);
    info->AttachFPSItemView(axe);
    AttributesManager::mInstance->PlayerEquipLoad(300105);
    Step(1, 0.02f);

    // Three blows of 34 at 0.6 a second; the first swaps the tree for a choppable one.
    HoldFire(6.5f);
    auto* cut = GameObject::Find("Tree_Cut(Clone)");
    ASSERT_NE(cut, nullptr);
    EXPECT_FLOAT_EQ(cut->GetComponent<TreeLogic>()->blood, 0.0f);
    EXPECT_EQ(cut->tag, "Untagged");
    EXPECT_EQ(axe->durable(), 177);
    EXPECT_FALSE(ItemSticker::mInstance->GetComponentInChildren<Weapon>()->isfire);
}

// The saw and the shovel are tools, yet swung: their blows gather with their equipment rows.
TEST_F(PlaySceneHeldTest, SwungToolsCutWoodAndBreakStone) {
    struct Case {
        const char* id;
        const char* name;
        const char* surface;
        float left;
    };
    const Case cases[] = {{"501001", "Hand Saw", "Tree", 80.0f}, {"501002", "Shovel", "Stone", 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* eye = engine::Camera::main()->transform();
        // A struck tree without its logic is replaced, so the target is held by a handle.
        engine::Ref<GameObject> target(GameObject::Create(c.surface));
        target->tag = c.surface;
        target->transform()->SetPosition(eye->position() + eye->forward() * 1.3f);
        target->AddComponent<engine::BoxCollider>();
        Step(2, 0.02f);

        auto tool = std::make_shared<ProtoData::EquipmentItem>();
        tool->set_id(c.id);
        tool->set_name(c.name);
        tool->set_type("Tool");
        tool->set_index_(7);
        tool->set_durable(150);
        info->AttachFPSItemView(tool);
        AttributesManager::mInstance->PlayerEquipLoad(std::stoi(c.id));
        // A new view's first swing waits one swing's time.
        StepSeconds(1.5f, 0.02f);

        // One swing: the blow lands a third into it.
        HoldFire(0.8f);
        float left = 100.0f;
        if (auto* cut = GameObject::Find("Tree_Cut(Clone)")) left = cut->GetComponent<TreeLogic>()->blood;
        if (auto* rock = target ? target->GetComponent<RockLogic>() : nullptr) left = rock->blood;
        EXPECT_FLOAT_EQ(left, c.left);
        EXPECT_EQ(tool->durable(), 149);

        AttributesManager::mInstance->PlayerEquipUnload(std::stoi(c.id));
        for (const char* name : {c.surface, "Tree_Cut(Clone)"})
            if (auto* go = GameObject::Find(name)) engine::Object::DestroyImmediate(go);
    }
}

}  // namespace
