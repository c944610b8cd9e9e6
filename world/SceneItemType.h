#pragma once
#include <cstdint>

// The kind of an item; also the first digit of its six-digit id.
enum class SceneItemType : int32_t {
    drug = 1,
    food = 2,
    weapon = 3,
    armor = 4,
    tool = 5,
    car = 6,
    collection = 7,
    seed = 8,
    staff = 9,
    other = 255
};

// The kind an id names: its whole part divided by 100000.
inline SceneItemType SceneItemTypeOfId(int32_t id) {
    return static_cast<SceneItemType>(id / 100000);
}
