#pragma once

// Explosion does no damage.
enum class DamageType : int { Direct = 0, Explosion = 1 };
