#pragma once

// What the confirm button of a HUD prompt does.
enum class TipsType { gamesave = 0, exit = 1, none = 2 };
