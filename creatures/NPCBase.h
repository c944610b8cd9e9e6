#pragma once
#include "engine/Behaviour.h"

// One NPC of the play scene: its live record and bag.
class NPCBase : public engine::Behaviour {};
