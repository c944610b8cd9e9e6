#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/PropLoadingBar.h"

// The dismantling screen beside the bag: one unit of a chosen stack turns into its parts.
class UIResolveDirector : public engine::Behaviour {
public:
    using ResolvePtr = std::shared_ptr<const ProtoData::Resolve>;

    static inline UIResolveDirector* mInstace = nullptr;

    static constexpr const char* IntroTemplatePrefix = "Prefabs/UI/Resolve/";

    engine::Ref<engine::GameObject> resolveGrid;
    engine::Ref<engine::GameObject> introGrid;
    SaveList<ProtoData::BagItem>* curBagItemList = nullptr;
    std::vector<ResolvePtr> curResolveList;
    TableDic<std::string, ProtoData::TItem> allitemDic;
    TableDic<std::string, ProtoData::TArmor> clothesDic;
    TableDic<std::string, ProtoData::TStaff> staffDic;
    TableDic<std::string, ProtoData::TSeed> seedDic;
    TableDic<std::string, ProtoData::Resolve> resolveDic;
    ResolvePtr cur_resolve;
    engine::Vector2 resolveGrid_size{0.0f};
    int resolve_number = -1;
    std::string id_lastResolve;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void InitData();
    // The list of what the bag holds that can be dismantled.
    void RefreshResolve();
    void FilterResolveData();
    void InitResolve();
    void DynamicResolveGridSize(bool is_start);
    // A dismantling entry was chosen.
    void UpdateResolve(ResolvePtr _data);
    void UpdateIntro();
    void OnResolveBtnPressed();
    void WaitToResolve();
    void ClearIntro();
    // The chosen entry is forgotten.
    void ViewSkipResolveClear();

    // The table key of a stack's recipe: armour by where it is worn, the listed foods by freshness.
    static std::string ResolveKey(const ProtoData::BagItem& stack, const ProtoData::TArmor* armor);
    bool IsResolving() const { return static_cast<bool>(mBar); }

private:
    // One bar at a time: the entry of the press is dismantled when it completes.
    engine::Ref<PropLoadingBar> mBar;
    ResolvePtr mPressedEntry;
};
