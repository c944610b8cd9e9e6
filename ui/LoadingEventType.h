#pragma once

// What the short loading overlay's current run is for.
enum class LoadingEventType { refresh = 0, svae = 1, exit = 2, none = 3 };
