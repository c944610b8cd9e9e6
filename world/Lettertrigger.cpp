/*
 * Enables the LetterIconShow on the same object when the player enters and disables it on leaving,
 * which stops its tap test and drawing together.
 */
#include "world/Lettertrigger.h"

#include "engine/physics/Collider.h"
#include "world/LetterIconShow.h"

namespace {

// Other colliders, such as cars or animals, must not switch the icon.
bool IsPlayer(const engine::Collider* other) {
    return other && other->gameObject() && other->gameObject()->CompareTag("Player");
}

void ShowIcon(const engine::Component& self, bool on) {
    if (auto* icon = self.GetComponent<LetterIconShow>()) icon->SetEnabled(on);
}

}  // namespace

void Lettertrigger::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayer(other)) ShowIcon(*this, true);
}

void Lettertrigger::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other)) ShowIcon(*this, false);
}
