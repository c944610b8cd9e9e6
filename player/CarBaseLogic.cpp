#include "player/CarBaseLogic.h"

void CarBaseLogic::ZombieAttackCar(int zombieHurt) {
    if (IsCarBlast) return;
    const int damage = static_cast<int>(zombieHurt * 0.2f);
    m_carData.set_durable(m_carData.durable() - (damage == 0 ? 1 : damage));
    if (m_carData.durable() <= 0) CarBreak();
}
