/*
 * Declares the state that links the recipe tables, the list built from the bag, the chosen recipe
 * and the craft in progress. Selection and pressed recipe are separate shared pointers, so either
 * can change without disturbing the other. The scene references are tested before use, so a
 * missing one drops its part of the screen.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryItemIds.h"
#include "ui/PropLoadingBar.h"

// The crafting handbook beside the bag: what can be made from what the bag holds.
class UIHandbookDirector : public engine::Behaviour {
public:
    using TargetPtr = std::shared_ptr<ProtoData::HandbookTarget>;

    static inline UIHandbookDirector* mInstance = nullptr;

    // The target's table name is appended to this prefix, so cell templates must be named after
    // it; the ingredient prefix below works the same way with ingredient names.
    static constexpr const char* CellTemplatePrefix = "Prefabs/UI/Toggle/Handbook/";
    static constexpr const char* IntroOneTemplatePrefix = "Prefabs/UI/HandbookIntro/one/";
    static constexpr const char* IntroAnyBerryTemplate = "Prefabs/UI/HandbookIntro/Plus/Any Berry";
    static constexpr const char* IntroStoneTemplate = "Prefabs/UI/HandbookIntro/Plus/Stone";
    // The one recipe with alternatives that has its own rows and its own way of taking
    // ingredients.
    static constexpr const char* BerryStoneTarget = InventoryItemIds::kBerryJam;
    static constexpr const char* StoneID = InventoryItemIds::kStone;

    engine::Ref<engine::GameObject> handbookGrid;
    engine::Ref<engine::GameObject> introNode_one, introNode_plus;
    engine::Ref<engine::Text> nameT;
    // Keyed by ingredient id; a row's target list names the recipes that ingredient leads to.
    TableDic<std::string, ProtoData::HandbookOrigin> handbookOriginDic;
    TableDic<std::string, ProtoData::HandbookTarget> handbookTargetDic;
    engine::Ref<engine::GameObject> obj_target;
    engine::Vector2 handbookGrid_size{0.0f};
    // Rebuilt with new records by InitHandbookData, so pointers from an earlier build match none
    // of these.
    std::vector<TargetPtr> curHandbookTargetList;
    std::vector<std::string> curHandbookTargetIDList;
    TargetPtr curHandbookTarget;
    // Set after a craft and used up by the next InitHandbook.
    std::string id_lastSynthenis;
    bool is_ModelOne = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void InitData();
    void InitHandbookData();
    void InitHandbook();
    // The list follows what the bag holds.
    void RefreshHandbook();
    // The chosen recipe is forgotten.
    void ViewSkipHandbookClear();
    void UpdataCurHandbook(TargetPtr data);
    void IntroModel_one(const std::string& s);
    void IntroModel_plus(const std::string& s);
    void IntroClear();
    int GetBerryNumber() const;
    void OnSynthesisPressed();
    void WaitToSynthenis();
    bool CheckIsOrigin(const std::string& id) const;
    bool CheckStatus(const std::string& id) const;
    void HandbookClear();
    void InitChildforGrid(engine::GameObject* obj, engine::GameObject* parent, TargetPtr data);
    void DynamicHandbookGrid_Size(bool is_start);

    // Whether a crafting bar is filling.
    bool IsSynthesizing() const { return static_cast<bool>(mBar); }

private:
    bool RecipeMet(const std::string& originList) const;
    // One bar at a time: the target of the press is made when it completes.
    engine::Ref<PropLoadingBar> mBar;
    // Shared ownership keeps the record alive when the list is rebuilt while the bar fills.
    TargetPtr mPressedTarget;
};
