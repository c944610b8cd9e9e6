#pragma once

// The game-file list shown in the start menu.
enum class GameFileType { active = 0, history = 1, none = 2 };
