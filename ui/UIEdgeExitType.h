#pragma once

// What tapping outside a dialog or screen does.
enum class UIEdgeExitType {
    playinfo = 0,
    playinfo_die = 1,
    start = 2,
    custom_back = 3,
    custon_event = 4,
    none = 5
};
