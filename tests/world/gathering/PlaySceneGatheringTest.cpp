/*
 * Loads the whole play scene with all content registered and checks what a new game finds there:
 * the tree manager has finished its rebuild, both managers hold the main camera, and nine of the
 * ten letters lie on the terrain.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/Terrain.h"
#include "tests/support/EngineTest.h"
#include "world/CollectionManager.h"
#include "world/LetterManager.h"
#include "world/TreeManager.h"

namespace {

class PlaySceneGatheringTest : public testsupport::EngineTest {};

// The play scene's tree nodes, gathering triggers and letters, as a new game finds them.
TEST_F(PlaySceneGatheringTest, TheLettersLieOnTheGroundAndTheTreesStandAroundThePlayer) {
    content::RegisterAll();
    engine::SceneManager::LoadScene("PlayerInfo");
    // The switch, then the nodes' rebuild.
    Step(4);
    ASSERT_NE(TreeManager::mInstance, nullptr);
    EXPECT_FALSE(TreeManager::mInstance->is_refresh);
    EXPECT_EQ(TreeManager::mInstance->mTreeSubAreaDics.size(), 25u);
    EXPECT_FALSE(TreeManager::mInstance->oldAciveTreeArea.empty());
    ASSERT_NE(TreeManager::mInstance->m_camera, nullptr);
    EXPECT_EQ(TreeManager::mInstance->m_camera->tag, "MainCamera");
    ASSERT_NE(CollectionManager::mInstance, nullptr);
    EXPECT_TRUE(CollectionManager::mInstance->m_camera);

    auto* letters = LetterManager::mInstance;
    ASSERT_NE(letters, nullptr);
    ASSERT_EQ(letters->Letters_M.size(), 10u);
    const auto* terrain = engine::Terrain::activeTerrain();
    ASSERT_NE(terrain, nullptr);
    for (int i = 0; i < 9; ++i) {
        // The list counts from 0 and the child names from 1, so entry 0 must hold "L_1(Clone)" and
        // entry 8 "L_9(Clone)".
        ASSERT_TRUE(letters->Letters_M[i]) << i;
        auto* spot = letters->Letters_M[i]->transform();
        ASSERT_TRUE(spot->gameObject()->activeSelf()) << i;
        auto* letter = spot->Find("L_" + std::to_string(i + 1) + "(Clone)");
        ASSERT_NE(letter, nullptr) << i;
        const auto p = letter->position();
        // The sampled height is added to the terrain's own y to get a world height, which the
        // letter may miss by 0.3 at most.
        EXPECT_NEAR(p.y, terrain->GetPosition().y + terrain->SampleHeight(p), 0.3f) << i;
    }
    // The tenth entry starts switched off, which is why the loop above stops at 9.
    EXPECT_FALSE(letters->Letters_M[9]->activeSelf());
}

}  // namespace
