#pragma once
#include <array>
#include <string>

namespace content {

// Where the creature templates live: kCreatureFolder + name.
inline constexpr const char* kCreatureFolder = "Prefabs/Creatures/";

// Every creature the game spawns; three names end in a blank, which is part of the name.
inline const std::array<std::string, 16> kCreatureNames = {
    "BigZombie",      "BigZombie (1)",   "BigZombie (2)",    "BigZombie (3)",
    "DogOne",         "DogZombie (1)",   "NoHandZombie (1)", "DogTwo (1)",
    "PigAnimal",      "PigAnimalZombie", "SheepAnimal",      "SheepAnimalZombie",
    "ZombieMan (PT)", "ZombieMan (JC) ", "ZombieMan (JR) ",  "ZombieMan (QT) ",
};

bool IsCreatureName(const std::string& name);

// One template per creature name: body, eyes, model with its animator controller and clip events,
// agent, senses, health and sounds; and the sounds the creatures look up by path.
void RegisterCreatureTemplates();

}  // namespace content
