#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class NPCBase;

// The trigger volume around an NPC: the player walking in or out is reported to the NPC.
class NPCCollider : public engine::Behaviour {
public:
    engine::Ref<NPCBase> npcBase;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
