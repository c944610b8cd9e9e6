#pragma once
#include <string>
#include <vector>

#include "content/templates/GatheringTemplates.h"
#include "engine/Engine.h"
#include "tests/world/items/WorldItemFixture.h"

// The world-item scene (floor, player, camera looking along +Z, bag, thrower 1 m up) with the
// gathering and letter templates.
class GatheringTest : public WorldItemTest {
protected:
    void SetUp() override {
        WorldItemTest::SetUp();
        content::RegisterGatheringTemplates();
    }

    // World items of a template name ("Wood") lying in the scene.
    int Loose(const std::string& itemName) const {
        int n = 0;
        for (const auto& root : engine::Engine::Instance().roots())
            if (root->name == itemName + "(Clone)" && !root->IsDestroyed()) ++n;
        return n;
    }

    void PickUpAll(const std::string& itemName) {
        // A pick-up makes its sound's object: the roots change under the loop.
        std::vector<SceneItemControl*> items;
        for (const auto& root : engine::Engine::Instance().roots())
            if (root->name == itemName + "(Clone)" && !root->IsDestroyed())
                items.push_back(root->GetComponent<SceneItemControl>());
        for (auto* item : items) item->PickedUp();
        Step();
    }
};
