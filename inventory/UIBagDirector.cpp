#include "inventory/UIBagDirector.h"

#include <algorithm>
#include <charconv>

#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "player/DeBuffControl.h"
#include "ui/UIGameDirector.h"
#include "world/SceneItemThrowout.h"

namespace {

constexpr int kTextGot = 20014;
constexpr int kFreshLine = 60;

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
