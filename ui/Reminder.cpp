/*
 * Two repeating timers watch the player's condition from Start until CancelReminder. The slower
 * one turns the status values of the player's CharacterGlobleInfo into tips or a sound; the faster
 * one reads the health number itself and drives the overlay.
 */
#include "ui/Reminder.h"

#include "data/LanguageSeting.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "player/AttributesManager.h"
#include "player/CharacterGlobleInfo.h"
#include "ui/UIGameDirector.h"
#include "ui/UITextIds.h"

namespace {

void Tip(int textId) {
    // Without a HUD the tip is dropped, not kept for later.
    if (UIGameDirector::mInstance)
        UIGameDirector::mInstance->ActiveTipInGame(LanguageSeting::GetString(textId));
}

}  // namespace

void Reminder::Start() {
    characterGlobleInfo = GetComponent<CharacterGlobleInfo>();
    // The first check comes after a full 20 s, not at once.
    InvokeRepeating(&Reminder::VitalSignsMSG, 20.0f, 20.0f);
    InvokeRepeating(&Reminder::HPLowPicture, 3.0f, 3.0f);
}

void Reminder::CancelReminder() {
    CancelInvoke(&Reminder::VitalSignsMSG);
    CancelInvoke(&Reminder::HPLowPicture);
}

// The tip line holds one text: when several vitals are low, the last of them is what shows.
void Reminder::VitalSignsMSG() {
    if (!characterGlobleInfo) return;
    using S = PlayerAttributeStatus;
    const auto& info = *characterGlobleInfo;
    // Low health has a sound and no tip, so it does not compete for the tip line.
    if (info.hp_status == S::low) {
        if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/action/breath"))
            engine::AudioSource::PlayClipAtPoint(clip, transform()->position());
    }
    // The order of these tests is the priority: with hunger and manual_status both low, the
    // exhausted tip is the one left showing.
    if (info.hunger_status == S::low) Tip(UITextIds::kHungryTip);
    if (info.thirst_status == S::low) Tip(UITextIds::kThirstyTip);
    if (info.immunity_status == S::low) Tip(UITextIds::kImmunityLowTip);
    if (info.manual_status == S::low) Tip(UITextIds::kExhaustedTip);
}

void Reminder::HPLowPicture() {
    auto* attributes = AttributesManager::mInstance;
    auto* hud = UIGameDirector::mInstance;
    if (!attributes || !hud) return;
    // Passes true or false on each run, so the overlay also goes away on recovery: 20 shows it,
    // 20.5 hides it.
    hud->ShowHPLow(attributes->GetBasicRoleAttributes().hp <= 20.0f);
}
