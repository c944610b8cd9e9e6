#pragma once
#include <string>

namespace content {

// The template of an NPC by its id: "Prefabs/NPC/" + id.
std::string NpcTemplatePath(const std::string& id);
// The three NPCs: a primitive body that blocks the way, the trigger volume in which the player
// talks to them, and the anchor the NPC button hovers over.
void RegisterNpcTemplates();

}  // namespace content
