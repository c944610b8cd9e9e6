#include "inventory/UIBagDirector.h"

#include <algorithm>
#include <charconv>

#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "player/AttributesManager.h"
#include "player/DeBuffControl.h"
#include "player/PlayerInfo.h"
#include "ui/UIGameDirector.h"
#include "world/SceneItemThrowout.h"

namespace {

constexpr int kTextGot = 20014;
constexpr int kFreshLine = 60;
constexpr const char* kTorchId = "500605";

int IdNumber(const std::string& text) {
    int id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc() && end == text.data() + text.size() ? id : 0;
}

bool IsHeldKind(const ProtoData::EquipmentItem& item) {
    return item.type() == "Weapon" || item.type() == "Tool";
}

void UnloadBonuses(const ProtoData::EquipmentItem& item) {
    if (AttributesManager::mInstance) AttributesManager::mInstance->PlayerEquipUnload(IdNumber(item.id()));
}

void HideTorchIcon(const ProtoData::EquipmentItem& item) {
    if (item.id() == kTorchId && UIGameDirector::mInstance)
        UIGameDirector::mInstance->UnshowUISingleIcon_Torch();
}

// The kind number a stack's kind name is thrown out as.
SceneItemType KindOfName(const std::string& type) {
    if (type == "Drug") return SceneItemType::drug;
    if (type == "Food") return SceneItemType::food;
    if (type == "Weapon") return SceneItemType::weapon;
    if (type == "Armor") return SceneItemType::armor;
    if (type == "Tool") return SceneItemType::tool;
    if (type == "Staff") return SceneItemType::staff;
    if (type == "Seed") return SceneItemType::seed;
    return SceneItemType::other;
}

std::string WithName(std::string format, const std::string& name) {
    const auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, name);
    return format;
}

}  // namespace

void UIBagDirector::Awake() {
    mInstance = this;
}

void UIBagDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

int UIBagDirector::FreeCell() const {
    const int cells = std::min(bagitemGridNumber, bagCellCount);
    for (int c = 0; c < cells; ++c)
        if (!curBagItemArray[static_cast<size_t>(c)]) return c;
    return -1;
}

std::shared_ptr<ProtoData::BagItem> UIBagDirector::LikeStack(const ProtoData::BagItem& _data) const {
    if (_data.type() == "Weapon" || _data.type() == "Tool") return nullptr;
    const bool food = _data.type() == "Food";
    for (const auto& stack : curBagItemList) {
        if (stack->id() != _data.id()) continue;
        if (!food || (stack->fresh() - kFreshLine) * (_data.fresh() - kFreshLine) > 0) return stack;
    }
    return nullptr;
}

bool UIBagDirector::CheckGetPropsStauts(const ProtoData::BagItem& _data, int& index_out) const {
    index_out = -1;
    if (auto like = LikeStack(_data)) {
        index_out = like->index_();
        return true;
    }
    index_out = FreeCell();
    return index_out >= 0;
}

bool UIBagDirector::IsBagFull() const {
    return bagitemGridNumber == static_cast<int>(curBagItemList.size());
}

void UIBagDirector::GetProps(std::shared_ptr<ProtoData::BagItem> _data, int _shortCut) {
    if (!_data) return;
    const bool onBar = _shortCut >= 0 && _shortCut < shortCut_MAX;
    if (auto like = LikeStack(*_data)) {
        like->set_number(like->number() + _data->number());
        // Filled in later: the stack's cell shows the new total.
    } else {
        const int cell = FreeCell();
        if (cell < 0) {
            if (onBar) DestroyformShortCut(_shortCut);
            ThrowIntoWorld(*_data);
            return;
        }
        _data->set_shortcut(shortCut_MAX);
        _data->set_index_(cell);
        if (onBar) {
            _data->set_shortcut(_shortCut);
            curShortCutArray[static_cast<size_t>(_shortCut)] = _data;
            curShortCutMapArray[static_cast<size_t>(_shortCut)] = 1;
        }
        curBagItemArray[static_cast<size_t>(cell)] = _data;
        curBagItemList.push_back(_data);
        // Filled in later: cell `cell` is rebuilt for the stack.
    }
    if (UIGameDirector::mInstance) {
        const std::string name = LanguageSeting::GetName(_data->id()).value_or(_data->name());
        UIGameDirector::mInstance->SystemNotice(WithName(LanguageSeting::GetString(kTextGot), name));
    }
    // Filled in later: the crafting handbook refreshes its list.
}

void UIBagDirector::DestroyformShortCut(int index_shortcut) {
    if (index_shortcut < 0 || index_shortcut >= shortCut_MAX) return;
    curShortCutArray[static_cast<size_t>(index_shortcut)] = nullptr;
    curShortCutMapArray[static_cast<size_t>(index_shortcut)] = 0;
    // Filled in later: the shortcut cell becomes an empty cell and no cell stays selected.
}

