#pragma once

// What a tap on a car's icon does.
enum class carTriggerState { good = 0, oilless = 1, broken = 2, notrigger = 3 };
