#pragma once

// What a run of the short loading overlay is for.
enum class LoadingEventType { refresh = 0, svae = 1, exit = 2, none = 3 };
