#pragma once

// What the fire button means.
enum class attackType : int { attack = 0, pickup = 1, nil = 2 };
