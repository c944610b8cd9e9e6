/*
 * Turns a debuff into its text. Each listed value has its own case, and the last return catches a
 * number cast from outside the list.
 */
#include "player/DebuffType.h"

const char* DebuffTypeName(DebuffType type) {
    switch (type) {
        case DebuffType::Bleed:
            return "Bleed";
        case DebuffType::Fracture:
            return "Fracture";
        case DebuffType::Disease:
            return "Disease";
        case DebuffType::Cold:
            return "Cold";
        case DebuffType::Breath:
            return "Breath";
        case DebuffType::none:
            return "none";
    }
    return "";
}
