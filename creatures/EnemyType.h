#pragma once

// The look-at enemy's mood.
enum class EnemyType {
    Enemy0 = 0,  // watches the player when he is near
    Enemy1 = 1,  // roams, chases and attacks
};
