/*
 * Turns raw bag items into their cooked counterparts, one unit per completed progress bar. Init
 * counts the raw items held in the bag, fills the grid with one cell per kind and resets the
 * intro; UpdateCampfireItem then sets the selection that the cook button reads. A press starts a
 * bar and remembers the raw id, and WaitToCombination does the exchange when the bar's event
 * fires, then runs Init again so that grid and counts follow the bag.
 */
#include "inventory/UICampfireDirector.h"

#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/UIBagDirector.h"

void UICampfireDirector::Awake() {
    mInstance = this;
}

void UICampfireDirector::Start() {
    CreateMap_OriginmapDic();
}

void UICampfireDirector::OnDestroy() {
    // A newer director may already have registered itself, so the pointer is cleared only while it
    // still refers to this one.
    if (mInstance == this) mInstance = nullptr;
}

// Inverts the cooked-to-raw table so that WaitToCombination can look up the product from the raw
// id. The raw ids must stay distinct, or a later pair would overwrite an earlier one.
void UICampfireDirector::CreateMap_OriginmapDic() {
    mapDic_origin.clear();
    for (const auto& [cooked, raw] : mapDic_target) mapDic_origin[raw] = cooked;
}

void UICampfireDirector::GetList_Origin() {
    curOriginDic.clear();
    auto* bag = UIBagDirector::mInstance;
    if (!bag) return;
    for (const std::string& cooked : specialID_targets) {
        // at() throws on a missing key, so an id added to specialID_targets also needs its pair in
        // mapDic_target.
        const std::string& raw = mapDic_target.at(cooked);
        if (const int n = bag->GetBagItemNumber_ByID(raw); n > 0) curOriginDic[raw] = n;
    }
}

void UICampfireDirector::Init() {
    // Init can be called before Start has built the reverse table.
    if (mapDic_origin.empty()) CreateMap_OriginmapDic();
    cur_item = nullptr;
    ClearIntro();
    GetList_Origin();
    ClearCampfireGrid();
    auto* bag = UIBagDirector::mInstance;
    if (bag && campfireGrid) {
        for (const auto& [raw, number] : curOriginDic) {
            auto record = bag->CreateBagItemByID(raw);
            // The new record starts at one unit; it is a display record that carries the bag's
            // total, not a stack of the bag itself.
            record->set_number(number);
            const std::string path = BagItemPrefab::TemplatePath(record->type(), record->name());
            auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(path);
            if (!tmpl) {
                engine::Log::Warning("UICampfireDirector: no cell '{}'", path);
                continue;
            }
            auto* obj = tmpl->Instantiate(campfireGrid->transform());
            obj->transform()->SetLocalScale({1, 1, 1});
            auto* cell = obj->GetComponent<BagItemPrefab>();
            if (!cell) continue;
            cell->JoinGroup(toggleGroup_campfire.get());
            cell->Init(record, BagItemPrefabType::campfire);
            if (raw == last_id) cell->Choose(true);
        }
    }
    // The reselection holds for one rebuild only; a later Init starts with no remembered id.
    last_id.clear();
}

void UICampfireDirector::ClearCampfireGrid() {
    if (!campfireGrid) return;
    auto* t = campfireGrid->transform();
    while (t->childCount() > 0) {
        auto* child = t->GetChild(t->childCount() - 1);
        child->gameObject()->SetActive(false);
        // Detaching lowers childCount, which is what ends the loop whether or not Destroy takes
        // effect at once.
        child->SetParent(nullptr, false);
        engine::Object::Destroy(child->gameObject());
    }
}

void UICampfireDirector::UpdateCampfireItem(std::shared_ptr<ProtoData::BagItem> _data) {
    cur_item = std::move(_data);
    UpdateIntro();
}

void UICampfireDirector::UpdateIntro() {
    if (!cur_item) return;
    if (nameT) {
        nameT->text = LanguageSeting::GetName(cur_item->id()).value_or(cur_item->name());
        nameT->gameObject()->SetActive(true);
    }
    if (introT) {
        introT->text = LanguageSeting::GetIntro(cur_item->id()).value_or("");
        introT->gameObject()->SetActive(true);
    }
}

void UICampfireDirector::ClearIntro() {
    for (auto* label : {nameT.get(), introT.get()}) {
        if (!label) continue;
        label->text.clear();
        label->gameObject()->SetActive(false);
    }
}

void UICampfireDirector::OnCombinationBtnPressed() {
    if (mBar || !cur_item || cur_item->number() <= 0) return;
    auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(PropLoadingBar::TemplatePath);
    auto* bar = tmpl ? tmpl->Instantiate()->GetComponent<PropLoadingBar>() : nullptr;
    if (!bar) {
        engine::Log::Warning("UICampfireDirector: no progress bar template");
        return;
    }
    bar->speed = 2.0f;
    bar->custom_event.Add(this, &UICampfireDirector::WaitToCombination);
    mBar = bar;
    // The selection may change while the bar fills, so the raw id is kept apart from cur_item.
    mPressedRaw = cur_item->id();
}

void UICampfireDirector::WaitToCombination() {
    mBar = nullptr;
    const std::string raw = std::move(mPressedRaw);
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    mPressedRaw.clear();
    auto* bag = UIBagDirector::mInstance;
    auto cooked = mapDic_origin.find(raw);
    if (!bag || cooked == mapDic_origin.end()) return;
    // The raw unit may have been eaten or thrown while the bar filled.
    if (bag->GetBagItemNumber_ByID(raw) <= 0) {
        engine::Log::Info("UICampfireDirector: no {} left to cook", raw);
        Init();
        return;
    }
    bag->GetProps(bag->CreateBagItemByID(cooked->second), UIBagDirector::shortCut_MAX);
    bag->DestroyFormBag(raw, 1);
    ClearIntro();
    // Init chooses this raw kind again if some is left: from 3 units, 2 remain and the cell is
    // reselected; from 1, no cell is built for it.
    last_id = raw;
    cur_item = nullptr;
    Init();
}
