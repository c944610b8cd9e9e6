/*
 * Covers loading by path through Resources, for object templates built by code and for text assets
 * backed by files. A template is registered with a builder function; Instantiate runs it for a
 * live clone, while Inspect and Get share one inactive copy kept for reading values. Loading
 * answers with null for whatever it cannot supply, so callers test the returned pointer. The
 * fixture registers one template, Apple, which most tests start from.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Files.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Food : public Behaviour {
public:
    int id = 0;
    // Starts at -1 to tell "Awake has not run" from "Awake ran before the builder set id", which
    // would leave 0.
    int idSeenInAwake = -1;
    int awakeCount = 0;
    void Awake() override {
        idSeenInAwake = id;
        ++awakeCount;
    }
};

class ResourcesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::Clear();
        // The builder fills a root it is handed and hangs a child under it. The ids 1001 and 7 let
        // the tests tell the two Food components apart.
        ObjectTemplate::Register("Prefabs/ItemPrefab/Food/Apple", [](GameObject& root) {
            root.AddComponent<Food>()->id = 1001;
            GameObject* core = GameObject::Create("Core");
            core->transform()->SetParent(root.transform(), false);
            core->transform()->SetLocalPosition({0, 0.5f, 0});
            core->AddComponent<Food>()->id = 7;
        });
    }
    void TearDown() override {
        // The engine goes down first, while the templates are still registered.
        EngineTest::TearDown();
        Resources::Clear();
    }
};

TEST_F(ResourcesTest, InstantiateNamesTheCloneAndAwakeSeesTheFields) {
    auto apple = Resources::Load<ObjectTemplate>("Prefabs/ItemPrefab/Food/Apple");
    ASSERT_TRUE(apple);
    GameObject* go = Instantiate(*apple, {1, 2, 3}, Math::Euler(0, 90, 0));
    EXPECT_EQ(go->name, "Apple(Clone)");
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90.0f, 1e-3f);
    auto foods = go->GetComponentsInChildren<Food>();
    ASSERT_EQ(foods.size(), 2u);
    // The builder sets id after AddComponent returns, yet Awake saw 1001, so Awake is held back
    // until the builder has finished. The root's component comes before the child's.
    EXPECT_EQ(foods[0]->idSeenInAwake, 1001);
    EXPECT_EQ(foods[1]->idSeenInAwake, 7);
    EXPECT_EQ(GameObject::Find("Apple(Clone)/Core"), foods[1]->gameObject());

    GameObject* parent = GameObject::Create("Bag");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* child = apple->Instantiate(parent->transform());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    // No position is given, so the clone sits at its parent's origin: Bag at x = 10 puts it at
    // (10, 0, 0).
    EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 0));
}

TEST_F(ResourcesTest, InspectingBuildsOneInactiveCopyThatNeverComesAlive) {
    auto apple = Resources::Load<ObjectTemplate>("Prefabs/ItemPrefab/Food/Apple");
    ASSERT_TRUE(apple);
    // Get reads a component from the template itself, without spawning anything in the scene.
    Food* kept = apple->Get<Food>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->id, 1001);
    EXPECT_EQ(apple->Inspect(), kept->gameObject());
    EXPECT_EQ(kept->gameObject()->name, "Apple");
    Step(3);
    EXPECT_EQ(kept->awakeCount, 0);
    // The kept copy is hidden from Find as well, so game code cannot pick it up by name.
    EXPECT_EQ(GameObject::Find("Apple"), nullptr);
    EXPECT_EQ(apple->Inspect(), kept->gameObject());

    engine().Reset();  // the kept copy goes with the engine and is built again on demand
    // The pointer in kept is stale after the reset, so the component is asked for anew through
    // apple.
    ASSERT_NE(apple->Get<Food>(), nullptr);
    EXPECT_EQ(apple->Get<Food>()->id, 1001);
}

TEST_F(ResourcesTest, UnknownAndRefusedPathsLoadEmpty) {
    // In order: a name not registered, an empty path, an absolute one, a leading backslash, a
    // climb through "..", and the right name in the wrong case, since lookup is case-sensitive.
    const char* paths[] = {"Prefabs/ItemPrefab/Food/Pear", "", "/etc/passwd", "\\x", "Prefabs/../../secret",
                           "prefabs/itemprefab/food/apple"};
    for (const char* p : paths) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Resources::Load<ObjectTemplate>(p), nullptr);
    }
    // A kind is looked up only under its own type.
    EXPECT_EQ(Resources::Load<TextAsset>("Prefabs/ItemPrefab/Food/Apple"), nullptr);
}

TEST_F(ResourcesTest, TextAssetsAreOpenedByTheRegistry) {
    Application::SetStreamingAssetsPath(tempDir().string());
    ASSERT_TRUE(Files::WriteAllAtomic((tempDir() / "Equipment.xml").string(), "<ROOT/>"));
    TextAsset::RegisterFile("Config/Equipment", "Equipment.xml");
    // Registering does not need the file to exist; its absence shows at Load, as null.
    TextAsset::RegisterFile("Config/Missing", "Missing.xml");
    TextAsset::RegisterFile("Config/Outside", "../outside.xml");

    auto text = Resources::Load<TextAsset>("Config/Equipment");
    ASSERT_TRUE(text);
    // The asset is named after the last part of its resource path, without the file extension.
    EXPECT_EQ(text->name(), "Equipment");
    EXPECT_EQ(text->text(), "<ROOT/>");
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Outside"), nullptr);
}

}  // namespace
