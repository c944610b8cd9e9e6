#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The developer's item panel in three levels: the item kinds, a scrolling grid of the chosen
// kind's items (a press gives a copy), and a world refresh button.
class GUIForTest : public engine::Behaviour {
public:
    static inline GUIForTest* mInstance = nullptr;

    engine::Ref<engine::GameObject> PropsObj;
    engine::Ref<engine::GameObject> level1Obj, level2Obj, level3Obj;
    std::vector<engine::Ref<engine::Button>> btnObjs;
    engine::Ref<engine::GameObject> scrollviewObj;
    std::shared_ptr<engine::ObjectTemplate> gridPrefab;
    std::shared_ptr<engine::ObjectTemplate> btnPrefab;
    engine::Ref<engine::GameObject> obj_grid;
    engine::Ref<engine::Text> numberT;
    std::vector<std::shared_ptr<ProtoData::BagItem>> curBagitemList;
    TableList<ProtoData::TDrug> DrugList;
    TableList<ProtoData::TFood> FoodList;
    TableList<ProtoData::TWeapon> WeaponList;
    TableList<ProtoData::TArmor> ArmorList;
    TableList<ProtoData::TTool> ToolList;
    TableList<ProtoData::TStaff> StaffList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void On_TestBtnPressed();
    void On_Level1_BackBtnPressed();
    void On_Level2_BackBtnPressed();
    void On_SpecialBtnPressed();
    void OnOther_BtnPressed();
    void OnOther_RefreshBtnPressed();
    void BtnOnClick(const std::string& type);
    void SplitFlow_Bytype(const std::string& type);
    void GetSpecialItem();

    // Rows of two beyond the template grid's three: the number of items halved and rounded up,
    // less 3, within 0 to 99.
    static int ExtraRows(size_t items);

private:
    void BuildGrid(bool special);
    void DestroyGrid();
};
