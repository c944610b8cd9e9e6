#include "inventory/UIBagDirector.h"

#include <algorithm>

#include "player/DeBuffControl.h"

void UIBagDirector::Awake() {
    mInstance = this;
}

void UIBagDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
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
