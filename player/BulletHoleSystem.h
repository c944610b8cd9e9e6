#pragma once

// What chooses a bullet hole for the struck surface.
enum class BulletHoleSystem : int { Tag = 0, Material = 1, Physic_Material = 2 };
