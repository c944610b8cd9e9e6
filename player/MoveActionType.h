#pragma once

// What the touch joystick drives.
enum class MoveActionType { normal = 0, car = 1, none = 2 };
