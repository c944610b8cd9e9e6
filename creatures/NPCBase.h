#pragma once
#include "engine/Behaviour.h"

// One NPC of the play scene: its live record and bag.
// Filled in later: the record, the bag and the NPC's behaviour.
class NPCBase : public engine::Behaviour {};
