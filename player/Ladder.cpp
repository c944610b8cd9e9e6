/*
 * Derives the climb direction once at start; without both markers it stays zero.
 */
#include "player/Ladder.h"

#include "engine/Transform.h"

void Ladder::Start() {
    if (ladderBottom && ladderTop)
        climbDirection = ladderTop->transform()->position() - ladderBottom->transform()->position();
}
