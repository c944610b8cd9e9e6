/*
 * Checks how equipment, buffs, food and drugs turn into the player's attributes, and how the
 * equipment table is read from XML. Items and buffs go into `state`, and the totals in `calcer`
 * follow at the next Tick, which on a built player means the next frame. Attack and defence are
 * rebuilt from a base of 5 plus what is loaded, while health, drink and immunity are changed
 * directly. The manager adds a lookup by item id, so the table has to be filled before an item is
 * equipped.
 */
#include "VitalsFixture.h"
#include "content/scenes/playerinfo/Player.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "player/AttributesXmlReader.h"
#include "player/RoleAttributes.h"

namespace vitalstest {
namespace {

using namespace Varnholt;
using B = BasicRoleAttributesType;
using S = SpecialRoleAttributesType;
using E = RoleEquipmentType;

// `bv` goes to the attribute named by `b`, and `sv` to the one named by `s`. With Nil as the
// target the number has no effect.
std::shared_ptr<RoleEquipment> Equip(int id, E slot, B b, S s, int bv, int sv) {
    return std::make_shared<RoleEquipment>(id, slot, b, s, bv, sv);
}

TEST(RoleAttributesModel, DefaultsAndLookups) {
    RoleAttributes set;
    set.Tick(0.016f);
    auto& b = set.calcer.baseAttributes;
    EXPECT_FLOAT_EQ(b.attack, 5.0f);
    EXPECT_FLOAT_EQ(b.defend, 5.0f);
    // Nil names no attribute, so reading it answers -255 and setting it is refused with false.
    EXPECT_FLOAT_EQ(b.GetRoleAttribute(B::Nil), -255.0f);
    EXPECT_FLOAT_EQ(set.calcer.GetRoleAttribute(S::Nil), -255.0f);
    EXPECT_TRUE(b.SetRoleAttribute(B::Defend, 40));
    EXPECT_FALSE(b.SetRoleAttribute(B::Nil, 40));
    EXPECT_FLOAT_EQ(b.GetRoleAttribute(B::Defend), 40.0f);
    // The setter changes what the lookup returns, but the public field still holds 5, as no tick
    // has followed.
    EXPECT_FLOAT_EQ(b.defend, 5.0f);
}

TEST(RoleAttributesModel, EquipmentPutOnReplacedAndTakenOff) {
    RoleAttributes set;
    auto axe = Equip(300105, E::HandHold, B::Attack, S::WoodGather, 9, 34);
    auto pick = Equip(300603, E::HandHold, B::Nil, S::StoneGather, 0, 20);
    auto vest = Equip(400402, E::Body_Armor, B::Defend, S::Nil, 15, 0);
    auto& b = set.calcer.baseAttributes;
    auto& s = set.calcer.specialAttributes;
    // An odd value shows whether a tick would put health back to 100.
    b.hp = 37.0f;

    set.state.OnEquipLoad(axe);
    set.state.OnEquipLoad(vest);
    set.Tick(0.016f);
    // Base and bonus add up: 5 + 9 = 14 for attack and 5 + 15 = 20 for defence.
    EXPECT_FLOAT_EQ(b.attack, 14.0f);
    EXPECT_FLOAT_EQ(s.woodGather, 34.0f);
    EXPECT_FLOAT_EQ(b.defend, 20.0f);
    EXPECT_FLOAT_EQ(b.hp, 37.0f);  // vitals are never recomputed

    set.state.OnEquipLoad(pick);  // same slot type: replaces the axe
    set.Tick(0.016f);
    // The pick has no basic target, so attack falls back to the base of 5 and the axe's 9 does not
    // linger.
    EXPECT_FLOAT_EQ(b.attack, 5.0f);
    EXPECT_FLOAT_EQ(s.woodGather, 0.0f);
    EXPECT_FLOAT_EQ(s.stoneGather, 20.0f);

    set.state.OnEquipUnload(axe);  // removal goes by slot type, so the pick goes
    set.Tick(0.016f);
    EXPECT_FLOAT_EQ(s.stoneGather, 0.0f);
    EXPECT_FLOAT_EQ(b.defend, 20.0f);
    set.state.OnEquipUnload(vest);
    set.Tick(0.016f);
    EXPECT_FLOAT_EQ(b.defend, 5.0f);
}

TEST(RoleAttributesModel, NilTargetsAndUnboundedTotals) {
    RoleAttributes set;
    set.state.OnEquipLoad(Equip(1, E::HandHold, B::Nil, S::Nil, 50, 50));
    set.state.OnEquipLoad(Equip(2, E::Body_Armor, B::Defend, S::Nil, 125, 99));
    set.Tick(0.016f);
    EXPECT_FLOAT_EQ(set.calcer.baseAttributes.attack, 5.0f);
    // The total is 5 + 125 = 130, with no cap at 100. The 99 beside it has no target and must not
    // show up in the special attributes below.
    EXPECT_FLOAT_EQ(set.calcer.baseAttributes.defend, 130.0f);
    for (float v : {set.calcer.specialAttributes.woodGather, set.calcer.specialAttributes.stoneGather,
                    set.calcer.specialAttributes.waterGather, set.calcer.specialAttributes.nightVision})
        EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST(RoleAttributesModel, TemporaryBuffExpiresAndGoesOneTickLater) {
    RoleAttributes set;
    auto buff = std::make_shared<RoleBuff>(RoleBuffType::Buff_1, Timeliness::Temporary, 1.0f, B::Attack,
                                           S::Nil, 5, 0);
    auto debuff = std::make_shared<RoleDebuff>(RoleDebuffType::Debuff_1, Timeliness::Permanent, 0.0f,
                                               B::Attack, S::Nil, -2, 0);
    set.state.OnBuff(buff);
    set.state.OnDebuff(debuff);
    auto& b = set.calcer.baseAttributes;
    set.Tick(0.5f);
    // Both effects count together: 5 + 5 - 2 = 8.
    EXPECT_FLOAT_EQ(b.attack, 8.0f);
    set.Tick(0.5f);  // runs out here, still counted
    EXPECT_FALSE(buff->valid);
    EXPECT_FLOAT_EQ(b.attack, 8.0f);
    // The buff lost its validity in the tick before, and this one drops it from the list. What
    // remains is 5 - 2 = 3, since the permanent debuff goes on despite its duration of 0.
    set.Tick(0.5f);
    EXPECT_FLOAT_EQ(b.attack, 3.0f);
    EXPECT_TRUE(set.state.buffs.empty());
}

TEST(RoleAttributesModel, DumpTexts) {
    RoleAttributes set;
    set.Tick(0.0f);
    set.calcer.baseAttributes.hp = 37.5f;
    // This line shows the live health of 37.5, while the dump below still gives 100 for it. The
    // two texts therefore take the value from different places.
    EXPECT_EQ(
        set.calcer.GetRoleAttributesInfo(),
        "HP: 37.5   Hunger: 100   Drink: 100   Imm: 100   Vit: 100   Atk: 5   Def: 5   Wood: 0   Stone: 0   "
        "Water: 0");
    std::string dump = set.calcer.GetDumpInfo();
    EXPECT_EQ(dump.rfind("\n- Base Role Attributes -\nHp : 100\nHunger : 100", 0), 0u) << dump;
    EXPECT_NE(dump.find("Defend : 5\n\n- Special Role Attributes -\nWoodGather : 0"), std::string::npos)
        << dump;
    // The last 16 characters are the whole final line with its line break, so nothing may follow
    // NightVision.
    EXPECT_EQ(dump.substr(dump.size() - 16), "NightVision : 0\n");
}

TEST_F(VitalsTest, FoodAndDrugsAreAddedUnclampedUntilTheNextFrame) {
    BuildPlayer();
    Step();
    basic().drink = 90.0f;
    // The first number goes to drink, 90 + 30 = 120, and the last to immunity, 100 - 7 = 93.
    manager->OnFoodUse(30, 5, -7);
    EXPECT_FLOAT_EQ(basic().drink, 120.0f);
    EXPECT_FLOAT_EQ(basic().immunity, 93.0f);
    manager->OnDrugUse(-120.0f, 3.0f);
    EXPECT_FLOAT_EQ(basic().immunity, 96.0f);
    Step();
    // The next frame brings both back into range: drink from 120 to 100, and health from 100 - 120
    // = -20 to 0.
    EXPECT_FLOAT_EQ(basic().drink, 100.0f);
    EXPECT_FLOAT_EQ(basic().hp, 0.0f);
}

// The types are enum numbers. EquipmentType 7 is HandHold and 5 is Body_Armor, while BasicType 7
// is Defend, so the same number means different things in different columns. A target type of 255
// is Nil.
const char* kTable = R"(<ROOT>
  <table id="400402" EquipmentType="5" BasicType="7" SpecialType="255" BasicValue="20" SpecialValue="0"/>
  <table id="300105" EquipmentType="7" BasicType="6" SpecialType="1" BasicValue="9" SpecialValue="34"/>
  <table id="300603" EquipmentType="7" BasicType="255" SpecialType="2" BasicValue="0" SpecialValue="20"/>
</ROOT>)";

TEST_F(VitalsTest, EquippingByIdChangesAttributesOneFrameLater) {
    BuildPlayer();
    manager->equipmentDic = AttributesXmlReader::Parse(kTable);
    Step();
    manager->PlayerEquipLoad(400402);
    // Loading changes just the state, so defence is still 5 here and becomes 5 + 20 = 25 with the
    // next frame.
    EXPECT_FLOAT_EQ(basic().defend, 5.0f);
    Step();
    EXPECT_FLOAT_EQ(basic().defend, 25.0f);

    manager->PlayerEquipLoad(300105);
    Step();
    EXPECT_FLOAT_EQ(special().woodGather, 34.0f);
    // Switching the hand item: unload the old id, load the new one.
    manager->PlayerEquipUnload(300105);
    manager->PlayerEquipLoad(300603);
    Step();
    EXPECT_FLOAT_EQ(special().woodGather, 0.0f);
    EXPECT_FLOAT_EQ(special().stoneGather, 20.0f);
    // Unloading an item whose slot another item holds takes that item's bonus off.
    manager->PlayerEquipUnload(300105);
    // An id that the table does not hold leaves everything as it was, so the vest still gives its
    // 20.
    manager->PlayerEquipLoad(999999);
    Step();
    EXPECT_FLOAT_EQ(special().stoneGather, 0.0f);
    EXPECT_FLOAT_EQ(basic().defend, 25.0f);
    // Equipment records are shared with the table, not copied.
    manager->PlayerEquipLoad(300105);
    // Compares the pointers, so an equal copy would not pass.
    EXPECT_EQ(manager->roleAttributes->state.equipments.at(E::HandHold), manager->equipmentDic.at(300105));
}

TEST(AttributesXmlReaderParse, SkipsBadRowsAndKeepsTheRest) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    // Rows are counted from 0 in the log. Row 1 lacks BasicValue, row 2 has a word for a number,
    // row 3 repeats id 1 and row 5 has a space after its id. Row 4 is kept although it has an
    // unknown attribute and a negative value, and the element that is not a table is passed over.
    // That leaves ids 1 and 4.
    auto dic = AttributesXmlReader::Parse(R"(<ROOT>
      <table id="1" EquipmentType="7" BasicType="6" SpecialType="255" BasicValue="3" SpecialValue="0"/>
      <table id="2" EquipmentType="7" BasicType="6" SpecialType="255" SpecialValue="0"/>
      <table id="3" EquipmentType="7" BasicType="six" SpecialType="255" BasicValue="3" SpecialValue="0"/>
      <table id="1" EquipmentType="5" BasicType="7" SpecialType="255" BasicValue="50" SpecialValue="0"/>
      <table id="4" EquipmentType="5" BasicType="7" SpecialType="255" BasicValue="-2" SpecialValue="0" extra="x"/>
      <table id="5 " EquipmentType="5" BasicType="7" SpecialType="255" BasicValue="1" SpecialValue="0"/>
      <other id="6"/>
    </ROOT>)");
    ASSERT_EQ(dic.size(), 2u);
    EXPECT_EQ(dic.at(1)->bAdditionalValue, 3);  // the first row of a repeated id wins
    EXPECT_EQ(dic.at(4)->bAdditionalValue, -2);
    EXPECT_EQ(dic.at(4)->equipmentType, E::Body_Armor);
    EXPECT_EQ(dic.at(4)->timeliness, Timeliness::Permanent);
    EXPECT_TRUE(engine::Log::Contains("row 1 skipped"));
    EXPECT_TRUE(engine::Log::Contains("row 2 skipped"));
    EXPECT_TRUE(engine::Log::Contains("id 1 repeated"));
    EXPECT_TRUE(engine::Log::Contains("row 5 skipped"));
}

TEST(AttributesXmlReaderParse, BrokenOrEmptyDocuments) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    // A document that cannot be parsed gives an empty table and a log entry. An empty root or an
    // empty text gives an empty table too.
    EXPECT_TRUE(AttributesXmlReader::Parse("<ROOT><table id=").empty());
    EXPECT_TRUE(engine::Log::Contains("equipment table"));
    EXPECT_TRUE(AttributesXmlReader::Parse("<ROOT></ROOT>").empty());
    EXPECT_TRUE(AttributesXmlReader::Parse("").empty());
}

