/*
 * Eases the blade towards a target set by ChainGo or ChainBack; isCrawling keeps the slide running
 * until it is within 0.01.
 */
#include "player/ChainsawGoAttack.h"

#include "engine/Time.h"
#include "player/Weapon.h"

void ChainsawGoAttack::Update() {
    if (!isCrawling) return;
    transform()->SetLocalPosition(
        engine::Math::Lerp(transform()->localPosition(), crawldownPosition, engine::Time::deltaTime * 3.0f));
    if (engine::Math::Distance(transform()->localPosition(), crawldownPosition) < 0.01f) isCrawling = false;
}

void ChainsawGoAttack::ChainGo() {
    isCrawling = true;
    // Without a firing weapon the previous target stays.
    if (chainsawWeapon && chainsawWeapon->isfire && end) crawldownPosition = end->localPosition();
}

void ChainsawGoAttack::ChainBack() {
    isCrawling = true;
    if (start) crawldownPosition = start->localPosition();
}
