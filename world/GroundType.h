#pragma once

// The kind of ground under the player. The first three are the terrain's texture layers.
enum class GroundType { grass = 0, sand = 1, dirt = 2, water = 99 };
