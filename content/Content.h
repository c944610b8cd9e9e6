#pragma once

namespace content {

// Registers every template, scene and text asset that ships with the game. Call once at start-up.
void RegisterAll();

}  // namespace content
