#pragma once

// What the buttons of a start-menu dialog do.
enum class TipsButtonType {
    del = 0,
    fullgame = 1,
    recover = 2,
    addfileSlot_1 = 3,
    die_max = 4,
    intoGame = 5,
    none = 6
};