// A continued game equips its saved hand item when the scene starts; the table must be there.
class EquipOnStart : public engine::Behaviour {
public:
    void Start() override { AttributesManager::mInstance->PlayerEquipLoad(300105); }
};

TEST_F(VitalsTest, TableIsReadWhenTheReaderComesAlive) {
    auto& e = engine::Engine::Instance();
    e.BeginBuild();
    // The inventory is created before the manager, so the order of creation alone would not have
    // the table ready for its Start.
    auto* inventory = engine::GameObject::Create("Inventory");
    inventory->AddComponent<EquipOnStart>();
    auto* obj = engine::GameObject::Create("AttributesManager");
    auto* mgr = obj->AddComponent<AttributesManager>();
    // The asset is assigned before EndBuild, because the reader needs it at the moment it comes
    // alive.
    obj->AddComponent<AttributesXmlReader>()->xmlDataWeaponAndArmor =
        engine::TextAsset::FromText("equipment", kTable);
    e.EndBuild();
    // No frame has run yet, so the table was read during EndBuild and is there before the item is
    // equipped.
    EXPECT_EQ(mgr->equipmentDic.size(), 3u);
    Step(2);
    EXPECT_FLOAT_EQ(mgr->GetSpecialRoleAttributes().woodGather, 34.0f);
}

TEST(ShippedEquipmentTable, LoadsCleanlyWithGatheringToolsAndArmour) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    content::playerinfo::RegisterEquipmentTable();
    auto asset = engine::Resources::Load<engine::TextAsset>(AttributesXmlReader::kEquipmentTablePath);
    ASSERT_TRUE(asset);
    auto dic = AttributesXmlReader::Parse(asset->text());
    EXPECT_FALSE(engine::Log::Contains("equipment table"));
    ASSERT_GE(dic.size(), 90u);
    for (int id : {300105, 300901, 300601, 300801}) {
        // The check comes first because at() throws on a missing id, which would end the test
        // without naming the id.
        ASSERT_TRUE(dic.contains(id)) << id;
        EXPECT_EQ(dic.at(id)->sTargetAttribute, S::WoodGather) << id;
        EXPECT_GT(dic.at(id)->sAdditionalValue, 0) << id;
    }
    EXPECT_EQ(dic.at(300603)->sTargetAttribute, S::StoneGather);
    EXPECT_EQ(dic.at(400402)->bTargetAttribute, B::Defend);
    EXPECT_EQ(dic.at(500605)->equipmentType, E::HandHold);  // the torch
}

}  // namespace
}  // namespace vitalstest
