#include "world/SignalshellLogic.h"

#include "engine/GameObject.h"

void SignalshellLogic::BeAttack() {
    Destroy(gameObject());
}
