/*
 * Builds a play scene that a test can drive. SetUp registers the templates and loads the data
 * tables, BuildScene puts the screens, player and services together and runs one frame, and the
 * helpers then fill the bag, tap cells and read back what happened. A test that continues a game
 * writes its records between SetUp and BuildScene. Helpers that go through the bag pointer need
 * BuildScene first, because the pointer is set there, while the stacks themselves are reached
 * through UIBagDirector's static list.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "content/scenes/playerinfo/BagScreen.h"
#include "content/scenes/playerinfo/Campfire.h"
#include "content/scenes/playerinfo/Handbook.h"
#include "content/scenes/playerinfo/Hud.h"
#include "content/scenes/playerinfo/Locker.h"
#include "content/scenes/playerinfo/Notebook.h"
#include "content/scenes/playerinfo/Player.h"
#include "content/scenes/playerinfo/Resolve.h"
#include "content/templates/BagItemTemplates.h"
#include "content/templates/HandbookTemplates.h"
#include "content/templates/HudTemplates.h"
#include "content/templates/NotebookTemplates.h"
#include "content/templates/PlayerWeaponTemplates.h"
#include "content/templates/ResolveTemplates.h"
#include "content/templates/WorldItemTemplates.h"
#include "data/GameDataKit.h"
#include "data/UserDataControl.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/UIBagDirector.h"
#include "player/AttributesManager.h"
#include "player/CharacterMotor.h"
#include "player/PlayerInfo.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"
#include "world/MySceneManager.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemThrowout.h"

// The play scene's bag screen, HUD and player over the shipped tables and templates, on a floor,
// with the throw service. Saves for a continued game are written before the scene is built.
class BagTest : public testsupport::EngineTest {
protected:
    // Static bag data outlives a single test in the same process, so it is cleared before a scene
    // is built. The tables load over several frames: up to 60 are stepped until isExcelLoad is
    // set, and a slower load fails here instead of later through missing rows.
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterHudTemplates();
        content::RegisterWorldItemTemplates();
        content::RegisterBagItemTemplates();
        content::RegisterHandbookTemplates();
        content::RegisterResolveTemplates();
        content::RegisterNotebookTemplates();
        // The hand shows only items that have a held view.
        content::RegisterPlayerWeaponTemplates();
        UIBagDirector::ClearStaticData();
        engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
        for (int i = 0; i < 60 && !UserDataControl::isExcelLoad; ++i) Step();
        ASSERT_TRUE(UserDataControl::isExcelLoad);
    }

    // Makes the current game file a saved one, so the scene continues it.
    static void SaveGameFile(const SaveList<ProtoData::BagItem>& bag,
                             const SaveList<ProtoData::EquipmentItem>& equipment) {
        // The present dictionary is read, gets one entry at the current index and is written back
        // whole, so entries of other game files are kept. SetUp must have run, since the index
        // comes from UserDataControl::mInstance.
        auto dic = GameDataKit::GetGameFileDic();
        const int index = UserDataControl::mInstance->mGameSystem.currentindex();
        auto file = std::make_shared<ProtoData::GameFile>();
        file->set_index_(index);
        file->set_actived(true);
        dic[index] = file;
        GameDataKit::UpdateAllGameFileDictionary(dic);
        GameDataKit::UpdateAllBagItemList(bag);
        GameDataKit::UpdateAllEquipmentItemList(equipment);
    }

    void BuildScene() {
        engine().BeginBuild();
        auto* ground = engine::GameObject::Create("Ground");
        // A box one unit high centred at -0.5 has its top at height 0, so the player's and the
        // thrower's heights count from the floor.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        content::playerinfo::BuildHud();
        content::playerinfo::BuildBagScreen();
        content::playerinfo::BuildHandbook();
        content::playerinfo::BuildResolve();
        content::playerinfo::BuildCampfire();
        content::playerinfo::BuildLocker();
        content::playerinfo::BuildNotebook();
        content::playerinfo::BuildPlayer();
        player = engine::GameObject::FindWithTag("Player");
        player->transform()->SetPosition({0, 1.05f, 0});
        // The play map's water line would be above this floor.
        auto* motor = player->GetComponent<CharacterMotor>();
        motor->waterLine = -100.0f;
        motor->swimCeiling = -100.0f;
        auto* thrower = engine::GameObject::Create("ItemThrowPoint");
        thrower->transform()->SetPosition({0, 1.6f, 0});
        thrower->AddComponent<SceneItemThrowout>();
        engine::GameObject::Create("MySceneManager")->AddComponent<MySceneManager>();
        BuildMore();
        engine().EndBuild();
        // The directors' instances are read after EndBuild and one frame, when the built objects
        // have come alive.
        Step();
        bag = UIBagDirector::mInstance;
        hud = UIGameDirector::mInstance;
        ASSERT_NE(bag, nullptr);
        ASSERT_NE(hud, nullptr);
        hud->ToMainView();
    }

    // What a derived fixture adds to the scene before it comes alive.
    virtual void BuildMore() {}

    // The stack belongs to no cell until Add or GetProps takes it in. The id must be one that
    // CreateBagItemByID knows, as the result is used at once.
    std::shared_ptr<ProtoData::BagItem> Item(const std::string& id, int number = 1) const {
        auto stack = bag->CreateBagItemByID(id);
        stack->set_number(number);
        return stack;
    }
    // Freshness is set whatever the kind of item, so the stacking cases use this for weapons,
    // tools and drugs as well.
    std::shared_ptr<ProtoData::BagItem> Food(const std::string& id, int fresh, int number = 1) const {
        auto stack = Item(id, number);
        stack->set_fresh(fresh);
        return stack;
    }
    // Adds and returns the stack that now holds it.
    std::shared_ptr<ProtoData::BagItem> Add(std::shared_ptr<ProtoData::BagItem> stack, int shortCut = 6) {
        // A stack that got its own cell is found in the list by pointer. One that was merged into
        // a like stack is not, so the fit test is asked where such a stack would go, which is the
        // cell it joined. Null comes back when no cell fits, as when a full bag threw the item
        // out. Shortcut 6 means that the stack is on no bar cell.
        bag->GetProps(stack, shortCut);
        const auto& list = UIBagDirector::curBagItemList;
        if (std::find(list.begin(), list.end(), stack) != list.end()) return stack;
        int index = -1;
        bag->CheckGetPropsStauts(*stack, index);
        return index >= 0 ? bag->curBagItemArray[static_cast<size_t>(index)] : nullptr;
    }
    // Fills the free cells with material stacks of their own.
    void FillBag() {
        // One unit of each material is offered until the bag is full; ids that could join a stack
        // already there are passed over, as they would use up no cell.
        for (const auto& [id, row] : bag->StaffDictionary)
            if (!bag->IsBagFull() && !bag->CheckExchageBagItemStatus(id)) bag->GetProps(Item(id), 6);
        ASSERT_TRUE(bag->IsBagFull());
    }

    // Chooses the cell at a grid position through its toggle, as a tap does.
    void Choose(engine::GameObject* grid, int index) {
        auto* cell = UIBagDirector::CellAt(grid, index);
        ASSERT_NE(cell, nullptr) << index;
        // Switching off first makes the switch to on a real change even when the cell was already
        // chosen.
        cell->toggle->SetIsOn(false);
        cell->toggle->SetIsOn(true);
    }
    void ChooseBag(int index) { Choose(bag->bagItemGrid, index); }
    void ChooseShortCut(int index) { Choose(bag->shortCutGrid, index); }

    // Gives the first match in list order, so a second stack of the same id is not seen; null when
    // there is none.
    std::shared_ptr<ProtoData::BagItem> InBag(const std::string& id) const {
        for (auto& stack : UIBagDirector::curBagItemList)
            if (stack->id() == id) return stack;
        return nullptr;
    }

    static int Loose(const std::string& name) {
        int n = 0;
        // Spawned world items carry the template's name plus "(Clone)". Objects already marked
        // destroyed are left out, so an item picked up in this frame does not count.
        for (auto* go : engine::GameObject::FindGameObjectsWithTag("SceneItem"))
            if (go->name == name + "(Clone)" && !go->IsDestroyed()) ++n;
        return n;
    }

    // The empty string stands both for an empty hand and for a scene without a PlayerInfo.
    static std::string PlayerInfoHeld() {
        auto* info = PlayerInfo::mInstance;
        return info && info->tmp ? info->tmp->id() : "";
    }

    float Defend() const { return AttributesManager::mInstance->GetBasicRoleAttributes().defend; }

    // The scene owns these three objects; the pointers are null until BuildScene sets them.
    engine::GameObject* player = nullptr;
    UIBagDirector* bag = nullptr;
    UIGameDirector* hud = nullptr;
};
