/*
 * Builds the HUD with a player and a bag screen for each test and offers helpers to look at it and
 * press it. Templates are registered first, the objects are made between BeginBuild and EndBuild,
 * and one frame runs before the HUD's static instance is read. Derived fixtures call this SetUp
 * first and then add their own objects.
 */
#pragma once
#include <string>

#include "content/scenes/playerinfo/Hud.h"
#include "content/templates/HudTemplates.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/UIBagDirector.h"
#include "player/CharacterGlobleInfo.h"
#include "player/DeBuffControl.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"

// The authored HUD with a bare player (shared state and afflictions) and the bag screen beside it.
class HudTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterHudTemplates();
        engine().BeginBuild();
        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        info = player->AddComponent<CharacterGlobleInfo>();
        debuffs = player->AddComponent<DeBuffControl>();
        engine::GameObject::Create("UIBagDirector")->AddComponent<UIBagDirector>();
        content::playerinfo::BuildHud();
        engine().EndBuild();
        Step(1);
        hud = UIGameDirector::mInstance;
        // A fatal failure in SetUp makes gtest skip the test body, so tests can use hud without a
        // check.
        ASSERT_NE(hud, nullptr);
    }

    // Counts hidden parents too; a null object is reported as not shown.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

    // Clicks the middle of the widget's screen rectangle through the event system, so the widget
    // must be visible and uncovered, as for a real press.
    static void Press(engine::Component* widget) {
        auto* rt = widget->GetComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr);
        auto r = rt->ScreenRect();
        engine::EventSystem::Click({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }

    // Reads the text whether or not the tip is shown; the first child must carry it.
    static std::string TipLine(const UIGameDirector& d) {
        return d.tipInGame->transform()->GetChild(0)->GetComponent<engine::Text>()->text;
    }

    engine::GameObject* player = nullptr;
    CharacterGlobleInfo* info = nullptr;
    DeBuffControl* debuffs = nullptr;
    UIGameDirector* hud = nullptr;
};
