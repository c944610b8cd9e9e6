#pragma once
#include <tsl/ordered_map.h>

#include <array>
#include <string>

#include "player/BasicRoleAttributesType.h"

namespace Varnholt {

// The seven basic attributes. The five vitals are live values that game code changes in place;
// attack and defend are recomputed from the additions.
class BasicRoleAttributes {
public:
    using Dic = tsl::ordered_map<BasicRoleAttributesType, float>;

    BasicRoleAttributes();

    static constexpr int ERROR_VALUE = -255;
    int hpDefault = 100;
    int hungerDefault = 100;
    int drinkDefault = 100;
    int immunityDefault = 100;
    int vitDefault = 100;
    int attackDefault = 5;
    int defendDefault = 5;
    std::array<int, 2> hpRange{0, 100};
    std::array<int, 2> hungerRange{0, 100};
    std::array<int, 2> drinkRange{0, 100};
    std::array<int, 2> immunityRange{0, 100};
    std::array<int, 2> vitRange{0, 100};
    std::array<int, 2> attackRange{0, 100};
    std::array<int, 2> defendRange{0, 100};
    float hp;
    float hunger;
    float drink;
    float immunity;
    float vit;
    float attack;
    float defend;
    Dic dic_k_bType_v_iValue;
    Dic dic_k_bType_v_iDefaultValue;
    Dic dic_k_bType_v_iTmpValue;

    float GetRoleAttribute(BasicRoleAttributesType bType) const;
    bool SetRoleAttribute(BasicRoleAttributesType bType, int newValue);
    void ResetTmpDic();
    void UpdateFromTmpDic();
};

// "Hp", "Hunger", ...; "Nil" for anything else.
std::string ToString(BasicRoleAttributesType type);

}  // namespace Varnholt
