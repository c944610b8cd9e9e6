/*
 * Sets the stick's origin to zero and caches its transform.
 */
#include "player/JoystackCc.h"

void JoystackCc::Start() {
    origin = engine::Vector3(0.0f);
    mTrans = transform();
}