void UIBagDirector::ThrowIntoWorld(const ProtoData::BagItem& record) {
    SceneItemThrowout* thrower = SceneItemThrowout::mInstance;
    int id = 0;
    const std::string& text = record.id();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    const bool parsed = ec == std::errc() && end == text.data() + text.size();
    if (!thrower || !parsed || !thrower->ItemThrow(id, KindOfName(record.type()), record.number(), record))
        engine::Log::Warning("UIBagDirector: {} x {} found no room in the bag and no place in the world",
                             record.number(), record.id());
}

void UIBagDirector::AttributeTransfer_BagItemUser_DrugDebuff(const std::string& num_debuff) {
    DeBuffControl* debuff = DeBuffControl::mInstance;
    if (!debuff) return;
    const size_t count = std::min<size_t>(num_debuff.size(), 5);
    for (size_t i = 0; i < count; ++i) {
        const char digit = num_debuff[i];
        if (digit == '0' || digit == '\0') return;
        switch (digit) {
            case '1':
                debuff->AllRemoveDebuff();
                break;
            case '2':
                debuff->FractureDamageRemove();
                break;
            case '3':
                debuff->BleedDamageRemove();
                break;
            case '4':
                debuff->DiseaseDamageRemove();
                break;
            default:
                break;
        }
    }
}

bool UIBagDirector::CheckExchageBagItemStatus(const std::string& id) const {
    return std::any_of(curBagItemList.begin(), curBagItemList.end(),
                       [&](const auto& stack) { return stack->id() == id; });
}

void UIBagDirector::DestroyFormBag(const std::string& id, int number) {
    for (auto it = curBagItemList.begin(); it != curBagItemList.end() && number > 0;) {
        auto stack = *it;
        if (stack->id() != id) {
            ++it;
            continue;
        }
        const int taken = std::min(number, stack->number());
        stack->set_number(stack->number() - taken);
        number -= taken;
        if (stack->number() > 0) {
            ++it;
            continue;
        }
        const int cell = stack->index_();
        if (cell >= 0 && cell < bagCellCount && curBagItemArray[static_cast<size_t>(cell)] == stack)
            curBagItemArray[static_cast<size_t>(cell)] = nullptr;
        if (stack->shortcut() >= 0 && stack->shortcut() < shortCut_MAX)
            DestroyformShortCut(stack->shortcut());
        it = curBagItemList.erase(it);
    }
}

void UIBagDirector::UpdateEquipmentArribute(const std::shared_ptr<ProtoData::EquipmentItem>& data) {
    if (!data) return;
    auto slot = std::find_if(curEquipmentItemList.begin(), curEquipmentItemList.end(),
                             [&](const auto& item) { return item->index_() == data->index_(); });
    if (slot == curEquipmentItemList.end())
        curEquipmentItemList.push_back(data);
    else
        *slot = data;
    if (data->id() != kTorchId || !UIGameDirector::mInstance) return;
    const auto& tools = GameDataKit::GetToolDictionary();
    auto row = tools.find(kTorchId);
    if (row != tools.end() && row->second->durable() > 0)
        UIGameDirector::mInstance->UpdateUISingleIcon_Torch(data->durable(), row->second->durable());
}

void UIBagDirector::RemoveEquipment(const ProtoData::EquipmentItem& item) {
    std::erase_if(curEquipmentItemList, [&](const auto& e) { return e->index_() == item.index_(); });
}

void UIBagDirector::EquipmentToBag(const std::shared_ptr<ProtoData::EquipmentItem>& tmp) {
    if (!tmp) return;
    const auto item = tmp;  // the caller's pointer may be the hand that this clears
    auto stack = std::make_shared<ProtoData::BagItem>();
    stack->set_id(item->id());
    stack->set_name(item->name());
    stack->set_type(item->type());
    stack->set_number(1);
    stack->set_durable(item->durable());
    stack->set_clip(item->clip());
    stack->set_weight(item->weight());
    stack->set_fresh(999);
    RemoveEquipment(*item);
    GetProps(stack, item->shortcut());
    if (IsHeldKind(*item) && PlayerInfo::mInstance) PlayerInfo::mInstance->AttachFPSItemView(nullptr);
    UnloadBonuses(*item);
    HideTorchIcon(*item);
}

void UIBagDirector::DestroyFormHangHeld(const std::shared_ptr<ProtoData::EquipmentItem>& data) {
    if (!data || !IsHeldKind(*data)) return;
    const auto item = data;
    RemoveEquipment(*item);
    if (item->shortcut() >= 0 && item->shortcut() < shortCut_MAX) DestroyformShortCut(item->shortcut());
    UnloadBonuses(*item);
    HideTorchIcon(*item);
}
