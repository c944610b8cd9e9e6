#pragma once

// What a jump or a step off moving ground takes over of that ground's velocity.
enum class MovementTransferOnJump { None = 0, InitTransfer = 1, PermaTransfer = 2, PermaLocked = 3 };
