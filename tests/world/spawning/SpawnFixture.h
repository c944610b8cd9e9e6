/*
 * Sets up a spawning test in stages and then counts what the spawner produced. SetUp loads the
 * tables and registers Build as a scene loader, so nothing of the world exists yet; the test then
 * fills `points` and calls Play, which makes the engine run Build. StepUntilReady drives frames
 * until the spawner reports that it has finished. The query helpers read the result from two
 * places: the static registry lists, and the live scene for what those lists leave out.
 */
#pragma once
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/playerinfo/Saving.h"
#include "content/templates/CarTemplates.h"
#include "content/templates/WorldItemTemplates.h"
#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "data/UserDataControl.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "player/CarSaveDataControl.h"
#include "player/CharacterGlobleInfo.h"
#include "player/PlayerPositionDiretor.h"
#include "tests/support/EngineTest.h"
#include "world/MySceneManager.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemInit.h"
#include "world/SceneItemSpawnerEditor.h"
#include "world/UIRefreshDirector.h"

// A flat floor, the player, the registry, the save director and the spawner over the shipped
// tables and item templates. Spawn points are added before the scene comes alive; `Play` builds
// it as the test scene and runs its first frame.
class SpawnTest : public testsupport::EngineTest {
protected:
    // Plain values that AddPoint copies onto a spawner component, so a test names only the ones it
    // varies. Position is in world space.
    struct Point {
        ItemType type = ItemType::drug;
        engine::Vector3 position{0.0f};
        float typeProbability = 1.0f;
        float areaProbability = 1.0f;
        int numberMin = 1;
        int numberMax = 1;
        int area = 0;  // the area member's value
        // The footprint on the ground: x becomes the scale along X and y the scale along Z, so {4,
        // 2} gives a scale of (4, 1, 2).
        engine::Vector2 box{1.0f, 1.0f};
        // The kind of group it hangs under, when not its own.
        std::optional<ItemType> group;
    };

    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterWorldItemTemplates();
        content::RegisterCarTemplates();
        engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
        // The tables load over several frames. The loop ends at the first frame that has them and
        // gives up after 60; the assertion then ends SetUp, and the test body does not run.
        for (int i = 0; i < 60 && !UserDataControl::isExcelLoad; ++i) Step();
        ASSERT_TRUE(UserDataControl::isExcelLoad);
        UserDataControl::mInstance->UpdateCurFileNumber(1);
        // Registers the builder without running it, so points added after SetUp are still picked
        // up.
        engine::SceneManager::RegisterScene("SpawnTest", [this] { Build(); });
    }

    void Play() {
        engine::SceneManager::LoadScene("SpawnTest");
        Step();  // the switch
        Step();  // the scene's first frame
    }

    // Runs frames until the spawner has built the world (at most `limit`).
    int StepUntilReady(int limit = 2000) {
        // Needs the spawner that Play creates. A world that is ready already gives 0; a result
        // equal to `limit` can mean a timeout or a world that became ready on the last frame, and
        // only IsWorldReady tells them apart.
        int frames = 0;
        while (!SceneItemInit::mInstance->IsWorldReady() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    void Build() {
        auto* ground = engine::GameObject::Create("Ground");
        // Half of the 1 unit thickness below zero puts the walking surface at y = 0.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});

        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        // Near one edge of the floor, which runs from -200 to 200 on Z, leaving the middle free
        // for spawn points.
        player->transform()->SetPosition({0, 1.05f, -150});
        auto* controller = player->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.0f);
        controller->SetRadius(0.4f);
        player->AddComponent<CharacterGlobleInfo>();
        player->AddComponent<PlayerPositionDiretor>();
        auto* head = engine::GameObject::Create("Head");
        head->transform()->SetParent(player->transform(), false);
        head->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);

        engine::GameObject::Create("MySceneManager")->AddComponent<MySceneManager>();
        init = engine::GameObject::Create("SceneItemInit")->AddComponent<SceneItemInit>();
        auto parent = [](const char* name) { return engine::GameObject::Create(name)->transform(); };
        init->SavedItemParent_other = parent("SavedItemParent_other");
        init->SavedItemParent_car = parent("SavedItemParent_car");
        init->newItemParent_other = parent("newItemParent_other");
        init->newItemParent_car = parent("newItemParent_car");
        // Comes after `init` is assigned, because AddPoint reaches the spawner's lists through it.
        // The index only makes the names distinct.
        for (size_t i = 0; i < points.size(); ++i) AddPoint(points[i], static_cast<int>(i));
        engine::GameObject::Create("UIRefreshDirector")->AddComponent<UIRefreshDirector>();
        content::playerinfo::BuildSaving();
    }

    void AddPoint(const Point& p, int n) {
        // The group decides which list holds the point, while the component keeps its own type:
        // type food with group drug hangs under a drug group and still says food. The reference
        // matters, since a new group must land in the spawner's own list.
        auto& groups = Groups(p.group.value_or(p.type));
        // One group serves all points of a kind; a kind without points keeps an empty list.
        if (groups.empty()) groups.push_back(engine::GameObject::Create("Group")->transform());
        auto* go = engine::GameObject::Create("Point_" + std::to_string(n));
        go->transform()->SetParent(groups.front().get(), false);
        go->transform()->SetPosition(p.position);
        go->transform()->SetLocalScale({p.box.x, 1.0f, p.box.y});
        auto* e = go->AddComponent<SceneItemSpawnerEditor>();
        e->type = p.type;
        e->typeProbability = p.typeProbability;
        e->areaProbability = p.areaProbability;
        e->numberMin = p.numberMin;
        e->numberMax = p.numberMax;
        // The one number goes into all seven area fields, which saves a switch on the type here.
        e->drugArea = static_cast<ItemDrugType>(p.area);
        e->foodArea = static_cast<ItemFoodType>(p.area);
        e->weaponArea = static_cast<ItemWeaponType>(p.area);
        e->armorArea = static_cast<ItemArmorType>(p.area);
        e->toolArea = static_cast<ItemToolType>(p.area);
        e->carArea = static_cast<ItemCarType>(p.area);
        e->staffArea = static_cast<ItemStaffType>(p.area);
    }

    // Returns the spawner's own list, not a copy, so callers can add to it. Valid only once Build
    // has set `init`.
    std::vector<engine::Ref<engine::Transform>>& Groups(ItemType type) {
        switch (type) {
            case ItemType::drug:
                return init->drugItemPosition_Parent;
            case ItemType::food:
                return init->foodItemPosition_Parent;
            case ItemType::weapon:
                return init->weaponItemPosition_Parent;
            case ItemType::armor:
                return init->armorItemPosition_Parent;
            case ItemType::tool:
                return init->toolItemPosition_Parent;
            case ItemType::car:
                return init->carItemPosition_Parent;
            case ItemType::staff:
                // Staff leaves the switch for the final return, which gives every path a value.
                break;
        }
        return init->staffItemPosition_Parent;
    }

    // Totals the registry lists. Cars are not entered there, so they are counted through Cars
    // instead.
    static size_t Registered() {
        size_t n = 0;
        for (auto* list : MySceneManager::SceneItemList) n += list->size();
        return n;
    }

    static std::vector<SceneItemControl*> Cars() {
        std::vector<SceneItemControl*> cars;
        for (auto* go : engine::GameObject::FindGameObjectsWithTag("Car"))
            // A car's solid parts carry its tag too; the car is the one with the item component.
            if (!go->IsDestroyed() && go->GetComponent<SceneItemControl>())
                cars.push_back(go->GetComponent<SceneItemControl>());
        return cars;
    }

    // Registered items within `radius` of `at` on the ground plane.
    static int ItemsNear(engine::Vector3 at, float radius) {
        int n = 0;
        for (auto* list : MySceneManager::SceneItemList)
            for (const auto& item : *list) {
                const auto p = item->transform()->position();
                // Height is ignored and the edge counts: with `at` at the origin and a radius of
                // 5, an item at (3, 10, 4) is 5 away and is included.
                if (std::hypot(p.x - at.x, p.z - at.z) <= radius) ++n;
            }
        return n;
    }

    // Walks the live scene instead of the registry, so it also finds components that are never
    // registered, those on inactive objects included.
    template <typename T>
    static std::vector<T*> AllOf() {
        std::vector<T*> all;
        for (const auto& root : engine::Engine::Instance().roots())
            if (!root->IsDestroyed())
                for (T* c : root->template GetComponentsInChildren<T>(true)) all.push_back(c);
        return all;
    }

    // Read once per Build; an entry added after Play has no effect until the scene is loaded
    // again.
    std::vector<Point> points;
    // This and `init` stay null until Build runs; the scene owns both objects.
    engine::GameObject* player = nullptr;
    SceneItemInit* init = nullptr;
};
