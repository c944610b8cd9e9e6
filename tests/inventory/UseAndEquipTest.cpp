#include <gtest/gtest.h>

#include "BagFixture.h"
#include "engine/audio/AudioPlayLog.h"
#include "player/DeBuffControl.h"

namespace {

Varnholt::BasicRoleAttributes& Basic() {
    return AttributesManager::mInstance->GetBasicRoleAttributes();
}

TEST_F(BagTest, UsingFoodDrinkAndDrugs) {
    BuildScene();
    Basic().hunger = 50;
    auto bread = Add(Food("200101", 80, 2));
    ChooseBag(bread->index_());
    bag->OnUseBtnPressed();
    EXPECT_FLOAT_EQ(Basic().hunger, 75);
    EXPECT_EQ(bread->number(), 1);
    EXPECT_EQ(bag->curBagItem, bread);  // chosen again
    EXPECT_EQ(engine::AudioPlayLog::Count("Eat"), 1);

    // A drink leaves its jar, which takes the cell the drink freed.
    auto water = Add(Item("200405"));
    ChooseBag(water->index_());
    bag->OnUseBtnPressed();
    EXPECT_EQ(engine::AudioPlayLog::Count("Drink"), 1);
    ASSERT_NE(InBag("500607"), nullptr);
    EXPECT_EQ(InBag("500607")->index_(), water->index_());
    EXPECT_EQ(InBag("200405"), nullptr);

    auto* debuff = DeBuffControl::mInstance;
    for (int fresh : {60, 59}) {
        const int before = debuff->cur_foodDiseaseAccrueValue;
        auto stale = Add(Food("200101", fresh));
        ChooseBag(stale->index_());
        bag->OnUseBtnPressed();
        EXPECT_EQ(debuff->cur_foodDiseaseAccrueValue > before, fresh < 60) << fresh;
    }

    debuff->BleedDamage();
    Basic().hp = 50;
    auto bandage = Add(Item("100101"));
    ChooseBag(bandage->index_());
    bag->OnUseBtnPressed();
    EXPECT_FALSE(debuff->bleedHurt);
    EXPECT_FLOAT_EQ(Basic().hp, 60);

    auto cloth = Add(Item("900101", 2));
    ChooseBag(cloth->index_());
    EXPECT_FALSE(bag->useBtn->interactable);
    bag->UseMethod_Bagitem();
    EXPECT_EQ(cloth->number(), 2);
}

// A drug's cure codes, from the shipped rows: each cures what its codes name and nothing else.
TEST_F(BagTest, DrugsCureWhatTheirCodesName) {
    BuildScene();
    auto* debuff = DeBuffControl::mInstance;
    struct Case {
        const char* drug;
        bool bleed, fracture, disease;  // still there after the use
    };
    for (const Case& c : {Case{"100101", false, true, true},    // bandage: 3
                          Case{"100202", true, false, true},    // splint: 2
                          Case{"100301", true, true, false},    // antibiotics: 4
                          Case{"100201", false, false, false},  // first aid kit: 1
                          Case{"100102", true, true, true}}) {  // painkillers: none
        debuff->BleedDamage();
        debuff->FractureDamage();
        debuff->DiseaseDamage();
        auto drug = Add(Item(c.drug));
        ChooseBag(drug->index_());
        bag->OnUseBtnPressed();
        EXPECT_EQ(debuff->bleedHurt, c.bleed) << c.drug;
        EXPECT_EQ(debuff->fractureHurt, c.fracture) << c.drug;
        EXPECT_EQ(debuff->diseaseHurt, c.disease) << c.drug;
    }
}

TEST_F(BagTest, TheLastUnitOnTheBarEmptiesBothCells) {
    BuildScene();
    auto bread = Add(Food("200101", 80, 1), 3);
    ASSERT_EQ(bag->curShortCutArray[3], bread);
    ChooseShortCut(3);
    EXPECT_EQ(InBag("200101"), nullptr);
    EXPECT_EQ(bag->curShortCutMapArray[3], 0);
    Step();
    EXPECT_EQ(UIBagDirector::CellAt(bag->shortCutGrid, 3)->curdata_bagitem, nullptr);
    EXPECT_EQ(UIBagDirector::CellAt(bag->bagItemGrid, bread->index_())->curdata_bagitem, nullptr);
    EXPECT_EQ(bag->shortCutGrid->transform()->childCount(), 6);
}

// Equipping from the bar moves the bar cell to the equipped item and leaves what remains of the
// stack in its own cell; a swap returns the old weapon to the bar cell it stood on.
TEST_F(BagTest, EquipSwapAndTakeOffRetargetTheBar) {
    BuildScene();
    auto knives = Add(Item("300101", 2), 2);  // a pack may hand out two in one stack
    auto bat = Add(Item("300102"), 4);
    ChooseShortCut(2);
    ASSERT_NE(bag->curEquipmentArray[7], nullptr);
    EXPECT_EQ(bag->curEquipmentArray[7]->id(), "300101");
    EXPECT_EQ(PlayerInfoHeld(), "300101");
    EXPECT_EQ(knives->number(), 1);
    EXPECT_EQ(knives->index_(), 0);
    EXPECT_EQ(knives->shortcut(), 6);
    EXPECT_EQ(bag->curShortCutMapArray[2], -1);
    EXPECT_EQ(bag->curShortCutArray[2]->index_(), 7);
    EXPECT_EQ(bag->curEquipmentArray[7]->shortcut(), 2);

    ChooseShortCut(4);  // the bat swaps the knife out
    EXPECT_EQ(PlayerInfoHeld(), "300102");
    EXPECT_EQ(bag->curShortCutMapArray[4], -1);
    EXPECT_EQ(bag->curShortCutMapArray[2], 1);
    ASSERT_NE(bag->curShortCutArray[2], nullptr);
    EXPECT_EQ(bag->curShortCutArray[2]->id(), "300101");
    EXPECT_EQ(bag->curShortCutArray[2]->number(), 1);
    EXPECT_EQ(bag->curShortCutArray[2]->shortcut(), 2);
    EXPECT_EQ(InBag("300102"), nullptr);
    EXPECT_EQ(UIBagDirector::curEquipmentItemList.size(), 1u);

    ChooseShortCut(4);  // the equipped bat's own cell does nothing
    EXPECT_EQ(PlayerInfoHeld(), "300102");

    Step();
    Choose(bag->spawns_equepment[7], 0);
    bag->useBtn->onClick.Invoke();
    EXPECT_EQ(PlayerInfoHeld(), "");
    EXPECT_EQ(bag->curEquipmentArray[7], nullptr);
    ASSERT_NE(InBag("300102"), nullptr);
    EXPECT_EQ(bag->curShortCutArray[4], InBag("300102"));
    EXPECT_EQ(bag->curShortCutMapArray[4], 1);
    (void)bat;
}

TEST_F(BagTest, EquippingIsRefusedUnderWater) {
    BuildScene();
    player->GetComponent<CharacterMotor>()->UnderWater = true;
    bag->curBagItem = Add(Item("300101"));
    bag->BagToEquipment();
    EXPECT_EQ(bag->curEquipmentArray[7], nullptr);
    EXPECT_TRUE(hud->tipInGame->activeSelf());
}

// Taking off the backpack that gave the extra cells throws out whatever lies in them, and the
// backpack itself when the bag has no room for it.
TEST_F(BagTest, ACapacityShrinkWithAFullBagLosesNothing) {
    BuildScene();
    bag->curBagItem = Add(Item("400131"));
    bag->BagToEquipment();
    ASSERT_EQ(bag->bagitemGridNumber, 20);
    FillBag();
    Step();
    EXPECT_EQ(bag->bagItemGrid->transform()->childCount(), 20);
    bag->EquipmentToBag(bag->curEquipmentArray[4]);
    Step();
    EXPECT_EQ(bag->bagitemGridNumber, 10);
    EXPECT_EQ(UIBagDirector::curBagItemList.size(), 10u);
    for (auto& stack : UIBagDirector::curBagItemList) EXPECT_LT(stack->index_(), 10);
    EXPECT_EQ(bag->bagItemGrid->transform()->childCount(), 10);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("SceneItem").size(), 11u);
    EXPECT_EQ(Loose("Hiking Backpack"), 1);
}

