#pragma once

// The enumerator's name also names the HUD icon template ("Prefabs/UI/Debuff/" + name).
enum class DebuffType { Bleed = 0, Fracture = 1, Disease = 2, Cold = 3, Breath = 4, none = 5 };

// "Bleed", "Fracture", ...; the empty text for a value outside the list.
const char* DebuffTypeName(DebuffType type);
