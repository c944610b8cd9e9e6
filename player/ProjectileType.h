#pragma once

// ClusterBomb flies as Standard.
enum class ProjectileType : int { Standard = 0, Seeker = 1, ClusterBomb = 2 };
