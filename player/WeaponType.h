#pragma once

// How a held view fires: guns and swung weapons cast rays, the two thrown items launch projectiles.
enum class WeaponType : int { Projectile = 0, Raycast = 1, Beam = 2, Melee = 3 };
