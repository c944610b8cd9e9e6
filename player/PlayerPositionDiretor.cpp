/*
 * Moves the object to the position and Euler angles held in the save; a new game or a missing
 * player record leaves it where it stands.
 */
#include "player/PlayerPositionDiretor.h"

#include "data/GameDataKit.h"
#include "engine/Transform.h"

void PlayerPositionDiretor::InitPlayerTransform() {
    if (GameDataKit::CheckIfNewGame()) return;
    auto saved = GameDataKit::GetPlayer();
    if (!saved) return;
    transform()->SetPosition({saved->pos().x(), saved->pos().y(), saved->pos().z()});
    transform()->SetEulerAngles({saved->rot().x(), saved->rot().y(), saved->rot().z()});
}
