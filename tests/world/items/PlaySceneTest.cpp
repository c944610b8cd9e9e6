#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "player/PlayerInfo.h"
#include "tests/support/EngineTest.h"
#include "world/MySceneManager.h"
#include "world/SceneItemDropOut.h"
#include "world/SceneItemThrowout.h"
#include "world/TimeManager.h"

namespace {

class PlaySceneTest : public testsupport::EngineTest {};

TEST_F(PlaySceneTest, HoldsTheWorldItemServicesWithTheThrowPointOnThePlayersHead) {
    content::RegisterAll();
    engine::SceneManager::LoadScene("PlayerInfo");
    Step(2);
    ASSERT_NE(MySceneManager::mInstance, nullptr);
    EXPECT_EQ(MySceneManager::SceneItemList.size(), 7u);
    EXPECT_NE(SceneItemDropOut::mInstance, nullptr);
    EXPECT_NE(TimeManager::mInstance, nullptr);
    ASSERT_NE(SceneItemThrowout::mInstance, nullptr);
    ASSERT_NE(PlayerInfo::mInstance, nullptr);
    EXPECT_EQ(SceneItemThrowout::mInstance->transform()->parent(), PlayerInfo::mInstance->Head->transform());
}

}  // namespace
