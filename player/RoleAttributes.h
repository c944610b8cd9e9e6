#pragma once

#include "player/GameAttributes.h"
#include "player/RoleAttributesCalcer.h"
#include "player/RoleState.h"

namespace Varnholt {

// The player's attribute set: the additions in force and the calculator that applies them.
class RoleAttributes : public GameAttributes {
public:
    RoleAttributesCalcer calcer;
    RoleState state;

    // Recomputes only when the additions changed.
    void Tick(float deltaTime);
    void Deploy() override;
    void Save() {}
    void Load() {}
};

}  // namespace Varnholt