TEST_F(BagTest, ThrowingOneUnitKeepsTheRest) {
    BuildScene();
    auto bread = Add(Food("200101", 45, 5));
    ChooseBag(bread->index_());
    bag->OnThrowBtnPressed();
    Step();
    EXPECT_EQ(bread->number(), 4);
    auto loose = engine::GameObject::FindGameObjectsWithTag("SceneItem");
    ASSERT_EQ(loose.size(), 1u);
    auto* p = loose[0]->GetComponent<SceneItemControl>()->sceneItem->GetProperty();
    EXPECT_EQ(p->num, 1);
}

TEST_F(BagTest, WearReachesTheSlotAndTheBar) {
    BuildScene();
    bag->curBagItem = Add(Item("300101"), 1);
    bag->BagToEquipment();
    auto worn = GameDataKit::DeepCopy(*bag->curEquipmentArray[7]);
    worn->set_durable(50);
    bag->UpdateEquipmentArribute(worn);
    EXPECT_EQ(UIBagDirector::curEquipmentItemList[0]->durable(), 50);
    EXPECT_EQ(bag->curShortCutArray[1]->durable(), 50);
    EXPECT_FLOAT_EQ(bag->EquipmentCell(7)->durableImg->fillAmount(), 0.5f);

    bag->DestroyFormHangHeld(worn);  // used up
    EXPECT_EQ(bag->curEquipmentArray[7], nullptr);
    EXPECT_TRUE(UIBagDirector::curEquipmentItemList.empty());
    EXPECT_EQ(bag->curShortCutMapArray[1], 0);
}

// The player hands back the record it holds, which need not be the slot's own object.
TEST_F(BagTest, TakingOffACopyOfTheHeldItemReturnsItOnce) {
    BuildScene();
    bag->curBagItem = Add(Item("300101"));
    bag->BagToEquipment();
    auto held = GameDataKit::DeepCopy(*bag->curEquipmentArray[7]);
    bag->EquipmentToBag(held);
    bag->EquipmentToBag(held);
    EXPECT_EQ(bag->GetBagItemNumber_ByID("300101"), 1);
    EXPECT_EQ(bag->curEquipmentArray[7], nullptr);
    EXPECT_TRUE(UIBagDirector::curEquipmentItemList.empty());
    EXPECT_EQ(PlayerInfoHeld(), "");
}

}  // namespace
