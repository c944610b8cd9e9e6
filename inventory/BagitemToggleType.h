#pragma once

// The tab of the bag screen.
enum class BagitemToggleType { bag = 0, resolve = 1, handbook = 2 };
