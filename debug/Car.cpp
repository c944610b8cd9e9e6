/*
 * Takes health off the car in fast clashes and spawns a short-lived explosion on request.
 */
#include "debug/Car.h"

#include "engine/Transform.h"

void Car::Start() {
    Audiosource = GetComponent<engine::AudioSource>();
}

void Car::OnCollisionEnter(const engine::Collision&) {
    // At speed 10 nothing is lost; at 11 a full 300 drops to 270.
    if (carSpeed <= 10) return;
    if (ClashSound && Audiosource) Audiosource->PlayOneShot(ClashSound);
    carHp -= carDamge;
}

void Car::Destroy() {
    if (!explosion) return;
    auto* blast = explosion->Instantiate(transform()->position(), engine::Quaternion(1, 0, 0, 0));
    engine::Object::Destroy(blast, 3.0f);
}
