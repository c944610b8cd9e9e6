#pragma once

// The HUD's current screen. World objects show their tap icons only on `main`.
enum class UIModle {
    bag = 0,
    main = 1,
    map = 2,
    locker = 3,
    menu = 4,
    refresh = 5,
    die = 6,
    npc = 7,
    campfire = 8,
    notebook = 9,
    other = 10
};
