/*
 * Walks the item tables and loads the world template of every row, using the path built from the
 * item's kind and the row's name. A row added to one of these tables without a matching template
 * fails here, with its id in the message.
 */
#include <gtest/gtest.h>

#include "WorldItemFixture.h"
#include "data/GameDataKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A function template, because each table has its own row type; the rows need nothing in common
// but name().
template <typename Dic>
void ExpectTemplates(const Dic& table, SceneItemType type) {
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(table.empty());
    for (auto& [id, row] : table) {
        auto original = engine::Resources::Load<engine::ObjectTemplate>(
            SceneItemControl::TemplatePath(type, row->name()));
        ASSERT_NE(original, nullptr) << id << " " << row->name();
        EXPECT_NE(original->template Get<SceneItemControl>(), nullptr) << id;
        EXPECT_NE(original->template Get<engine::Rigidbody>(), nullptr) << id;
        // A template with its own sphere would get no pick-up trigger or icon on its first frame,
        // so table items must come without one.
        EXPECT_EQ(original->template Get<engine::SphereCollider>(), nullptr) << id;
        // The search includes inactive children, so a model that is switched off in the template
        // still counts.
        EXPECT_NE(original->Inspect()->template GetComponentInChildren<engine::MeshRenderer>(true), nullptr)
            << id;
        EXPECT_EQ(original->Inspect()->tag, type == SceneItemType::car ? "Car" : "SceneItem") << id;
    }
}

// Every item a table holds can lie in the world.
TEST_F(WorldItemTest, EveryTableItemHasAWorldTemplate) {
    ExpectTemplates(GameDataKit::GetDrugDictionary(), SceneItemType::drug);
    ExpectTemplates(GameDataKit::GetFoodDictionary(), SceneItemType::food);
    ExpectTemplates(GameDataKit::GetWeaponDictionary(), SceneItemType::weapon);
    ExpectTemplates(GameDataKit::GetArmorDictionary(), SceneItemType::armor);
    ExpectTemplates(GameDataKit::GetToolDictionary(), SceneItemType::tool);
    ExpectTemplates(GameDataKit::GetCarDictionary(), SceneItemType::car);
    ExpectTemplates(GameDataKit::GetStaffDictionary(), SceneItemType::staff);
    EXPECT_NE(engine::Resources::Load<engine::Texture2D>(SceneItemIconShow::kPickUpIconPath), nullptr);
    EXPECT_NE(engine::Resources::Load<engine::AudioClip>(SceneItemControl::kPickUpSoundPath), nullptr);
}

}  // namespace
