#pragma once

// Full fires while the button is held; Semi once per press.
enum class Auto : int { Full = 0, Semi = 1 };
